#pragma once
// Qt's printer set-up dialog as the program shows it and reads it: the one place that knows
// the dialog's controls and those of its page of printer properties. Whatever it expects of
// them and does not find, it says aloud: a warning that begins with kFehltWarnung and names
// the control. The printer the dialog works on is its own; the program's printer is plain
// data (Druckwahl), written into the dialog before it opens and read from it after its OK.
#include "printing/drucken.h"
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>

class QDialog;
class QPrintDialog;
class QPrinter;

namespace DRUCK {

// How every warning of a missing or changed control of Qt's dialog begins.
inline constexpr const char* kFehltWarnung = "printer set-up:";

class Einrichtungsdialog : public QObject {
public:
    // The dialog on the printer `inKraft` (nullopt: the system's default queue), over
    // `eltern`. `vorEigenschaften(warteschlange)` runs when the user asks for a queue's
    // properties, before Qt makes that page and asks the print service for it: false keeps
    // the page shut.
    Einrichtungsdialog(const std::optional<Druckwahl>& inKraft, QWidget* eltern,
                       std::function<bool(const QString&)> vorEigenschaften);
    ~Einrichtungsdialog() override;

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

    std::optional<Druckwahl> m_inKraft;
    std::unique_ptr<QPrinter> m_drucker;
    std::unique_ptr<QPrintDialog> m_dialog;
    // Held as an object only: it is compared with the objects of events, a button's own among
    // them while it is taken down.
    QPointer<QObject> m_eigenschaftenKnopf;
    std::function<bool(const QString&)> m_vorEigenschaften;
    QString m_vorgeschlagen;
    bool m_fragt = false;
};

} // namespace DRUCK
