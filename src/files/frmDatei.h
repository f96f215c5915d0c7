#pragma once
// The program's own file dialog. Every open and save asks for its file here: drives,
// folders, the files of the shown folder that match a pattern, a name box, and a few file
// and folder operations with a preview of a form file.
#include <QDialog>
#include <QMap>
#include <QPointer>
#include <QTableWidget>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class SSCheck;
class SSCommand;
class SSFrame;
class SSOption;
class SSPanel;
class clsToolTipDeluxe;

namespace DATEI {
class LaufwerkListe;
class OrdnerListe;
class DateiListe;

// The four kinds of request.
enum class Dateianfrage {
    FormularOeffnen,        // open a form file
    FragenOeffnen,          // open a question file
    FragenSpeichernUnter,   // save a question file under a new name
    FormularSpeichernUnter  // save a form under a new name
};

// The answer: the chosen path ("" when none was chosen), or a cancel.
struct DateiAntwort {
    QString pfad;
    bool abgebrochen = false;
};

// Shows the file dialog modally for one request and returns its answer, which is also left
// in Dateiname and DateiAbbruch. The answer is only an answer: it names no form's file.
DateiAntwort DateiDialog(Dateianfrage anfrage);

// Starts the system's text editor on one file, without waiting for it; false when none
// could be started. The file is handed over as one argument, never through a shell.
bool TexteditorStarten(const QString& datei);
// Tests: replace the editor start (nullptr: the real one again).
void setzeTexteditorFuerTests(std::function<bool(const QString&)> f);

// The preview grid: a read-only table without headers; a double click asks to close it.
class DateiRaster : public QTableWidget {
    Q_OBJECT
public:
    explicit DateiRaster(QWidget* parent = nullptr);
signals:
    void schliessen();
protected:
    void mouseDoubleClickEvent(QMouseEvent* e) override;
};

} // namespace DATEI

class frmDatei : public QDialog {
    Q_OBJECT
public:
    explicit frmDatei(QWidget* parent = nullptr);
    ~frmDatei() override;

    // The open dialog, or nullptr.
    static frmDatei* instanz();

    // What a caller sets up before showing the dialog: caption, buttons, file types,
    // pattern buttons and file pattern of one request.
    void anfrageEinrichten(DATEI::Dateianfrage anfrage);
    DATEI::DateiAntwort antwort() const { return m_antwort; }
    bool beantwortet() const { return m_beantwortet; }

    // Form-level values.
    QString DateiPfad;
    int Abstand = 45;
    clsToolTipDeluxe* ToolTipDatei = nullptr;

public slots:
    void cmdLaden_Click();
    void cmdSpeichern_Click();
    void cmdHilfe_Click();
    void cmdAbbrechen_Click();
    void cmdLaufwerk_Click(int Index);
    void drvList_Change();
    void dirVerzeichnisliste_Click(const QString& pfad);
    void dirVerzeichnisliste_MouseUp();
    void dirVerzeichnisliste_KeyEnter();
    void dirVerzeichnisliste_LostFocus();
    void dirVerzeichnisliste_Change();
    void filDateiliste_Click(const QString& name);
    void filDateiliste_DblClick(const QString& name);
    void cmbAppend_Click(int index);
    void optAppend_Click(int Index);
    void chkBackUp_Click();
    void fraLaufwerk_DblClick();
    void fraOrdner_DblClick();
    void fraDatei_DblClick();
    void txtDateiname_DblClick();
    void cmdDatei_Click(int Index);
    void cmdOrdner_Click(int Index);
    void cmdVorschau_Click();
    void cmdDateiInfoEnde_Click();
    void cmdPfadZerlegen_Click();

public:
    void reject() override;

protected:
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void Form_Load();
    void Form_Resize();
    void laufwerkKnoepfe();
    void anzahlZeigen();
    void speichernPruefen();
    bool nameZulaessig() const;
    QString namensHinweis() const;
    void txtDateiname_Change(bool getippt);
    void antworten(const QString& pfad, bool abbruch);
    void ordnerAnzeigen(const QString& pfad, bool meldenBeiFehler);
    void ordnerFehler();
    void hover(QWidget* w, int stil, const QString& titel, const QString& hilfe);

    void dateiKopieren();
    void dateiLoeschen();
    void kompaktesLayout();
    void texteditor();
    void ordnerAnlegen();
    void ordnerLoeschen();

    // Controls, by their program names.
    QWidget *picDatei = nullptr, *picList = nullptr, *picButtons = nullptr, *picSuchfortschritt = nullptr;
    SSFrame *fraLaufwerk = nullptr, *fraDir = nullptr, *fraDateiliste = nullptr, *fraDateiname = nullptr;
    SSFrame *fraDateimuster = nullptr, *fraAppend = nullptr, *fraButtons = nullptr, *fraEnde = nullptr;
    SSFrame *fraOrdner = nullptr, *fraDatei = nullptr;
    QList<SSCommand*> cmdLaufwerk;
    DATEI::LaufwerkListe* drvList = nullptr;
    QLabel *lblFree = nullptr, *lblDir = nullptr, *lblAlleDateienAnzahl = nullptr, *lblDateienAnzahl = nullptr;
    QLabel* lblBackUp = nullptr;
    DATEI::OrdnerListe* dirVerzeichnisliste = nullptr;
    DATEI::DateiListe* filDateiliste = nullptr;
    QLineEdit* txtDateiname = nullptr;
    QComboBox* cmbAppend = nullptr;
    QMap<int, SSOption*> optAppend;
    SSCommand *cmdLaden = nullptr, *cmdSpeichern = nullptr, *cmdHilfe = nullptr, *cmdAbbrechen = nullptr;
    SSCheck* chkBackUp = nullptr;
    SSCommand* cmdOrdner[2] = {};
    SSCommand* cmdDatei[4] = {};
    SSCommand *cmdVorschau = nullptr, *cmdDateiInfoEnde = nullptr, *cmdPfadZerlegen = nullptr;
    SSPanel* pnlDatei = nullptr;
    DATEI::DateiRaster* grdDatei = nullptr;

    bool m_speichernAnfrage = false;   // the request enables the save button
    QString m_endung;                  // the extension a save adds to the name
    QString m_namensHinweis;           // why the typed name is refused, while it is
    bool m_beantwortet = false;
    DATEI::DateiAntwort m_antwort;
};
