#pragma once
// The form picker: a narrow child window of the main window that lists the saved quiz forms
// (PFIFF) or test forms (TEST), shows a chosen form's layout counts and opens a form on a
// double click.
#include <QWidget>
#include <QMap>

class QLabel;
class QMdiSubWindow;
class SSCommand;
class SSOption;
namespace DATEI {
class DateiListe;
}

class frmPWformulare : public QWidget {
    Q_OBJECT
public:
    // The open picker, or nullptr.
    static frmPWformulare* instanz();
    // The open picker; a closed one is loaded and shown in the main window.
    static frmPWformulare* holen();
    // Switches one of the picker's two list buttons, opening the picker when it is closed.
    static void ListenknopfSetzen(const QString& name, bool an);
    // Reads the listed folder again, when the picker is open; the highlighted file stays
    // highlighted while it is there.
    static void ListeAuffrischen();

    ~frmPWformulare() override;

    QMdiSubWindow* unterfenster() const;
    // The listed kind as the editors name it: "PWFragen" (quiz forms) or "WFFragen".
    QString listenArt() const { return m_liste; }
    // The chosen file (empty until a file was clicked).
    QString auswahl() const { return m_auswahl; }

    DATEI::DateiListe* filDateiliste = nullptr;
    QLabel* lblDateiInfo = nullptr;
    QWidget* picPattern = nullptr;
    QWidget* shpPattern = nullptr;
    QMap<int, SSOption*> optPattern;
    SSCommand* cmdNeuPW = nullptr;
    SSCommand* cmdNeuWF = nullptr;
    SSCommand* cmdAbbruch = nullptr;

public slots:
    void cmdNeuPW_Click();
    void cmdNeuWF_Click();
    void cmdAbbruch_Click();
    void optPattern_Click(int Index);
    void filDateiliste_Click(const QString& name);
    void filDateiliste_MouseUp();
    void filDateiliste_DblClick(const QString& name);

protected:
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    frmPWformulare();
    void Form_Load();
    void Form_Resize();
    void listeZeigen(const QColor& farbe, const QString& ordner, const QString& art);

    QString m_liste = QStringLiteral("PWFragen");
    QString m_auswahl;
    bool m_passt = false;   // guards the height fitting against itself
    bool m_ordnerFehlt = false;   // the info label tells of a missing folder
};
