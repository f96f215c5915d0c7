#pragma once
// A multi-line text box used for plain text, with what the program reads and writes of a
// rich text box: its text with CR LF line ends, the selection as start, length and text,
// and key-release and mouse-release events.
#include <QPlainTextEdit>
#include <QSet>

class RichTextBox : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit RichTextBox(QWidget* parent = nullptr);

    // The whole text, lines joined by CR LF; every character kept as typed (a no-break space
    // stays one).
    QString text() const;
    // Replaces the whole text (CR LF, CR or LF end a line); fires textChanged.
    void setText(const QString& t);

    int selLength() const;
    // The selected text, line breaks as CR LF.
    QString selText() const;
    // Replaces the selection (or inserts at the cursor) with t; fires textChanged.
    void setSelText(const QString& t);
    // Selects length characters from start (clamped to the text).
    void setSelection(int start, int length);

signals:
    // A key pressed in the box was released (also when its Shift or AltGr was let go
    // first), or typing changed the text without a key press of its own reaching the box:
    // a character that the input method composed from a dead key and a letter.
    void keyUp();
    // A mouse button was released in the box; when the release itself changed the text (a
    // paste with the middle button), keyUp comes instead.
    void mouseUp();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    QSet<quint64> m_gedrueckt;   // keys pressed in the box and not yet released
    quint64 m_aenderungen = 0;   // changes of the text so far
};
