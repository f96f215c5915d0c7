#pragma once
// A multi-line text box used for plain text, with what the program reads and writes of a
// rich text box: its text with CR LF line ends, the selection as start, length and text,
// and key-release (of keys pressed in the box) and mouse-release events.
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
    void keyUp();
    void mouseUp();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    QSet<int> m_gedrueckt;   // keys pressed in the box and not yet released
};
