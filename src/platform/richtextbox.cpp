#include "platform/richtextbox.h"
#include "core/fragendatei.h"
#include "platform/steuerelemente.h"
#include <QKeyEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

RichTextBox::RichTextBox(QWidget* parent) : QPlainTextEdit(parent)
{
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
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
    m_gedrueckt.insert(e->key());
    QPlainTextEdit::keyPressEvent(e);
}

void RichTextBox::keyReleaseEvent(QKeyEvent* e)
{
    QPlainTextEdit::keyReleaseEvent(e);
    // Only a key pressed here is released here: the release of the key that opened the
    // window (its shortcut, or Enter in a menu) comes to the box that then has the focus.
    if (!m_gedrueckt.contains(e->key())) return;
    if (!e->isAutoRepeat()) m_gedrueckt.remove(e->key());
    emit keyUp();
}

void RichTextBox::focusOutEvent(QFocusEvent* e)
{
    // A key held while the focus went elsewhere is released there.
    m_gedrueckt.clear();
    QPlainTextEdit::focusOutEvent(e);
}

void RichTextBox::mouseReleaseEvent(QMouseEvent* e)
{
    QPlainTextEdit::mouseReleaseEvent(e);
    emit mouseUp();
}
