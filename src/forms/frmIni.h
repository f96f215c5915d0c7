#pragma once
// The presets dialog " Vorgaben": six pages with the allowed numbers and points of the
// special kinds, their presets, the print, colour, file and paper options and the rule
// switches, and a tool bar with OK, Cancel, the preset buttons, the settings-file buttons
// and the board counts. It stays above the program's other windows; the quiz editor's menu
// shows it modal, the main window's tool bar modeless.
#include <QDialog>
#include <array>

class QLabel;
class SSCheck;
class SSCommand;
class SSFrame;
class SSOption;
class SSPanel;
class SpinButton;
class SSTab;

class frmIni : public QDialog {
    Q_OBJECT
public:
    // The open dialog, or nullptr.
    static frmIni* instanz();
    // Shows the dialog. A closed one is built first (its load runs; it opens on the page
    // " Standardvorgaben"); an open one only comes to the front. Modal: returns when the
    // dialog has closed (the quiz editor's "&Optionsbox"); modeless: returns at once (the
    // main window's tool bar button).
    static void zeigen(bool modal);

    ~frmIni() override;

    // The colour number chosen on page " Farben" (0 until one is chosen); OK stores it.
    int Farbwahl() const { return m_Farbwahl; }
    // The page whose panel is shown (0..5).
    int sichtbareSeite() const;

    // ---- Controls -------------------------------------------------------------------------
    SSTab* tabIni = nullptr;
    std::array<SSPanel*, 6> pnlIni{};
    SSPanel* pnlToolbar = nullptr;
    SSCommand* cmdEinOK = nullptr;
    SSCommand* cmdAbbrechen = nullptr;
    SSCommand* cmdHilfe = nullptr;
    SSCommand* cmdStandard = nullptr;
    SSCommand* cmdStandard2 = nullptr;
    SSCommand* cmdNull = nullptr;
    SSCommand* cmdAbsolut = nullptr;
    SSCommand* cmdIniLaden = nullptr;
    SSCommand* cmdIniSpeichern = nullptr;
    SSCommand* cmdFragenMinus = nullptr;
    SSCommand* cmdFragenPlus = nullptr;
    SSCommand* cmdWissenMinus = nullptr;
    SSCommand* cmdWissenPlus = nullptr;
    SSPanel* pnlFragenPW = nullptr;
    SSPanel* pnlFragenPWF = nullptr;
    SSPanel* pnlFragenPWW = nullptr;
    QLabel* lblFragenPW = nullptr;
    QLabel* lblFragenPWF = nullptr;
    QLabel* lblFragenPWW = nullptr;

    // pages 0 and 3
    std::array<SSFrame*, 2> fraPunkte{};
    std::array<SSFrame*, 2> fraFelder{};
    std::array<QLabel*, 2> lblPunkte{};
    std::array<QLabel*, 2> lblFelder{};
    std::array<SSPanel*, 5> pnlPunkte{}, pnlFelder{}, pnlPunkteV{}, pnlFelderV{};
    std::array<SpinButton*, 5> spnPunkte{}, spnFelder{}, spnPunkteV{}, spnFelderV{};
    // page 1
    SSFrame* fraZwischen = nullptr;
    SSFrame* fraSchraffur = nullptr;
    SSFrame* fraRahmen = nullptr;
    std::array<SSOption*, 5> optZwischen{};
    SSCheck* chkTitel = nullptr;
    SSCheck* chkWissen = nullptr;
    SSCheck* chkJoker = nullptr;
    SSCheck* chkEreignis = nullptr;
    SSCheck* chkRahmen = nullptr;
    // page 2 (indexes 1, 2, 3, 4, 7 and 8 exist)
    SSFrame* fraFarbe = nullptr;
    std::array<SSOption*, 9> optFarbe{};
    std::array<SSPanel*, 9> pnlFarbe{};
    // page 4
    SSFrame* fraDatei = nullptr;
    SSFrame* fraDrucken = nullptr;
    std::array<SSCheck*, 1> chkDatei{};
    std::array<SSOption*, 2> optDrucken{};
    std::array<QLabel*, 2> imgPapier{};
    // page 5
    SSFrame* fraSpielregel = nullptr;
    SSFrame* fraSpielregeln = nullptr;
    SSCommand* cmdSpielregel = nullptr;
    SSCheck* chkMaxFelder = nullptr;
    SSCheck* chkMaxSpezial = nullptr;
    SSCheck* chkMaxWissen = nullptr;

    // ---- Procedures -----------------------------------------------------------------------
    void Schalter_Setzen();
    void Standardwerte_Sichern();
    void Standardwerte_Anzeigen();
    void Optionen_Anzeigen();
    // Takes, on its first run, the counts and switches that Cancel brings back, and shows
    // the rule switches and counts as they stand (runs whenever the dialog is shown or
    // becomes active again).
    void Form_Paint();

public slots:
    void cmdEinOK_Click();
    void cmdAbbrechen_Click();
    void tabIni_MouseDown();
    void tabIni_MouseMove();

    void spnFelder_SpinUp(int Index);
    void spnFelder_SpinDown(int Index);
    void spnPunkteV_SpinUp(int Index);
    void spnPunkteV_SpinDown(int Index);
    void cmdAbsolut_Click();
    void cmdStandard_Click();
    void cmdStandard2_Click();
    void cmdNull_Click();

    void cmdFragenMinus_Click();
    void cmdFragenPlus_Click();
    void cmdWissenMinus_Click();
    void cmdWissenPlus_Click();
    void chkMaxFelder_Click();
    void chkMaxWissen_Click();
    void chkMaxSpezial_Click();

    void optZwischen_Click(int Index);
    void chkTitel_Click();
    void chkWissen_Click();
    void chkJoker_Click();
    void chkRahmen_Click();
    void optFarbe_Click(int Index);
    void chkDatei_Click(int Index);
    void optDrucken_Click(int Index);
    void cmdIniLaden_Click();
    void cmdIniSpeichern_Click();
    void cmdSpielregel_Click();

protected:
    void showEvent(QShowEvent* e) override;
    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

private:
    enum Zaehlknopf { FragenMinus, FragenPlus, WissenMinus, WissenPlus };
    void zaehlen(Zaehlknopf Knopf);
    enum Regelschalter { MaxFelder, MaxWissen };
    void regelSchalten(Regelschalter Welcher);
    frmIni();
    void Entwurf();
    void Form_Load();
    void TipsAnmelden();
    void MausUeberAnmelden();
    void EreignisseAnmelden();
    void SeiteZeigen();
    void ZaehlerAnzeigen();
    void PrintOptionenZeigen();
    void SpielregelnGemeldet();
    void abmelden();

    int m_Farbwahl = 0;
    int m_AlteFragenProWissen = 0, m_AlteAnzahlWissen = 0;
    int m_AlteRegelMaxFelder = 0, m_AlteRegelMaxWissen = 0, m_AlteRegelMaxSpezial = 0;
    int m_AltwerteGemerkt = 0;
};
