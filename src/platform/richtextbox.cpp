#include "platform/richtextbox.h"
#include "core/fragendatei.h"
#include "platform/steuerelemente.h"
#include <QKeyEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// A key by the keyboard's own number where the window system gives one: the same for the
// press and the release, whatever Shift or AltGr did in between ("!" pressed, "1" released).
quint64 taste(const QKeyEvent* e)
{
    if (e->nativeScanCode() != 0) return (quint64(1) << 32) | e->nativeScanCode();
    return quint32(e->key());
}

} // namespace

RichTextBox::RichTextBox(QWidget* parent) : QPlainTextEdit(parent)
{
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    connect(this, &QPlainTextEdit::textChanged, this, [this] { ++m_aenderungen; });
}

QString RichTextBox::text() const
{
    return FRAGENDATEI::AusTextfeld(Textinhalt(this));
}

void RichTextBox::setText(const QString& t) { setPlainText(FRAGENDATEI::FuerTextfeld(t)); }


int RichTextBox::selLength() const
{
    const QTextCursor c = textCursor();
    return c.selectionEnd() - c.selectionStart();
}

QString RichTextBox::selText() const { return FRAGENDATEI::AusTextfeld(textCursor().selectedText()); }

void RichTextBox::setSelText(const QString& t)
{
    QTextCursor c = textCursor();
    c.insertText(FRAGENDATEI::FuerTextfeld(t));
    setTextCursor(c);
}

void RichTextBox::setSelection(int start, int length)
{
    const int ende = document()->characterCount() - 1;
    start = qBound(0, start, ende);
    QTextCursor c(document());
    c.setPosition(start);
    c.setPosition(qBound(start, start + length, ende), QTextCursor::KeepAnchor);
    setTextCursor(c);
}

void RichTextBox::keyPressEvent(QKeyEvent* e)
{
    m_gedrueckt.insert(taste(e));
    QPlainTextEdit::keyPressEvent(e);
}

void RichTextBox::keyReleaseEvent(QKeyEvent* e)
{
    QPlainTextEdit::keyReleaseEvent(e);
    // Only a key pressed here is released here: the release of the key that opened the
    // window (its shortcut, or Enter in a menu) comes to the box that then has the focus.
    if (!m_gedrueckt.contains(taste(e))) return;
    if (!e->isAutoRepeat()) m_gedrueckt.remove(taste(e));
    emit keyUp();
}

void RichTextBox::inputMethodEvent(QInputMethodEvent* e)
{
    const quint64 vorher = m_aenderungen;
    QPlainTextEdit::inputMethodEvent(e);
    // The input method ate the key presses that made the character; their releases come
    // here without them.
    if (m_aenderungen != vorher) emit keyUp();
}

void RichTextBox::focusOutEvent(QFocusEvent* e)
{
    // A key held while the focus went elsewhere is released there.
    m_gedrueckt.clear();
    QPlainTextEdit::focusOutEvent(e);
}

void RichTextBox::mouseReleaseEvent(QMouseEvent* e)
{
    const quint64 vorher = m_aenderungen;
    QPlainTextEdit::mouseReleaseEvent(e);
    if (m_aenderungen != vorher) emit keyUp();
    else emit mouseUp();
}
