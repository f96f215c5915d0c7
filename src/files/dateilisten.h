#pragma once
// The drive, folder and file lists of the file dialog: small layers on Qt widgets that
// behave like the classic list boxes (a path, a pattern, the highlighted entry, a count,
// refresh), so the dialog can react to the same events.
#include <QComboBox>
#include <QListWidget>
#include <QString>
#include <QStringList>

namespace DATEI {

// One drive: its root folder, its short label for the buttons and its list entry.
struct Laufwerk {
    QString wurzel;    // "/" or "C:/", always with a trailing separator
    QString kurz;      // "/", "~", "C", "USBSTICK"
    QString eintrag;   // text in the drive list
};

// The drives of this system: the drive letters on Windows; elsewhere the root, the home
// folder and the mounted removable media that are ready.
QList<Laufwerk> Laufwerke();
// Tests: a fixed list of drives instead of the system's (empty list: the system's again).
void setzeLaufwerkeFuerTests(const QList<Laufwerk>& l);
// The drive (index into the list) that holds a path: the longest root it begins with.
int LaufwerkVon(const QList<Laufwerk>& l, const QString& pfad);

// The drive list.
class LaufwerkListe : public QComboBox {
    Q_OBJECT
public:
    explicit LaufwerkListe(QWidget* parent = nullptr);
    void setzeLaufwerke(const QList<Laufwerk>& l);
    const QList<Laufwerk>& laufwerke() const { return m_l; }
    QString laufwerk() const;   // root of the chosen drive
    // Chooses the drive that holds pfad without firing the change event.
    void waehleFuer(const QString& pfad);
signals:
    void geaendert();           // the user chose another drive
private:
    QList<Laufwerk> m_l;
};

// The subfolders of a folder, sorted by name: folders and links that lead to one, without
// hidden folders, "." and "..". A link to a device, a FIFO or a file, one that leads
// nowhere and one that loops are no folders, so no click can try to open them.
QStringList OrdnerIn(const QString& ordner);

// The folder list: the shown folder's ancestors from the root down, then its subfolders.
// A double click counts as one click: its second press chooses nothing.
class OrdnerListe : public QListWidget {
    Q_OBJECT
public:
    explicit OrdnerListe(QWidget* parent = nullptr);
    QString pfad() const { return m_pfad; }
    // Shows another folder; false (and nothing changes) when it cannot be listed.
    bool setzePfad(const QString& pfad);
    // Lists the shown folder again (after a folder was made or removed).
    void auffrischen();
    // Path of the highlighted entry (the shown folder when none is highlighted).
    QString markiert() const;
    // After a folder could not be opened: the shown folder is listed again (an entry that
    // has gone goes from the list) and highlighted, so the next loss of focus opens nothing.
    void zurueck();
    QString eintragPfad(int zeile) const;
signals:
    void pfadGeaendert();                 // the shown folder changed
    void eintragGeklickt(const QString& pfad);
    void mausLos();
    void eingabeTaste();
    void fokusVerloren();      // the focus went to another control of the same window
protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
private:
    void aufbauen();
    QString m_pfad;
    QStringList m_pfade;   // path per row
    bool m_doppelklick = false;   // the button is down for a double click's second press
};

// The files of a folder, without hidden files, sorted by name without regard to case: what
// QDir::entryList(QDir::Files, QDir::Name | QDir::IgnoreCase) gives, in a third of its time;
// names that differ in case only come capitals first.
QStringList DateienIn(const QString& ordner);
// How many times DateienIn has read a folder since the program started (for tests).
int Ordnerlesungen();

// The file list: the files of one folder that match a pattern, without hidden files,
// sorted without regard to case; patterns match without regard to case. The folder is read
// once for every path, pattern or refresh it is given; counts come from that reading.
class DateiListe : public QListWidget {
    Q_OBJECT
public:
    explicit DateiListe(QWidget* parent = nullptr);
    QString pfad() const { return m_pfad; }
    void setzePfad(const QString& pfad);
    QString muster() const { return m_muster; }
    // Another pattern; the folder is read again, so the list shows it as it is now.
    void setzeMuster(const QString& muster);
    // Another pattern for the files read a moment ago, without reading the folder again:
    // for a pattern that is set up together with its folder.
    void setzeMusterOhneLesen(const QString& muster);
    void auffrischen();
    int anzahl() const { return count(); }
    // The highlighted file's name, or "".
    QString dateiname() const;
    // How many of the files last read match a pattern (the list itself stays as it is).
    int anzahlMit(const QString& muster) const;
signals:
    void dateiGeklickt(const QString& name);
    void dateiDoppelklick(const QString& name);
    void aufgefrischt();        // the list was filled anew
protected:
    // Moving through the list with the keys chooses a file like a click.
    void keyPressEvent(QKeyEvent* e) override;
private:
    void zeigen();
    QString m_pfad;
    QString m_muster = QStringLiteral("*.*");
    QStringList m_alle;   // every file of the folder as last read
};

} // namespace DATEI
