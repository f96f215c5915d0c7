#include "platform/richtextbox.h"
#include "core/fragendatei.h"
#include "platform/steuerelemente.h"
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

void RichTextBox::keyReleaseEvent(QKeyEvent* e)
{
    QPlainTextEdit::keyReleaseEvent(e);
    emit keyUp();
}

void RichTextBox::mouseReleaseEvent(QMouseEvent* e)
{
    QPlainTextEdit::mouseReleaseEvent(e);
    emit mouseUp();
}
