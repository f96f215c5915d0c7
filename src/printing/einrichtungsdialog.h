#pragma once
// Qt's printer set-up dialog as the program shows it and reads it: the one place that knows
// the dialog's controls and those of its page of printer properties. Whatever it expects of
// them and does not find, it says aloud: a warning that begins with kFehltWarnung and names
// what is missing. The printer the dialog works on is its own; the program's printer is plain
// data (Druckwahl), written into the dialog before it opens and read from it after its OK.
//
// What it expects of Qt's dialog (the names of its controls, the private classes and
// properties below, the kinds of its lists' entries) was checked against Qt 6.4; a later Qt
// may name them otherwise, and the warnings then say which.
#include "printing/drucken.h"
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>

class QComboBox;
class QDialog;
class QPrintDialog;
class QPrinter;

namespace DRUCK {

// How every warning of a missing or changed control of Qt's dialog begins.
inline constexpr const char* kFehltWarnung = "printer set-up:";

// What the adapter relies on in Qt's dialog beyond the names of its controls, as Qt 6.4 has
// it. Tests put other names in, to see that what is not found is told.
struct QtAnnahmen {
    // The class of the page of printer properties, a dialog of the set-up's own.
    const char* eigenschaftenKlasse = "QPrintPropertiesDialog";
    // The part of the set-up that owns its list of printers, and what it does when another
    // entry of the list is chosen.
    const char* auswahlKlasse = "QUnixPrintWidget";
    const char* auswahlMethode = "_q_printerChanged";
    // The property of each list of driver options that names the driver's option it stands for.
    const char* treiberoption = "_q_ppd_option";
    // The key of the print engine under which the set-up keeps a queue's job options.
    int auftragsoptionen = 0xfe00;
    // The kinds of value that the entries of the page's lists of job options carry: each entry
    // the number of the value it stands for, in an enumeration of Qt's.
    const char* haltenArt = "QCUPSSupport::JobHoldUntil";
    const char* bannerArt = "QCUPSSupport::BannerPage";
    const char* seitenProBlattArt = "QCUPSSupport::PagesPerSheet";
    const char* anordnungArt = "QCUPSSupport::PagesPerSheetLayout";
};
const QtAnnahmen& qtAnnahmen();
// Tests only; QtAnnahmen{} gives back Qt's.
void setzeQtAnnahmen(const QtAnnahmen& annahmen);

class Einrichtungsdialog : public QObject {
public:
    // The dialog on the printer `inKraft` (nullopt: the system's default queue), over
    // `eltern`. `vorFrage(warteschlange)` runs before Qt asks the print service about a
    // queue, which it does on the window's thread: when the user asks for a queue's
    // properties, and when another queue is chosen in the list. false keeps the page shut,
    // or the list on the queue it showed before.
    Einrichtungsdialog(const std::optional<Druckwahl>& inKraft, QWidget* eltern,
                       std::function<bool(const QString&)> vorFrage);
    ~Einrichtungsdialog() override;

    // The queue in force that the dialog's list does not hold (the print service no longer
    // knows it, or the user's printer settings no longer define its instance): the dialog
    // shows another one. Empty where it shows the printer in force.
    QString fehlendeWarteschlange() const { return m_fehlt; }

    // Shows the dialog and waits for it; true after its OK.
    bool zeigen();
    // After OK: the printer the dialog holds. A queue chosen before keeps its paper, colour
    // and options unless the user accepted its page of properties.
    Druckwahl wahl() const;
    // The PDF file the dialog proposed as it opened.
    const QString& vorgeschlageneDatei() const { return m_vorgeschlagen; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    bool aufInKraft() const;
    // The queue the dialog's list shows, empty where it shows a PDF file.
    QString gezeigteWarteschlange() const;
    QDialog* eigenschaften() const;
    void eigenschaftenOeffnen();
    void seiteGezeigt(QDialog& seite);
    // The list of printers goes through here to Qt's dialog, each queue once it was asked.
    void auswahlUmleiten();
    void eintragGewaehlt(int i);

    std::optional<Druckwahl> m_inKraft;
    QString m_fehlt;
    std::unique_ptr<QPrinter> m_drucker;
    std::unique_ptr<QPrintDialog> m_dialog;
    // Held as an object only: it is compared with the objects of events, a button's own among
    // them while it is taken down.
    QPointer<QObject> m_eigenschaftenKnopf;
    QPointer<QComboBox> m_liste;
    QPointer<QWidget> m_auswahl;
    // The entry of the list that Qt's dialog last took.
    int m_eintrag = -1;
    std::function<bool(const QString&)> m_vorFrage;
    QString m_vorgeschlagen;
    bool m_fragt = false;
};

} // namespace DRUCK
