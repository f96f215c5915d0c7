#pragma once
// What the notice, question and input windows share: the background picture from the
// program's picture folder, keyboard handling of their 3-D buttons, their place above the
// window that asked, and the button with its picture beside the word.
#include "platform/steuerelemente.h"
#include <QDialog>
#include <QPixmap>
#include <optional>

namespace SHELL {

// The program's texts break lines with CR LF; a label breaks them at "\n".
QString Anzeigetext(const QString& text);

// Loads a picture below the program folder ("\BITMAP\PW_NACHRICHT.bmp"). Returns 0 when it
// was loaded, 53 when the file does not exist, another error number when it is unreadable;
// `bild` stays empty then. A BMP is read without first loading every picture-format module
// installed; a picture of another kind is still recognised by its content.
int HintergrundLaden(const QString& relativ, QPixmap& bild);

// The notice for a background picture that a window could not load; `kurzname` is the name
// the notice gives it ("NACHRICHT.bmp").
void BildfehlerMelden(int fehler, const QString& kurzname);

} // namespace SHELL

class MeldungsFenster : public QDialog {
    Q_OBJECT
public:
    explicit MeldungsFenster(bool mitTitel);

    bool hatHintergrund() const { return !m_hintergrund.isNull(); }

    // Before each display: the window belongs to the window that is active now, so it comes
    // up above it (and above always-on-top windows) and never behind. Its place stays.
    void anAktivesFensterBinden();
    // Places the window (outer edge) at a twips position on the screen.
    void setzeBildschirmPosition(double left, double top);

protected:
    void paintEvent(QPaintEvent*) override;
    void showEvent(QShowEvent*) override;
    // Enter on a focused button presses it, as Space does.
    void keyPressEvent(QKeyEvent*) override;

    QPixmap m_hintergrund;

private:
    std::optional<QPoint> m_ort;   // the place the load gave the window
    bool m_gezeigt = false;        // shown before, with the native window it still has
};

// A 3-D command button that shows its picture left of its word.
class BildKnopf : public SSCommand {
    Q_OBJECT
public:
    using SSCommand::SSCommand;
protected:
    void paintEvent(QPaintEvent*) override;
};
