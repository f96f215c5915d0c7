/*
 * Runs the modal file dialog that the program uses to open and save forms and question files.
 * DATEI::DateiDialog first asks DIALOG::vorbei for an answer given in advance. If there is none,
 * it builds an frmDatei, whose constructor lays out the widgets and runs Form_Load to read the
 * current folder, and then calls anfrageEinrichten to apply the request's title, buttons and
 * patterns before exec. Inside the dialog, a change of folder updates the file list, labels, drive
 * choice and save check, and a file click fills the name box and DateiPfad. Load, save and cancel
 * all end in antworten, which stores the answer read by antwort(). The dialog also writes the
 * chosen name and abort flag into PW::datei().
 */
#include "files/frmDatei.h"
#include "core/dateizugriff.h"
#include "core/formulardatei.h"
#include "core/pfadfunktionen.h"
#include "core/texthilfen.h"
#include "core/dateiauswahl.h"
#include "core/zustand.h"
#include "files/dateilisten.h"
#include "files/sicherung.h"
#include "platform/bildschirm.h"
#include "platform/dateisystem.h"
#include "platform/klang.h"
#include "platform/steuerelemente.h"
#include "platform/textfelder.h"
#include "platform/tooltip.h"
#include "platform/twips.h"
#include "shell/dialogschicht.h"
#include "shell/fensterhilfen.h"
#include "shell/frmMDI.h"
#include "shell/meldungen.h"
#include "shell/status.h"
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeDatabase>
#include <QPainter>
#include <QPainterPath>
#include <QProcess>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QTimer>
#include <QUrl>

using DATEIAUSWAHL::PfadVerbinden;

namespace {

// The dialog currently in existence, as returned by frmDatei::instanz(). QPointer becomes null on
// its own once the stack object in DateiDialog is destroyed.
QPointer<frmDatei> g_offen;
// When set through setzeTexteditorFuerTests, TexteditorStarten calls this function and its result
// decides everything, so no process is started.
std::function<bool(const QString&)> g_editorTest;
// The folder each drive showed last; it outlives a request like a drive's current folder.
QHash<QString, QString> g_laufwerkOrdner;

// Window titles that filDateiliste_Click compares windowTitle() against to pick the button that
// takes the focus. The caption in daten and these comparisons must stay the very same string.
const QString kOeffnen = QStringLiteral("Öffnen");
const QString kSpeichernUnter = QStringLiteral("Speichern unter ...");
const QString kCrLf = QStringLiteral("\r\n");

// The name box's help line.
QString namensHilfe() { return QStringLiteral(" ausgewählter Dateiname"); }

// Paths shown to the user (labels, messages, tooltips) use the platform's separators; the paths
// kept internally stay in Qt's '/' form.
QString nativ(const QString& p) { return QDir::toNativeSeparators(p); }

// Small pictures for the buttons, drawn here.
QPixmap bild(const QString& art)
{
    // Each picture is a 22×22 pixmap filled transparent first, so an art name that no branch knows
    // yields an empty, fully transparent picture rather than garbage.
    QPixmap pm(22, 22);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // A page with its top-right corner cut off by 4 px. The default outline colour can be
    // overridden.
    auto blatt = [&p](QRectF r, QColor rand = QColor(60, 60, 60)) {
        QPainterPath path;
        path.moveTo(r.topLeft());
        path.lineTo(r.right() - 4, r.top());
        path.lineTo(r.right(), r.top() + 4);
        path.lineTo(r.bottomRight());
        path.lineTo(r.bottomLeft());
        path.closeSubpath();
        p.setPen(QPen(rand, 1));
        p.setBrush(Qt::white);
        p.drawPath(path);
    };
    // A folder body drawn 3 px below the top of r, with a tab 3 px high and r.width()/2.5 wide
    // above it. For a width of 16 the tab is 6.4 px.
    auto ordner = [&p](QRectF r) {
        p.setPen(QPen(QColor(120, 90, 0), 1));
        p.setBrush(QColor(240, 200, 80));
        p.drawRect(QRectF(r.left(), r.top() + 3, r.width(), r.height() - 3));
        p.drawRect(QRectF(r.left(), r.top(), r.width() / 2.5, 3));
    };
    // Two diagonals through m, each reaching g pixels out along both axes, so the cross spans 2g
    // square. With g=6 it fills 12×12 px.
    auto kreuz = [&p](QPointF m, double g, QColor c) {
        p.setPen(QPen(c, 2.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(m + QPointF(-g, -g), m + QPointF(g, g));
        p.drawLine(m + QPointF(-g, g), m + QPointF(g, -g));
    };
    auto plus = [&p](QPointF m, double g, QColor c) {
        p.setPen(QPen(c, 2.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(m + QPointF(-g, 0), m + QPointF(g, 0));
        p.drawLine(m + QPointF(0, -g), m + QPointF(0, g));
    };
    // The names tested here must match the bildArt strings passed to knopf in the constructor; a
    // misspelt name gives a blank button.
    if (art == QLatin1String("laden")) {
        ordner(QRectF(2, 6, 16, 13));
        p.setPen(QPen(QColor(0, 130, 0), 2.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(15, 2), QPointF(15, 11));
        p.drawLine(QPointF(11, 7), QPointF(15, 11));
        p.drawLine(QPointF(19, 7), QPointF(15, 11));
    } else if (art == QLatin1String("speichern")) {
        p.setPen(QPen(QColor(20, 40, 110), 1));
        p.setBrush(QColor(50, 90, 190));
        p.drawRect(QRectF(3, 3, 16, 16));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(6, 3, 10, 6));
        p.setBrush(QColor(200, 200, 200));
        p.drawRect(QRectF(6, 12, 10, 7));
    } else if (art == QLatin1String("hilfe")) {
        p.setPen(QPen(QColor(0, 60, 160), 1));
        p.setBrush(QColor(255, 255, 127));
        p.drawEllipse(QRectF(2, 2, 18, 18));
        QFont f = p.font();
        f.setBold(true);
        f.setPixelSize(14);
        p.setFont(f);
        p.drawText(QRectF(2, 2, 18, 18), Qt::AlignCenter, QStringLiteral("?"));
    } else if (art == QLatin1String("abbrechen") || art == QLatin1String("ende")) {
        // Cancel and close share the red cross. The preview's close button draws it smaller (g=4
        // instead of 6) because its button is narrower.
        kreuz(QPointF(11, 11), art == QLatin1String("ende") ? 4 : 6, QColor(200, 0, 0));
    } else if (art == QLatin1String("kopieren")) {
        blatt(QRectF(3, 2, 11, 14));
        blatt(QRectF(8, 6, 11, 14));
    } else if (art == QLatin1String("loeschen")) {
        blatt(QRectF(4, 2, 13, 17));
        kreuz(QPointF(11, 12), 4, QColor(200, 0, 0));
    } else if (art == QLatin1String("suchen")) {
        p.setPen(QPen(QColor(60, 60, 60), 2));
        p.setBrush(QColor(200, 230, 255));
        p.drawEllipse(QRectF(3, 3, 11, 11));
        p.setPen(QPen(QColor(60, 60, 60), 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(13, 13), QPointF(19, 19));
    } else if (art == QLatin1String("editor")) {
        blatt(QRectF(4, 2, 14, 18));
        p.setPen(QPen(QColor(90, 90, 90), 1));
        for (int y = 7; y <= 16; y += 3) p.drawLine(QPointF(6, y), QPointF(16, y));
    } else if (art == QLatin1String("ordnerneu")) {
        ordner(QRectF(2, 4, 16, 13));
        plus(QPointF(16, 15), 4, QColor(0, 130, 0));
    } else if (art == QLatin1String("ordnerweg")) {
        ordner(QRectF(2, 4, 16, 13));
        kreuz(QPointF(16, 15), 3.5, QColor(200, 0, 0));
    } else if (art == QLatin1String("vorschau")) {
        blatt(QRectF(4, 2, 14, 18));
        p.setPen(QPen(QColor(0, 0, 160), 1));
        p.drawLine(QPointF(6, 8), QPointF(16, 8));
        p.drawLine(QPointF(11, 5), QPointF(11, 18));
    }
    return pm;
}

// Creates a captioned frame with the given objectName; the names let findChild and tests reach the
// widgets.
SSFrame* rahmen(QWidget* eltern, const QString& name, const QString& caption)
{
    auto* f = new SSFrame(eltern, caption);
    f->setObjectName(name);
    return f;
}

// An empty bildArt leaves the button without a picture; the drive buttons and the "Pfad" button
// use it and get a caption instead. StrongFocus lets the button take the focus so that
// keyPressEvent can click it on Enter.
SSCommand* knopf(QWidget* eltern, const QString& name, const QString& bildArt)
{
    auto* k = new SSCommand(eltern);
    k->setObjectName(name);
    if (!bildArt.isEmpty()) k->setPicture(bild(bildArt));
    k->setFocusPolicy(Qt::StrongFocus);
    return k;
}

QLabel* beschriftung(QWidget* eltern, const QString& name, const QString& text)
{
    auto* l = new QLabel(text, eltern);
    l->setObjectName(name);
    return l;
}

// Sets only the Base role, which item views, combo boxes and line edits use for their entry
// background.
void farbe(QWidget* w, const QColor& c)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::Base, c);
    w->setPalette(pal);
}

// The settings a request brings to the dialog. laden enables the load button, speichern allows
// saving, backup enables the backup check box, and listeLeeren empties the type combo before its
// entries are added. typText is the entry preselected out of typen, and dateimuster is the first
// filter of the file list.
struct AnfrageDaten {
    QString caption;
    bool laden, speichern, backup, listeLeeren;
    QString typText;
    QStringList typen;
    QStringList muster;   // captions of pattern buttons 0, 1, ...
    QString dateimuster;
    QString endung = {};   // what the caller adds to a saved name that lacks it
};

// Maps a request to its settings. The default branch shares the form-save case, so any request
// value not listed above behaves like FormularSpeichernUnter. Only the two save requests carry an
// endung; for the open requests it stays empty, and nameZulaessig then checks the bare name.
AnfrageDaten daten(DATEI::Dateianfrage a)
{
    const QString pwk = QStringLiteral("Pfiffwerk-Formular (*.PWK)");
    const QString txt = QStringLiteral("Pfiffwerk-Fragen (*.TXT)");
    const QString alle = QStringLiteral("Alle Dateien (*.*)");
    switch (a) {
    case DATEI::Dateianfrage::FormularOeffnen:
        return {kOeffnen, true, false, false, false, pwk,
                {pwk, QStringLiteral("Pfiffwerk-Formular (*.BAK)"), alle},
                {QStringLiteral("*.pwk"), QStringLiteral("*.*")}, QStringLiteral("*.PWK")};
    case DATEI::Dateianfrage::FragenOeffnen:
        return {kOeffnen, true, false, false, true, txt,
                {txt, QStringLiteral("Pfiffwerk-Fragen (*.BAK)"), alle},
                {QStringLiteral("*.txt"), QStringLiteral("*.*")}, QStringLiteral("*.TXT")};
    case DATEI::Dateianfrage::FragenSpeichernUnter:
        return {kSpeichernUnter, false, true, true, false, txt, {txt, alle},
                {QStringLiteral("*.txt"), QStringLiteral("*.bak"), QStringLiteral("*.*")}, QStringLiteral("*.TXT"),
                QStringLiteral(".TXT")};
    case DATEI::Dateianfrage::FormularSpeichernUnter:
    default:
        return {kSpeichernUnter, false, true, true, false, pwk, {pwk, alle},
                {QStringLiteral("*.pwk"), QStringLiteral("*.bak"), QStringLiteral("*.ini"), QStringLiteral("*.*")},
                QStringLiteral("*.PWK"), QStringLiteral(".PWK")};
    }
}

} // namespace

// ---- Entry points -------------------------------------------------------------------------------

namespace DATEI {

// When DIALOG::vorbei returns an answer, no window is built at all. A cancel answer clears
// Dateiname and sets DateiAbbruch to 1, and any other answer takes its text as the file name with
// DateiAbbruch 0. Both cases mirror what cmdAbbrechen_Click and the buttons do in the real dialog.
DateiAntwort DateiDialog(Dateianfrage anfrage)
{
    auto& d = PW::datei();
    const AnfrageDaten a = daten(anfrage);
    DIALOG::Gezeigt g;
    g.art = DIALOG::Art::Datei;
    g.titel = a.caption;
    g.text = a.dateimuster;
    if (auto antwort = DIALOG::vorbei(g)) {
        if (antwort->ergebnis == PW::Antwortcode::Abbrechen) {
            d.Dateiname.clear();
            d.DateiAbbruch = 1;
            return {QString(), true};
        }
        d.Dateiname = antwort->text;
        d.DateiAbbruch = 0;
        return {antwort->text, false};
    }
    // The active window becomes the parent, so the modal dialog sits over whatever called it. The
    // constructor has already run Form_Load, which is why anfrageEinrichten comes after it and
    // before exec.
    frmDatei f(QApplication::activeWindow());
    f.anfrageEinrichten(anfrage);
    f.exec();
    // The object lives on the stack, so the answer is copied out before f is destroyed and g_offen
    // turns null.
    return f.antwort();
}

// Returns whether some editor could be started for the file; the caller shows a message on false.
bool TexteditorStarten(const QString& datei)
{
    if (g_editorTest) return g_editorTest(datei);
#ifdef Q_OS_WIN
    return QProcess::startDetached(QStringLiteral("notepad.exe"), {QDir::toNativeSeparators(datei)});
#else
    // The user's own choice for text files first, then a text editor that is installed.
    if (QMimeDatabase().mimeTypeForFile(datei).inherits(QStringLiteral("text/plain"))
        && QDesktopServices::openUrl(QUrl::fromLocalFile(datei)))
        return true;
    // Tried in order; the first one found on the PATH that starts wins. When none starts, the
    // desktop's default opener is used for the file whatever its type.
    const char* editoren[] = {"gnome-text-editor", "gedit", "kate", "kwrite", "mousepad", "xed",
                              "pluma", "featherpad", "leafpad", "geany"};
    for (const char* e : editoren) {
        const QString exe = QStandardPaths::findExecutable(QString::fromLatin1(e));
        if (!exe.isEmpty() && QProcess::startDetached(exe, {datei})) return true;
    }
    return QDesktopServices::openUrl(QUrl::fromLocalFile(datei));
#endif
}

void setzeTexteditorFuerTests(std::function<bool(const QString&)> f) { g_editorTest = std::move(f); }

// A read-only table for the preview. It has no headers, no selection, no focus and no scroll bars,
// and its rows and columns are sized exactly by cmdVorschau_Click. A minimum section size of 0
// lets the 15-twip spacer rows be that thin.
DateiRaster::DateiRaster(QWidget* parent) : QTableWidget(parent)
{
    horizontalHeader()->hide();
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(0);
    horizontalHeader()->setMinimumSectionSize(0);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::NoFocus);
    setTextElideMode(Qt::ElideNone);
    setWordWrap(false);
    QFont f = font();
    f.setPointSizeF(7);
    setFont(f);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

// The base handling runs first, then schliessen is emitted. The constructor connects it to
// cmdDateiInfoEnde_Click, so a double-click anywhere in the preview closes it.
void DateiRaster::mouseDoubleClickEvent(QMouseEvent* e)
{
    QTableWidget::mouseDoubleClickEvent(e);
    emit schliessen();
}

} // namespace DATEI

// ---- The window ---------------------------------------------------------------------------------

frmDatei::frmDatei(QWidget* parent) : QDialog(parent)
{
    // Every position below is given in twips through TW::setzen(widget, left, top, width, height).
    // At the minimum height of 4845 twips, Form_Resize reproduces exactly these values.
    setObjectName(QStringLiteral("frmDatei"));
    setModal(true);
    setSizeGripEnabled(false);
    QFont f = font();
    f.setPointSizeF(8);
    setFont(f);

    // Three columns: files, folders, buttons.
    picDatei = new QWidget(this);
    picDatei->setObjectName(QStringLiteral("picDatei"));
    picList = new QWidget(this);
    picList->setObjectName(QStringLiteral("picList"));
    picButtons = new QWidget(this);
    picButtons->setObjectName(QStringLiteral("picButtons"));
    // The three columns tile the fixed client width: files from 0 to 4050, folders from 4050 to
    // 6645 (4050+2595), and buttons from 6645 to 8365 (6645+1720).
    TW::setzen(picDatei, 0, 0, 4050, 4845);
    TW::setzen(picList, 4050, 0, 2595, 4845);
    TW::setzen(picButtons, 6645, 0, 1720, 4845);

    // Files.
    fraDateiliste = rahmen(picDatei, QStringLiteral("fraDateiliste"), QStringLiteral("Dateiliste"));
    TW::setzen(fraDateiliste, 60, 0, 2910, 3285);
    filDateiliste = new DATEI::DateiListe(fraDateiliste);
    filDateiliste->setObjectName(QStringLiteral("filDateiliste"));
    TW::setzen(filDateiliste, 90, 240, 2730, 2895);
    lblDateienAnzahl = beschriftung(fraDateiliste, QStringLiteral("lblDateienAnzahl"), QString());
    lblDateienAnzahl->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    TW::setzen(lblDateienAnzahl, 1350, 15, 1470, 225);

    fraAppend = rahmen(picDatei, QStringLiteral("fraAppend"), QStringLiteral("Muster"));
    TW::setzen(fraAppend, 3030, 0, 960, 3285);
    // Six pattern options are made here, keyed by musterIndex rather than by position. Their top
    // is 270*(idx+1), so the option with key 8 sits at 2430 twips and leaves a gap below key 4 at
    // 1350.
    const QStringList musterVorgabe = {QStringLiteral("*.*"), QStringLiteral("*.wlm"), QStringLiteral("*.bak"),
                                       QStringLiteral("*.ini"), QStringLiteral("*.txt"), QStringLiteral("*.bem")};
    const int musterIndex[] = {0, 1, 2, 3, 4, 8};
    for (int i = 0; i < 6; ++i) {
        const int idx = musterIndex[i];
        auto* o = new SSOption(fraAppend, musterVorgabe[i]);
        o->setObjectName(QStringLiteral("optAppend(%1)").arg(idx));
        QFont klein = o->font();
        klein.setPointSizeF(7);
        o->setFont(klein);
        TW::setzen(o, 105, 270 * (idx + 1), 720, 315);
        // Hidden until anfrageEinrichten relabels and shows keys 0 upward, one per pattern of the
        // request (two to four). The options keyed 4 and 8 are therefore not shown by any of the
        // four requests.
        o->hide();
        optAppend.insert(idx, o);
        // The lambda captures the key idx, not the loop counter, so optAppend_Click finds the same
        // entry in the optAppend map.
        connect(o, &QAbstractButton::clicked, this, [this, idx] { optAppend_Click(idx); });
    }

    fraDateiname = rahmen(picDatei, QStringLiteral("fraDateiname"), QStringLiteral("Dateiname"));
    TW::setzen(fraDateiname, 60, 3345, 3930, 690);
    txtDateiname = new QLineEdit(fraDateiname);
    txtDateiname->setObjectName(QStringLiteral("txtDateiname"));
    TEXTFELDER::KeineAblage(txtDateiname);
    TW::setzen(txtDateiname, 90, 270, 2460, 315);
    cmdVorschau = knopf(fraDateiname, QStringLiteral("cmdVorschau"), QStringLiteral("vorschau"));
    TW::setzen(cmdVorschau, 2610, 225, 450, 390);
    // Preview needs a clicked file: filDateiliste_Click enables the button, and cmdVorschau_Click
    // disables it again after showing the preview.
    cmdVorschau->setEnabled(false);
    cmdPfadZerlegen = knopf(fraDateiname, QStringLiteral("cmdPfadZerlegen"), QString());
    cmdPfadZerlegen->setCaption(QStringLiteral("Pfad"));
    TW::setzen(cmdPfadZerlegen, 3105, 270, 765, 300);

    fraDateimuster = rahmen(picDatei, QStringLiteral("fraDateimuster"), QStringLiteral("Dateimuster"));
    TW::setzen(fraDateimuster, 60, 4095, 3180, 690);
    cmbAppend = new QComboBox(fraDateimuster);
    cmbAppend->setObjectName(QStringLiteral("cmbAppend"));
    TW::setzen(cmbAppend, 90, 270, 3000, 330);

    // Folders.
    fraDir = rahmen(picList, QStringLiteral("fraDir"), QStringLiteral("Verzeichnis"));
    TW::setzen(fraDir, 45, 0, 2505, 4005);
    lblDir = beschriftung(fraDir, QStringLiteral("lblDir"), QStringLiteral("Verzeichnis"));
    TW::setzen(lblDir, 90, 240, 2325, 240);
    dirVerzeichnisliste = new DATEI::OrdnerListe(fraDir);
    dirVerzeichnisliste->setObjectName(QStringLiteral("dirVerzeichnisliste"));
    TW::setzen(dirVerzeichnisliste, 90, 510, 2325, 3015);
    lblAlleDateienAnzahl = beschriftung(fraDir, QStringLiteral("lblAlleDateienAnzahl"), QString());
    TW::setzen(lblAlleDateienAnzahl, 90, 3555, 2325, 240);

    // Buttons.
    fraButtons = rahmen(picButtons, QStringLiteral("fraButtons"), QStringLiteral("Aktion"));
    TW::setzen(fraButtons, 75, 0, 1600, 780);
    cmdLaden = knopf(fraButtons, QStringLiteral("cmdLaden"), QStringLiteral("laden"));
    TW::setzen(cmdLaden, 90, 240, 690, 465);
    cmdSpeichern = knopf(fraButtons, QStringLiteral("cmdSpeichern"), QStringLiteral("speichern"));
    TW::setzen(cmdSpeichern, 825, 240, 690, 465);
    chkBackUp = new SSCheck(picButtons);
    chkBackUp->setObjectName(QStringLiteral("chkBackUp"));
    TW::setzen(chkBackUp, 150, 840, 270, 255);
    lblBackUp = beschriftung(picButtons, QStringLiteral("lblBackUp"), QStringLiteral("mit BackUp"));
    TW::setzen(lblBackUp, 450, 840, 1200, 255);
    fraEnde = rahmen(picButtons, QStringLiteral("fraEnde"), QString());
    TW::setzen(fraEnde, 75, 1140, 1600, 780);
    cmdHilfe = knopf(fraEnde, QStringLiteral("cmdHilfe"), QStringLiteral("hilfe"));
    TW::setzen(cmdHilfe, 90, 240, 690, 465);
    cmdAbbrechen = knopf(fraEnde, QStringLiteral("cmdAbbrechen"), QStringLiteral("abbrechen"));
    TW::setzen(cmdAbbrechen, 825, 240, 690, 465);

    fraOrdner = rahmen(picButtons, QStringLiteral("fraOrdner"), QStringLiteral("Ordner"));
    TW::setzen(fraOrdner, 75, 1980, 1600, 690);
    const char* ordnerBilder[] = {"ordnerneu", "ordnerweg"};
    for (int i = 0; i < 2; ++i) {
        cmdOrdner[i] = knopf(fraOrdner, QStringLiteral("cmdOrdner(%1)").arg(i), QString::fromLatin1(ordnerBilder[i]));
        TW::setzen(cmdOrdner[i], 90 + 735 * i, 225, 690, 390);
        // The folder actions start disabled; a double-click on fraOrdner (caught in eventFilter)
        // toggles both buttons together.
        cmdOrdner[i]->setEnabled(false);
        connect(cmdOrdner[i], &QAbstractButton::clicked, this, [this, i] { cmdOrdner_Click(i); });
    }
    fraDatei = rahmen(picButtons, QStringLiteral("fraDatei"), QStringLiteral("Datei"));
    TW::setzen(fraDatei, 75, 2730, 1600, 1140);
    const char* dateiBilder[] = {"kopieren", "loeschen", "suchen", "editor"};
    for (int i = 0; i < 4; ++i) {
        cmdDatei[i] = knopf(fraDatei, QStringLiteral("cmdDatei(%1)").arg(i), QString::fromLatin1(dateiBilder[i]));
        // A 2×2 grid where i%2 picks the column and i/2 the row. For i=3 that is left 90+735=825
        // and top 225+435=660.
        TW::setzen(cmdDatei[i], 90 + 735 * (i % 2), 225 + 435 * (i / 2), 690, 390);
        // Like the folder buttons, the file actions start disabled and are toggled by a
        // double-click on fraDatei.
        cmdDatei[i]->setEnabled(false);
        connect(cmdDatei[i], &QAbstractButton::clicked, this, [this, i] { cmdDatei_Click(i); });
    }

    // Drives, across the bottom.
    fraLaufwerk = rahmen(this, QStringLiteral("fraLaufwerk"), QStringLiteral("Laufwerk"));
    TW::setzen(fraLaufwerk, 3300, 4095, 5000, 690);
    lblFree = beschriftung(fraLaufwerk, QStringLiteral("lblFree"), QStringLiteral(" frei : "));
    TW::setzen(lblFree, 3780, 15, 1110, 225);
    drvList = new DATEI::LaufwerkListe(fraLaufwerk);
    drvList->setObjectName(QStringLiteral("drvList"));
    TW::setzen(drvList, 90, 255, 4820, 345);
    // Drive buttons are the first view of the drives and the list the second; fraLaufwerk_DblClick
    // swaps them, and kompaktesLayout shows the list.
    drvList->hide();
    // Only the first drive button exists at this point. laufwerkKnoepfe, run from Form_Load once
    // the drives are known, labels it, may set its font back to normal, and creates the rest with
    // a copy of its font.
    auto* lw0 = knopf(fraLaufwerk, QStringLiteral("cmdLaufwerk(0)"), QString());
    TW::setzen(lw0, 90, 270, 1000, 315);
    QFont fett = lw0->font();
    fett.setBold(true);
    lw0->setFont(fett);
    cmdLaufwerk << lw0;
    connect(lw0, &QAbstractButton::clicked, this, [this] { cmdLaufwerk_Click(0); });

    // Preview, over the folder frame.
    pnlDatei = new SSPanel(this);
    pnlDatei->setObjectName(QStringLiteral("pnlDatei"));
    TW::setzen(pnlDatei, 4005, 0, 2700, 3120);
    grdDatei = new DATEI::DateiRaster(pnlDatei);
    grdDatei->setObjectName(QStringLiteral("grdDatei"));
    TW::setzen(grdDatei, 30, 30, 2640, 3000);
    cmdDateiInfoEnde = knopf(pnlDatei, QStringLiteral("cmdDateiInfoEnde"), QStringLiteral("ende"));
    TW::setzen(cmdDateiInfoEnde, 2190, 2655, 420, 390);
    // The close button was created after the grid, but raise() keeps it above the grid explicitly,
    // so later resizes of the grid cannot cover it.
    cmdDateiInfoEnde->raise();
    pnlDatei->hide();

    picSuchfortschritt = new QWidget(this);
    picSuchfortschritt->setObjectName(QStringLiteral("picSuchfortschritt"));
    picSuchfortschritt->hide();

    // Events.
    connect(cmdLaden, &QAbstractButton::clicked, this, &frmDatei::cmdLaden_Click);
    connect(cmdSpeichern, &QAbstractButton::clicked, this, &frmDatei::cmdSpeichern_Click);
    connect(cmdHilfe, &QAbstractButton::clicked, this, &frmDatei::cmdHilfe_Click);
    connect(cmdAbbrechen, &QAbstractButton::clicked, this, &frmDatei::cmdAbbrechen_Click);
    connect(cmdVorschau, &QAbstractButton::clicked, this, &frmDatei::cmdVorschau_Click);
    connect(cmdDateiInfoEnde, &QAbstractButton::clicked, this, &frmDatei::cmdDateiInfoEnde_Click);
    // The same close path for the grid's double-click and the close button keeps the panel's state
    // in one place.
    connect(grdDatei, &DATEI::DateiRaster::schliessen, this, &frmDatei::cmdDateiInfoEnde_Click);
    connect(cmdPfadZerlegen, &QAbstractButton::clicked, this, &frmDatei::cmdPfadZerlegen_Click);
    connect(chkBackUp, &QAbstractButton::clicked, this, &frmDatei::chkBackUp_Click);
    connect(drvList, &DATEI::LaufwerkListe::geaendert, this, &frmDatei::drvList_Change);
    connect(dirVerzeichnisliste, &DATEI::OrdnerListe::eintragGeklickt, this, &frmDatei::dirVerzeichnisliste_Click);
    connect(dirVerzeichnisliste, &DATEI::OrdnerListe::mausLos, this, &frmDatei::dirVerzeichnisliste_MouseUp);
    connect(dirVerzeichnisliste, &DATEI::OrdnerListe::eingabeTaste, this, &frmDatei::dirVerzeichnisliste_KeyEnter);
    connect(dirVerzeichnisliste, &DATEI::OrdnerListe::fokusVerloren, this, &frmDatei::dirVerzeichnisliste_LostFocus);
    connect(dirVerzeichnisliste, &DATEI::OrdnerListe::pfadGeaendert, this, &frmDatei::dirVerzeichnisliste_Change);
    connect(filDateiliste, &DATEI::DateiListe::dateiGeklickt, this, &frmDatei::filDateiliste_Click);
    connect(filDateiliste, &DATEI::DateiListe::dateiDoppelklick, this, &frmDatei::filDateiliste_DblClick);
    // activated is emitted only on a choice by the user, so setCurrentIndex in anfrageEinrichten
    // does not refilter the list.
    connect(cmbAppend, &QComboBox::activated, this, &frmDatei::cmbAppend_Click);
    // The count always tells how many files the list shows, whatever changed the list.
    connect(filDateiliste, &DATEI::DateiListe::aufgefrischt, this, &frmDatei::anzahlZeigen);
    // textChanged fires for typing and for setText alike, so the save button follows both a typed
    // name and a clicked file.
    connect(txtDateiname, &QLineEdit::textChanged, this, &frmDatei::speichernPruefen);
    // Every change, typed or set by a file click, runs with getippt false; that run can only clear
    // a stored hint.
    connect(txtDateiname, &QLineEdit::textChanged, this, [this] { txtDateiname_Change(false); });
    // textEdited fires only for the user's own edits, so only typing can set a new hint in the
    // help line.
    connect(txtDateiname, &QLineEdit::textEdited, this, [this] { txtDateiname_Change(true); });
    // The filter catches double-clicks on the three frames and the name box, and the name box's
    // focus-in, which the widgets do not report as signals.
    for (QObject* o : {static_cast<QObject*>(fraLaufwerk), static_cast<QObject*>(fraOrdner),
                       static_cast<QObject*>(fraDatei), static_cast<QObject*>(txtDateiname)})
        o->installEventFilter(this);

    // Mouse-over: help line and the style of the window's own tooltip.
    enum { Kein = 0, Info = 1, Warnung = 2, Hilfe = 3 };
    const QString dop = QStringLiteral("Dateioperation !");
    hover(chkBackUp, Kein, {}, QStringLiteral(" Speichern mit Back Up (sichert vor dem Speichern)"));
    hover(lblBackUp, Kein, {}, QStringLiteral(" Speichern mit Back Up (sichert vor dem Speichern)"));
    hover(cmdAbbrechen, Warnung, QStringLiteral("Schließen"), QStringLiteral(" Dateiauswahlbox ausblenden"));
    hover(cmdHilfe, Hilfe, {}, QStringLiteral(" Hilfe zur Dateiauswahlbox aufrufen"));
    hover(cmdLaden, Info, dop, QStringLiteral(" Datei laden ..."));
    hover(cmdSpeichern, Info, dop, QStringLiteral(" Datei speichern ..."));
    hover(cmdDatei[0], Info, dop, QStringLiteral(" Dateioperation  -->  Datei (Auswertung, etc.) kopieren"));
    hover(cmdDatei[1], Warnung, QStringLiteral("Löschen"),
          QStringLiteral(" Dateioperation  -->  Datei (Auswertung, etc.) löschen"));
    hover(cmdDatei[2], Info, dop, QStringLiteral(" Dateioperation  -->  Datei (Auswertung, etc.) suchen"));
    hover(cmdDatei[3], Info, dop,
          QStringLiteral(" Dateioperation  -->  Datei (Auswertung, etc.) mit Notepad editieren"));
    hover(cmdOrdner[0], Info, dop, QStringLiteral(" Neuen Ordner (Verzeichnis) anlegen"));
    hover(cmdOrdner[1], Warnung, QStringLiteral("Löschen"), QStringLiteral(" Ordner (Verzeichnis) löschen"));
    hover(fraDatei, Info, QStringLiteral("Dateioperationen!"), QStringLiteral(" Dateioperationen"));
    hover(fraLaufwerk, Info, QStringLiteral("Laufwerke !"), QStringLiteral("Laufwerksauswahl umschalten (Buttons - Liste)"));
    hover(fraOrdner, Info, QStringLiteral("Ordneraktionen!"), QStringLiteral(" Ordneraktionen"));
    hover(fraButtons, Kein, {}, QStringLiteral(" Laden ... / Speichern ..."));
    hover(dirVerzeichnisliste, Kein, {}, QStringLiteral(" dirVerzeichnisliste"));
    hover(filDateiliste, Kein, {}, QStringLiteral(" filDateiliste"));
    // While the typed name is refused, the box tells why.
    beiMausUeber(txtDateiname, [this] { SHELL::Hilfezeile(m_namensHinweis.isEmpty() ? namensHilfe() : m_namensHinweis); });

    // Set before Form_Load, so instanz() already returns this dialog while the load runs.
    g_offen = this;
    Form_Load();
}

frmDatei::~frmDatei() = default;

frmDatei* frmDatei::instanz() { return g_offen; }

// Registers a mouse-over action that always sets the help line and then styles the shared tooltip.
// Because all controls share one tooltip object, each one restyles it on entry. ToolTipDatei is
// created only in Form_Load, after these registrations, hence the null check.
void frmDatei::hover(QWidget* w, int stil, const QString& titel, const QString& hilfe)
{
    beiMausUeber(w, [this, stil, titel, hilfe] {
        SHELL::Hilfezeile(hilfe);
        if (!ToolTipDatei) return;
        switch (stil) {
        case 1:
            ToolTipDatei->setToolTipBackColor(QColor(255, 255, 191));
            ToolTipDatei->setToolTipTextColor(QColor(0, 0, 0));
            ToolTipDatei->SetToolTipTitle(titel, 1);
            break;
        case 2:
            ToolTipDatei->setToolTipBackColor(QColor(255, 0, 0));
            ToolTipDatei->setToolTipTextColor(QColor(255, 255, 255));
            ToolTipDatei->SetToolTipTitle(titel, 2);
            break;
        case 3:
            ToolTipDatei->setToolTipBackColor(QColor(255, 255, 127));
            ToolTipDatei->setToolTipTextColor(QColor(0, 0, 0));
            // The help style ignores the given title and always uses its own.
            ToolTipDatei->SetToolTipTitle(QStringLiteral("Hiiiilfee !"), 1);
            break;
        default:
            break;
        }
    });
}

// ---- Load and layout --------------------------------------------------------------------------

void frmDatei::Form_Load()
{
    // Resets the abort flag so that only a cancel in this opening can leave it at 1.
    auto& d = PW::datei();
    auto& s = PW::shell();
    d.DateiAbbruch = 0;

    const auto m = BILDSCHIRM::metriken();
    // Border sizes in twips, kept in the shell's shared state. With a 4 px border and 15 twips per
    // pixel, RahmenBreite is 2*4*15 = 120; RahmenHoehe adds the title bar to the two vertical
    // borders.
    s.RahmenBreite = 2 * m.rahmenPx * m.twipsProPixelX;
    s.RahmenHoehe = (2 * m.rahmenYPx + m.titelPx) * m.twipsProPixelY;

    // The client area is 8365 twips wide, always, and at least 4845 high.
    setFixedWidth(TW::px(8365));
    setMinimumHeight(TW::px(4845));
    resize(TW::px(8365), TW::px(4845));
    // Centres the outer window on the screen, then lifts it 120 twips. For a screen 11520 twips
    // high and hoehe 5400, oben is 5760-2700-120 = 2940.
    const int hoehe = s.RahmenHoehe + 4845, breite = s.RahmenBreite + 8365;
    const int oben = BILDSCHIRM::hoeheTwips() / 2 - hoehe / 2 - 120;
    const int links = BILDSCHIRM::breiteTwips() / 2 - breite / 2;
    move(TW::px(links), TW::px(oben));

    // The tooltip texts below are the longer descriptions; the title and colours come from hover
    // on mouse-over.
    ToolTipDatei = new clsToolTipDeluxe(this);
    ToolTipDatei->Create(this, true, true);
    ToolTipDatei->setVisibleTime(20000);
    ToolTipDatei->setDelayTime(200);
    const QString aktiv = QStringLiteral("abwechselnd aktiv/inaktiv.");
    ToolTipDatei->AddControl(fraLaufwerk, QStringLiteral("Mit Doppelklick auf diesen Rahmen Laufwerk-Buttons ausblenden "
                                                         "und Liste einblenden."));
    ToolTipDatei->AddControl(cmdLaden, QStringLiteral("Ausgewählte Auswertungsdatei laden."));
    ToolTipDatei->AddControl(cmdSpeichern, QStringLiteral("Auswertungsdatei speichern."));
    ToolTipDatei->AddControl(fraOrdner, QStringLiteral("Die Buttons (Ordneroptionen) in diesem Rahmen werden nach "
                                                       "Doppelklick ") + aktiv);
    ToolTipDatei->AddControl(cmdOrdner[0], QStringLiteral("Neuen Ordner im aktuellen Verzeichnis anlegen."));
    ToolTipDatei->AddControl(cmdOrdner[1], QStringLiteral("Aktuellen Ordner löschen.") + kCrLf
                                               + QStringLiteral("(Es folgen zunächst noch zwei Sicherheitsabfragen!)"));
    ToolTipDatei->AddControl(fraDatei, QStringLiteral("Die Buttons (Dateioptionen) in diesem Rahmen werden nach "
                                                      "Doppelklick ") + aktiv);
    ToolTipDatei->AddControl(cmdDatei[0], QStringLiteral("Ausgewählte Datei kopieren."));
    ToolTipDatei->AddControl(cmdDatei[1], QStringLiteral("Ausgewählte Datei löschen.") + kCrLf
                                              + QStringLiteral("(Es folgen zunächst noch zwei Sicherheitsabfragen!)"));
    ToolTipDatei->AddControl(cmdDatei[2], QStringLiteral("Datei suchen.") + kCrLf
                                              + QStringLiteral("Es öffnet sich ein erweitertes Fenster zur Eingabe der "
                                                               "Suchkriterien und zur Ausgabe der gefundenen Dateien."));
    ToolTipDatei->AddControl(cmdDatei[3], QStringLiteral("Ausgewählte Auswertungsdatei im Texteditor (Notepad) anzeigen."));
    ToolTipDatei->AddControl(cmdAbbrechen, QStringLiteral("Dateidialogbox ausblenden!"));
    ToolTipDatei->AddControl(cmdHilfe, QStringLiteral("Wenn erforderlich, wird hier ein Hilfesystem implementiert."));

    // The search progress picture stays hidden; only its place is set here.
    TW::bewegen(picSuchfortschritt, 5220, 900);

    // The check box mirrors the saved setting, and chkBackUp_Click writes it back.
    chkBackUp->setChecked(PW::einst().SpeichernMitBackUp == 1);

    farbe(filDateiliste, QColor(255, 255, 207));
    farbe(drvList, QColor(255, 255, 207));
    farbe(txtDateiname, QColor(207, 255, 207));
    farbe(cmbAppend, QColor(207, 255, 207));
    farbe(dirVerzeichnisliste, QColor(207, 255, 207));

    // The lists start at the process's current folder.
    drvList->setzeLaufwerke(DATEI::Laufwerke());
    const QString start = QDir::currentPath();
    // When the current folder cannot be shown, the root of the first drive is tried. With no
    // drives at all, only an error is shown and the folder list stays as it is.
    if (!dirVerzeichnisliste->setzePfad(start)) {
        if (!drvList->laufwerke().isEmpty()) dirVerzeichnisliste->setzePfad(drvList->laufwerke().first().wurzel);
        else SHELL::Fehlermeldung(QStringLiteral("frmDatei : Form_Load"), 76);
    }
    drvList->waehleFuer(dirVerzeichnisliste->pfad());
    // Runs once here: it builds the drive buttons from the list just read, and calling it again
    // would add a second set of buttons.
    laufwerkKnoepfe();
    // Count, save button and layout are brought in line with the folder just shown before
    // anfrageEinrichten changes the request's settings.
    anzahlZeigen();
    speichernPruefen();
    Form_Resize();
}

void frmDatei::laufwerkKnoepfe()
{
    const QList<DATEI::Laufwerk>& l = drvList->laufwerke();
    const int n = int(l.size());
    // With no drives the one predefined button is hidden, and none are created or given tooltips.
    if (n == 0) {
        cmdLaufwerk[0]->hide();
        return;
    }
    // DATEIAUSWAHL::LaufwerkKnopfRaster fits n buttons into the frame's width in twips and returns
    // their width, the gap between them, and whether the bold font must give way to normal.
    const auto r = DATEIAUSWAHL::LaufwerkKnopfRaster(n, int(TW::width(fraLaufwerk)));
    Abstand = r.abstand;
    SSCommand* k0 = cmdLaufwerk[0];
    if (r.normalSchrift) {
        QFont f = k0->font();
        f.setBold(false);
        k0->setFont(f);
    }
    TW::setzen(k0, 90, 270, r.breite, 315);
    k0->setCaption(DATEIAUSWAHL::LaufwerkBeschriftung(l[0].kurz, n));
    for (int i = 1; i < n; ++i) {
        auto* k = knopf(fraLaufwerk, QStringLiteral("cmdLaufwerk(%1)").arg(i), QString());
        k->setFont(k0->font());
        // Each button starts one width plus one gap to the right of the one before it. With breite
        // 400 and Abstand 30, button 1 sits at 90+430 = 520 and button 2 at 950.
        TW::setzen(k, TW::left(cmdLaufwerk[i - 1]) + r.breite + Abstand, 270, r.breite, 315);
        k->setCaption(DATEIAUSWAHL::LaufwerkBeschriftung(l[i].kurz, n));
        // A new button takes the first one's visibility within the frame, so it follows the
        // current view (buttons or list) even while the dialog itself is not yet shown.
        k->setVisible(k0->isVisibleTo(fraLaufwerk));
        connect(k, &QAbstractButton::clicked, this, [this, i] { cmdLaufwerk_Click(i); });
        cmdLaufwerk << k;
    }
    for (int i = 0; i < n; ++i) {
#ifdef Q_OS_WIN
        // On Windows the tooltip names the drive by the first two characters of its entry,
        // upper-cased, followed by a backslash; elsewhere it shows the root path.
        const QString tip = QStringLiteral(" Laufwerk ") + l[i].eintrag.left(2).toUpper() + QStringLiteral("\\ ");
#else
        const QString tip = QStringLiteral(" Laufwerk ") + nativ(l[i].wurzel) + QLatin1Char(' ');
#endif
        ToolTipDatei->AddControl(cmdLaufwerk[i], tip);
    }
}

void frmDatei::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    PFIFFW::GrenzenHalten(this);
    // Form_Resize runs after the base class and GrenzenHalten, so it uses the height the window
    // ends up with.
    Form_Resize();
}

// At the minimum height h=4845 the values reproduce the constructor's: file frame 3285, file list
// 2895, name frame at 3345, pattern and drive frames at 4095, folder frame 4005, folder list 3015
// and total count at 3555. Every extra twip of height goes to the lists.
void frmDatei::Form_Resize()
{
    // The width is fixed and the height has its minimum (see Form_Load); what grows with
    // the height are the file list, the folder list and the pattern frame.
    const double h = TW::height(this);
    for (QWidget* p : {picDatei, picList, picButtons}) p->resize(p->width(), TW::px(h));
    fraDateiliste->resize(fraDateiliste->width(), TW::px(h - 1560));
    fraAppend->resize(fraAppend->width(), TW::px(h - 1560));
    filDateiliste->resize(filDateiliste->width(), TW::px(TW::height(fraDateiliste) - 390));
    TW::bewegen(fraDateiname, TW::left(fraDateiname), h - 1500);
    TW::bewegen(fraDateimuster, TW::left(fraDateimuster), h - 750);
    TW::bewegen(fraLaufwerk, TW::left(fraLaufwerk), h - 750);
    fraDir->resize(fraDir->width(), TW::px(h - 840));
    dirVerzeichnisliste->resize(dirVerzeichnisliste->width(), TW::px(TW::height(fraDir) - 990));
    TW::bewegen(lblAlleDateienAnzahl, 90, TW::height(fraDir) - 450);
}

// ---- The request ------------------------------------------------------------------------------

void frmDatei::anfrageEinrichten(DATEI::Dateianfrage anfrage)
{
    const AnfrageDaten a = daten(anfrage);
    setWindowTitle(a.caption);
    cmdLaden->setEnabled(a.laden);
    m_speichernAnfrage = a.speichern;
    m_endung = a.endung;
    // Runs after m_speichernAnfrage and m_endung are set, because both decide whether the save
    // button is enabled.
    speichernPruefen();
    chkBackUp->setEnabled(a.backup);
    lblBackUp->setEnabled(a.backup);
    // Only the question-open request empties the combo; the other requests add their types to
    // whatever it already holds.
    if (a.listeLeeren) cmbAppend->clear();
    cmbAppend->addItems(a.typen);
    // findText needs an exact match, so typText must be one of the typen strings. daten keeps this
    // true for every request.
    cmbAppend->setCurrentIndex(cmbAppend->findText(a.typText));
    for (int i = 0; i < a.muster.size(); ++i) {
        if (auto* o = optAppend.value(i)) {
            o->setText(a.muster[i]);
            o->show();
        }
    }
    // The load has just read the folder: the request's pattern filters that reading, so a
    // folder is read once per opening.
    filDateiliste->setzeMusterOhneLesen(a.dateimuster);
}

// Filled through the aufgefrischt signal and directly from the places that change the list, so the
// label counts what the list currently shows.
void frmDatei::anzahlZeigen() { lblDateienAnzahl->setText(DATEIAUSWAHL::AnzahlText(filDateiliste->anzahl())); }

// Whether the typed name can be saved in the shown folder: a plain name, and one that the
// folder's file system takes with the extension the save adds.
bool frmDatei::nameZulaessig() const
{
    // The length limit comes from the file system of the shown folder, so the same name can be
    // acceptable in one folder and refused in another.
    return DATEIAUSWAHL::NameZulaessig(txtDateiname->text(), m_endung,
                                       DATEISYSTEM::NamensGrenze(filDateiliste->pfad()));
}

QString frmDatei::namensHinweis() const
{
    // Returns an empty text when the name is acceptable; the callers treat empty as meaning the
    // name is good.
    return DATEIAUSWAHL::NameHinweis(txtDateiname->text(), m_endung, DATEISYSTEM::NamensGrenze(filDateiliste->pfad()));
}

void frmDatei::speichernPruefen()
{
    // Saving needs both a save request and an acceptable name, so the button stays disabled for
    // open requests whatever is typed.
    cmdSpeichern->setEnabled(m_speichernAnfrage && nameZulaessig());
}

void frmDatei::txtDateiname_Change(bool getippt)
{
    // A name that is no plain file name is told in the help line as it is typed; once the
    // name is good again (typed, or a file clicked), the line shows the box's own text.
    const QString hinweis = namensHinweis();
    // A hint is stored and shown only while typing. A name set by a file click that is refused
    // keeps the stored hint unchanged.
    if (!hinweis.isEmpty() && getippt) {
        m_namensHinweis = hinweis;
        SHELL::Hilfezeile(hinweis);
    } else if (hinweis.isEmpty() && !m_namensHinweis.isEmpty()) {
        m_namensHinweis.clear();
        SHELL::Hilfezeile(namensHilfe());
    }
}

// ---- The answer -------------------------------------------------------------------------------

void frmDatei::antworten(const QString& pfad, bool abbruch)
{
    // The answer is stored and m_beantwortet set before done() closes the dialog. reject() and
    // dirVerzeichnisliste_LostFocus check this flag, so the focus changes and close events that
    // come with closing do nothing more.
    m_antwort = {pfad, abbruch};
    m_beantwortet = true;
    done(abbruch ? QDialog::Rejected : QDialog::Accepted);
}

void frmDatei::cmdLaden_Click()
{
    // Returns without an answer when the request does not allow loading. With no file clicked,
    // DateiPfad is empty and an empty path becomes the (non-abort) answer.
    if (!cmdLaden->isEnabled()) return;
    PW::datei().Dateiname = DateiPfad;
    antworten(DateiPfad, false);
}

void frmDatei::filDateiliste_DblClick(const QString& name)
{
    // The click handler runs first so that DateiPfad and the name box hold the double-clicked
    // file. The answer then goes out without looking at whether the load button is enabled.
    filDateiliste_Click(name);
    PW::datei().Dateiname = DateiPfad;
    antworten(DateiPfad, false);
}

void frmDatei::cmdSpeichern_Click()
{
    // An empty name or one that is no plain file name never becomes an answer.
    if (!m_speichernAnfrage || !nameZulaessig()) return;
    // The answer is the shown folder joined with the typed name; the request's extension is not
    // added here.
    const QString pfad = PfadVerbinden(filDateiliste->pfad(), txtDateiname->text());
    PW::datei().Dateiname = pfad;
    antworten(pfad, false);
}

// Plays the help sound only.
void frmDatei::cmdHilfe_Click() { DATEI::Klang(QStringLiteral("Hilfe")); }

void frmDatei::cmdAbbrechen_Click()
{
    DATEI::Klang(QStringLiteral("falscherWeg"));
    PW::datei().Dateiname.clear();
    // The type combo is cleared together with the name, and DateiAbbruch is set to 1 for callers
    // that read the shared state instead of the answer.
    cmbAppend->clear();
    PW::datei().DateiAbbruch = 1;
    antworten(QString(), true);
}

// done() in antworten does not call reject(), so closing with Escape or the close box goes through
// cmdAbbrechen_Click exactly once. After an answer, the base class handles it.
void frmDatei::reject()
{
    // The close box and Escape answer like the cancel button.
    if (!m_beantwortet) cmdAbbrechen_Click();
    else QDialog::reject();
}

// ---- Navigation -------------------------------------------------------------------------------

void frmDatei::cmdLaufwerk_Click(int Index)
{
    // Buttons are indexed like drvList->laufwerke(), so an index outside that list is ignored.
    const auto& l = drvList->laufwerke();
    if (Index < 0 || Index >= l.size()) return;
    const DATEI::Laufwerk& lw = l[Index];
    const QStorageInfo info(lw.wurzel);
    // A root that is no folder, or storage that Qt knows but reports as not ready (an empty card
    // reader, for example), gives the missing-medium message, and the shown folder stays
    // unchanged.
    if (!QFileInfo(lw.wurzel).isDir() || (info.isValid() && !info.isReady())) {
        SHELL::Meldung(0, 7, QStringLiteral("Mir fehlt der Datenträger (Diskette, CD-ROM, USB-Stick, ...)") + kCrLf
                           + QStringLiteral("im Laufwerk !"), 68, QStringLiteral("Wird sofort überprüft"));
        anzahlZeigen();
        return;
    }
    // Returns to the folder last shown on that drive, or its root when none is remembered. A
    // remembered folder that is gone or now belongs to another drive also falls back to the root;
    // for example, a deleted folder on the second drive leads to that drive's root.
    QString ziel = g_laufwerkOrdner.value(lw.wurzel, lw.wurzel);
    if (!QFileInfo(ziel).isDir() || DATEI::LaufwerkVon(l, ziel) != Index) ziel = lw.wurzel;
    if (!dirVerzeichnisliste->setzePfad(ziel)) {
        SHELL::Meldung(0, 5, QStringLiteral("Ich fühle mich nicht so gut"), 69, QStringLiteral("Ich sehe mal nach"));
        return;
    }
    anzahlZeigen();
}

void frmDatei::drvList_Change()
{
    // Same choice of folder as cmdLaufwerk_Click, but for the drive picked in the list.
    const QString wurzel = drvList->laufwerk();
    QString ziel = g_laufwerkOrdner.value(wurzel, wurzel);
    if (!QFileInfo(ziel).isDir() || DATEI::LaufwerkVon(drvList->laufwerke(), ziel) != drvList->currentIndex())
        ziel = wurzel;
    if (wurzel.isEmpty() || !dirVerzeichnisliste->setzePfad(ziel)) {
        SHELL::Meldung(0, 5, QStringLiteral("Diskette - Festplatte - CD-ROM ?!"), 0, QStringLiteral("Wird erledigt"));
        // After a failure the list is set back to the drive of the folder still shown, so list and
        // folder agree again.
        drvList->waehleFuer(dirVerzeichnisliste->pfad());
    }
}

void frmDatei::dirVerzeichnisliste_Click(const QString& pfad)
{
    // The process's current folder follows the click; the lists move on mouse-up.
    QDir::setCurrent(pfad);
}

void frmDatei::ordnerFehler()
{
    // A folder that cannot be opened (gone meanwhile, no rights to it): the list and the
    // process's current folder go back to the shown folder before the message, so the
    // message comes once and the next change of focus finds nothing to open.
    dirVerzeichnisliste->zurueck();
    // Setting the current folder back to the shown folder keeps relative operations from pointing
    // at the folder that just failed.
    QDir::setCurrent(dirVerzeichnisliste->pfad());
    SHELL::Meldung(0, 4, QStringLiteral("Ordnername OK ?"), 1, QStringLiteral("Ich sehe mal nach"));
}

// Shows a folder in both lists and the label. With meldenBeiFehler, a failure goes through
// ordnerFehler, which also resets the highlight.
void frmDatei::ordnerAnzeigen(const QString& pfad, bool meldenBeiFehler)
{
    if (!dirVerzeichnisliste->setzePfad(pfad)) {
        if (meldenBeiFehler) ordnerFehler();
        return;
    }
    // The file list and label take the folder list's own path after setzePfad, not the argument,
    // so both show the same form of the path.
    filDateiliste->setzePfad(dirVerzeichnisliste->pfad());
    lblDir->setText(nativ(dirVerzeichnisliste->pfad()));
}

// Mouse-up and Enter both open the highlighted entry and report a failure.
void frmDatei::dirVerzeichnisliste_MouseUp() { ordnerAnzeigen(dirVerzeichnisliste->markiert(), true); }

void frmDatei::dirVerzeichnisliste_KeyEnter() { ordnerAnzeigen(dirVerzeichnisliste->markiert(), true); }

void frmDatei::dirVerzeichnisliste_LostFocus()
{
    // Nothing to open when the shown folder is still the highlighted one (even if it has
    // gone meanwhile: it is not asked for again at every change of focus).
    if (m_beantwortet || dirVerzeichnisliste->markiert() == dirVerzeichnisliste->pfad()) return;
    // Only a folder that cannot be opened is reported; on success the list shows it.
    if (!dirVerzeichnisliste->setzePfad(dirVerzeichnisliste->markiert())) ordnerFehler();
}

void frmDatei::dirVerzeichnisliste_Change()
{
    // Keeps everything that depends on the shown folder in step: the file list, the label, the
    // total count, the folder remembered for the drive, the drive choice, the name hint and the
    // save button.
    const QString p = dirVerzeichnisliste->pfad();
    filDateiliste->setzePfad(p);
    lblDir->setText(nativ(p));
    // The total counts every file (*.*), whatever pattern the file list currently filters with, so
    // the two counts can differ.
    lblAlleDateienAnzahl->setText(DATEIAUSWAHL::AnzahlText(filDateiliste->anzahlMit(QStringLiteral("*.*"))));
    const int lw = DATEI::LaufwerkVon(drvList->laufwerke(), p);
    // Remembered per drive root for cmdLaufwerk_Click and drvList_Change. LaufwerkVon gives -1 for
    // a path on no listed drive, which is then not remembered.
    if (lw >= 0) g_laufwerkOrdner.insert(drvList->laufwerke()[lw].wurzel, p);
    drvList->waehleFuer(p);
    // Another file system may allow names of another length: the box over the name tells
    // the new reason, and the save button follows.
    m_namensHinweis = namensHinweis();
    speichernPruefen();
}

void frmDatei::filDateiliste_Click(const QString& name)
{
    // DateiPfad keeps the full path of the clicked file. texteditor prefers it while the name box
    // still holds that file's name.
    DateiPfad = PfadVerbinden(filDateiliste->pfad(), name);
    txtDateiname->setText(name);
    // The path keeps its case as listed: on a case-sensitive file system another case
    // would name another file.
    PW::datei().Dateiname = DateiPfad;
    // Focus goes to the button that fits the request, chosen by the window title. kOeffnen and
    // kSpeichernUnter must therefore equal the captions set from daten.
    if (windowTitle() == kOeffnen) cmdLaden->setFocus();
    else if (windowTitle() == kSpeichernUnter) cmdSpeichern->setFocus();
    cmdVorschau->setEnabled(true);
}

void frmDatei::cmbAppend_Click(int index)
{
    // The combo entry's text is turned into a file pattern by DATEIAUSWAHL::MusterAusEintrag
    // before the list is refiltered.
    filDateiliste->setzeMuster(DATEIAUSWAHL::MusterAusEintrag(cmbAppend->itemText(index)));
}

void frmDatei::optAppend_Click(int Index)
{
    // An option's caption is itself the pattern, as set from the request's muster in
    // anfrageEinrichten.
    if (auto* o = optAppend.value(Index)) filDateiliste->setzeMuster(o->text());
    anzahlZeigen();
}

void frmDatei::chkBackUp_Click()
{
    const bool an = chkBackUp->isChecked();
    // The setting and the main window's "mBackUp" menu action are kept in step. Without a main
    // window or that action, only the setting changes.
    PW::einst().SpeichernMitBackUp = an ? 1 : 0;
    if (auto* mdi = frmMDI::instanz())
        if (auto* m = mdi->findChild<QAction*>(QStringLiteral("mBackUp"))) m->setChecked(an);
}

void frmDatei::fraLaufwerk_DblClick()
{
    // Visibility is taken relative to the frame, so the toggle works the same while the dialog
    // itself is hidden. Every drive button flips, and the list flips against them.
    for (SSCommand* k : cmdLaufwerk) k->setVisible(!k->isVisibleTo(fraLaufwerk));
    drvList->setVisible(!drvList->isVisibleTo(fraLaufwerk));
}

void frmDatei::fraOrdner_DblClick()
{
    // The first button decides, and all buttons of the group take the opposite state, so they stay
    // equal even if they differed.
    const bool an = !cmdOrdner[0]->isEnabled();
    for (SSCommand* k : cmdOrdner) k->setEnabled(an);
}

void frmDatei::fraDatei_DblClick()
{
    const bool an = !cmdDatei[0]->isEnabled();
    for (SSCommand* k : cmdDatei) k->setEnabled(an);
}

// Only a visual mark: the bold state has no effect on the name or the answer.
void frmDatei::txtDateiname_DblClick()
{
    QFont f = txtDateiname->font();
    f.setBold(!f.bold());
    txtDateiname->setFont(f);
}

void frmDatei::keyPressEvent(QKeyEvent* e)
{
    // Enter presses the button that has the focus.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        // Enter clicks the focused, enabled button and is consumed in every case. QDialog's
        // default-button handling therefore never runs, and Enter in the name box neither saves
        // nor closes.
        if (auto* b = qobject_cast<QAbstractButton*>(focusWidget()); b && b->isEnabled()) {
            b->click();
            return;
        }
        return;
    }
    QDialog::keyPressEvent(e);
}

bool frmDatei::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::MouseButtonDblClick) {
        if (o == fraLaufwerk) fraLaufwerk_DblClick();
        else if (o == fraOrdner) fraOrdner_DblClick();
        else if (o == fraDatei) fraDatei_DblClick();
        else if (o == txtDateiname) txtDateiname_DblClick();
    } else if (e->type() == QEvent::FocusIn && o == txtDateiname) {
        // Selection is posted to run after the focus event has been handled, so the cursor placed
        // by the same mouse press cannot undo it.
        QTimer::singleShot(0, txtDateiname, [t = txtDateiname] { t->selectAll(); });
    }
    // The event always passes on, so the widgets still get their own handling of the double-click
    // and the focus.
    return QDialog::eventFilter(o, e);
}

// ---- File and folder operations -----------------------------------------------------------------

void frmDatei::cmdDatei_Click(int Index)
{
    // The third button, drawn with the search picture, switches the dialog to its compact layout.
    switch (Index) {
    case 0: dateiKopieren(); break;
    case 1: dateiLoeschen(); break;
    case 2: kompaktesLayout(); break;
    case 3: texteditor(); break;
    default: break;
    }
}

void frmDatei::cmdOrdner_Click(int Index)
{
    if (Index == 0) ordnerAnlegen();
    else if (Index == 1) ordnerLoeschen();
}

void frmDatei::dateiKopieren()
{
    // The source is the name in the box within the shown folder, whether it was clicked or typed.
    const QString F = filDateiliste->pfad();
    const QString N = txtDateiname->text();
    const QString quelle = PfadVerbinden(F, N);
    const auto nichtAngelegt = [] {
        SHELL::Meldung(1, 5, QStringLiteral("Ich konnte keine neue Datei anlegen"), 0, QStringLiteral("Ist das wahr ?!"));
    };
    SHELL::Meldung(2, 4, nativ(quelle), 0, QStringLiteral("... zur Kenntnis genommen !"));
    // Only a plain name of an existing file is copied, so no pattern, path or folder.
    if (!DATEIAUSWAHL::NameZulaessig(N) || !QFileInfo(quelle).isFile()) {
        nichtAngelegt();
        return;
    }
    QString M;
    // Asks until a name passes DATEIAUSWAHL::KopierNamePruefen; an empty entry (including a
    // cancelled prompt) ends without a copy. All faults of one entry are reported together, one
    // message each, before asking again.
    for (;;) {
        M = SHELL::EingabeZeigen(3, QStringLiteral("Datei kopieren !"),
                                 QStringLiteral("Wie soll die neue Datei") + kCrLf + QStringLiteral("( Auswertung, etc. )")
                                     + kCrLf + QStringLiteral("heißen ?"),
                                 QString(), 1111);
        if (M.isEmpty()) {
            nichtAngelegt();
            return;
        }
        const auto fehler = DATEIAUSWAHL::KopierNamePruefen(M);
        for (const auto f : fehler) {
            switch (f) {
            case DATEIAUSWAHL::Namensfehler::Leerzeichen:
                SHELL::Meldung(0, 5, QStringLiteral("Der Name darf kein Leerzeichen enthalten !"), 0,
                               QStringLiteral("Immer diese Einschränkungen !"));
                break;
            case DATEIAUSWAHL::Namensfehler::Punkt:
                SHELL::Meldung(0, 5, QStringLiteral("Der Name darf keinen Punkt enthalten !"), 0,
                               QStringLiteral("Dann mach den Punkt doch selbst !"));
                break;
            case DATEIAUSWAHL::Namensfehler::Laenge:
                SHELL::Meldung(1, 5, QStringLiteral("Der Dateiname darf nur 8 Zeichen enthalten"), 0,
                               QStringLiteral("Ist das wahr ?!"));
                break;
            case DATEIAUSWAHL::Namensfehler::Zeichen:
                SHELL::Meldung(0, 5, QStringLiteral("Der Name darf keines dieser Zeichen enthalten:  \\ / : * ? \" < > |"),
                               0, QStringLiteral("Immer diese Einschränkungen !"));
                break;
            }
        }
        if (fehler.isEmpty()) break;
    }
    // The new name gets the source's extension from DATEI::Dateiendung, which is why a dot in the
    // entered name is refused.
    const QString ziel = PfadVerbinden(F, M + DATEI::Dateiendung(N));
    SHELL::Meldung(2, 4, nativ(ziel), 0, QStringLiteral("zur Kenntnis genommen"));
    const QFileInfo zi(ziel);
    if (zi.exists()) {
        // Never copy a file onto itself, and never overwrite another without asking.
        if (!zi.isFile() || zi.canonicalFilePath() == QFileInfo(quelle).canonicalFilePath()) {
            nichtAngelegt();
            return;
        }
        const PW::Antwortcode a = SHELL::Nachricht(
            1, QStringLiteral("Datei kopieren"),
            QStringLiteral("Die Datei ") + kCrLf + QStringLiteral("[ ") + zi.fileName() + QStringLiteral(" ]") + kCrLf
                + QStringLiteral(" gibt es schon. Soll ich sie überschreiben ?"),
            PW::Knopfsatz::JaNein, 1111);
        if (a != PW::Antwortcode::Ja) {
            SHELL::Meldung(0, 0, QStringLiteral("Keine Datei kopiert !"), 0, QStringLiteral("Aha"));
            return;
        }
    }
    // A copy that fails (a full disk among others) leaves an existing target as it was and
    // is reported like any failed write.
    DATEI::Schreibversuch(QStringLiteral("frmDatei : cmdDatei_Click"), [&] { return DATEI::Kopieren(quelle, ziel); });
    // The list is refreshed whether the copy worked or not, so it shows what is on disk.
    filDateiliste->auffrischen();
}

void frmDatei::dateiLoeschen()
{
    const QString F = filDateiliste->pfad();
    const QString N = txtDateiname->text();
    const QString pfad = PfadVerbinden(F, N);
    const QString kann = QStringLiteral("Die Datei  [ ") + N + QStringLiteral(" ]  kann ich nicht löschen !");
    // Only a plain name of a file in the shown folder: no pattern, no path, no folder.
    if (N.contains(QLatin1Char('*')) || !DATEIAUSWAHL::NameZulaessig(N) || !QFileInfo(pfad).isFile()) {
        SHELL::Meldung(0, 0, kann, 0, QStringLiteral("Dann eben nicht"));
        return;
    }
    const auto keine = [] { SHELL::Meldung(0, 0, QStringLiteral("Keine Datei gelöscht !"), 0, QStringLiteral("Aha")); };
    // Two separate confirmations are needed; any answer other than Ja at either one deletes
    // nothing.
    if (SHELL::Nachricht(1, QStringLiteral("Datei löschen"),
                         QStringLiteral("Ich lösche die Datei ") + kCrLf + QStringLiteral("[ ") + N + QStringLiteral(" ]  !"),
                         PW::Knopfsatz::JaNein, 1111)
        != PW::Antwortcode::Ja) {
        keine();
        return;
    }
    if (SHELL::Nachricht(1, QStringLiteral("Datei löschen"),
                         QStringLiteral("Soll ich die Datei ") + kCrLf + QStringLiteral("[ ") + N + QStringLiteral(" ]") + kCrLf
                             + QStringLiteral(" wirklich löschen ?"),
                         PW::Knopfsatz::JaNein, 1111)
        != PW::Antwortcode::Ja) {
        keine();
        return;
    }
    const bool ok = QFile::remove(pfad);
    // Refreshed before the result message, so the list is already up to date while the message
    // shows.
    filDateiliste->auffrischen();
    if (ok) SHELL::Meldung(0, 0, N + QStringLiteral(" gelöscht !"), 0, QStringLiteral("Aha"));
    else SHELL::Meldung(0, 0, kann, 0, QStringLiteral("Dann eben nicht"));
}

void frmDatei::kompaktesLayout()
{
    picDatei->hide();
    // The folder column moves to 5235 twips and takes the rest of the fixed width, 8365-5235 =
    // 3130 twips.
    TW::setzen(picList, 5235, 0, 8365 - 5235, TW::height(this));
    cmdLaufwerk[0]->resize(TW::px(300), cmdLaufwerk[0]->height());
    // All drive buttons are hidden and the drive list, resized below, takes their place.
    for (SSCommand* k : cmdLaufwerk) k->hide();
    TW::setzen(fraLaufwerk, 5295, TW::top(fraLaufwerk), 3015, TW::height(fraLaufwerk));
    fraDir->resize(fraLaufwerk->width(), fraDir->height());
    TW::bewegen(fraDir, 60, 0);
    for (QWidget* w : {static_cast<QWidget*>(lblDir), static_cast<QWidget*>(dirVerzeichnisliste),
                       static_cast<QWidget*>(lblAlleDateienAnzahl)})
        w->resize(TW::px(3015 - 180), w->height());
    // Keeps the free-space label 90 twips from the right edge of the narrowed drive frame.
    lblFree->move(fraLaufwerk->width() - lblFree->width() - TW::px(90), lblFree->y());
    drvList->resize(TW::px(2835), drvList->height());
    drvList->show();
    // The button column, cancel button included, is hidden; closing with Escape or the close box
    // still answers as a cancel through reject().
    picButtons->hide();
}

void frmDatei::texteditor()
{
    const QString N = txtDateiname->text();
    // The file the name box names: the clicked one, or the one of that name in the shown folder.
    QString datei;
    // DateiPfad is used while the box still names the clicked file, keeping its listed case;
    // otherwise the typed name is looked up in the shown folder.
    if (!N.isEmpty() && DATEIAUSWAHL::NameZulaessig(N))
        datei = DATEI::DateinameOhnePfad(DateiPfad) == N ? DateiPfad : PfadVerbinden(filDateiliste->pfad(), N);
    if (datei.isEmpty() || !QFileInfo(datei).isFile()) {
        SHELL::Systemmeldung(QStringLiteral("Keine Datei selektiert!"), QStringLiteral("Hinweis"));
        return;
    }
    if (!DATEI::TexteditorStarten(datei)) SHELL::Systemmeldung(QStringLiteral("Ich konnte keinen Texteditor starten."));
}

void frmDatei::ordnerAnlegen()
{
    const auto fehler = [] {
        SHELL::Meldung(0, 4, QStringLiteral("Ordnername OK ?"), 1, QStringLiteral("Ich sehe mal nach"));
    };
    // Asks until a name is free or the user gives up. An existing entry asks again, while any
    // other failure ends with a message.
    for (;;) {
        const QString O = SHELL::EingabeZeigen(3, QStringLiteral("Ordner anlegen !"),
                                               QStringLiteral("Wie soll der neue Ordner") + kCrLf
                                                   + QStringLiteral("( Verzeichnis )") + kCrLf + QStringLiteral("heißen ?"),
                                               QString(), 1111);
        if (O.isEmpty()) {
            SHELL::Meldung(1, 5, QStringLiteral("Ich konnte keinen Ordner anlegen"), 0, QStringLiteral("Ist das wahr ?!"));
            return;
        }
        // A new folder is made only directly in the shown folder.
        if (!DATEIAUSWAHL::NameZulaessig(O)) {
            fehler();
            return;
        }
        const QString P = dirVerzeichnisliste->pfad();
        if (!QDir::setCurrent(P)) {
            fehler();
            return;
        }
        const QString neu = PfadVerbinden(P, O);
        // QFileInfo::exists is false for a link whose target is gone, so isSymLink also catches a
        // dangling link of that name.
        if (QFileInfo::exists(neu) || QFileInfo(neu).isSymLink()) {
            SHELL::Meldung(0, 0, QStringLiteral("Ordner  '") + O + QStringLiteral("'  ist schon vorhanden, bitte neuen Namen wählen !"),
                           0, QStringLiteral("wird gemacht ..."));
            continue;
        }
        if (!QDir(P).mkdir(O)) {
            fehler();
            return;
        }
        // The folder list is refreshed so the new folder shows under the current one.
        dirVerzeichnisliste->auffrischen();
        SHELL::Meldung(0, 0, QStringLiteral("Neuer Ordner  '") + O + QStringLiteral("'  angelegt in  [ ") + nativ(P) + QStringLiteral(" ]"),
                       0, QStringLiteral("Sehr gut"));
        return;
    }
}

void frmDatei::ordnerLoeschen()
{
    const auto fehler = [] {
        SHELL::Meldung(0, 4, QStringLiteral("Ordnername OK ?"), 1, QStringLiteral("Ich sehe mal nach"));
    };
    // The folder deleted is the one shown in the folder list, not the highlighted one.
    const QString P = dirVerzeichnisliste->pfad();
    if (!QDir::setCurrent(P)) {
        fehler();
        return;
    }
    // Never a drive, the program folder, one of its own folders, or a folder that holds it.
    const QString p = QDir::cleanPath(P);
    // Protected are: a root, any drive's root, the program folder, any folder above it (tested by
    // the '/' prefix on canonical paths, so "/opt" protects "/opt/pw"), the file system root, and
    // each of the program's listed subfolders.
    bool geschuetzt = QDir(p).isRoot();
    for (const auto& lw : drvList->laufwerke()) geschuetzt = geschuetzt || QDir::cleanPath(lw.wurzel) == p;
    const QString prog = QDir::cleanPath(PW::shell().ProgrammPfad);
    if (!prog.isEmpty()) {
        const QString pk = QFileInfo(p).canonicalFilePath();
        const QString progK = QFileInfo(prog).canonicalFilePath();
        if (!progK.isEmpty() && (progK == pk || progK.startsWith(pk + QLatin1Char('/')) || pk == QLatin1String("/")))
            geschuetzt = true;
        for (const char* u : {"CONFIG", "WISSEN", "BITMAP", "SOUND", "REGEL", "PFIFF", "TEST"}) {
            const QString uk = QFileInfo(prog + QLatin1Char('/') + QLatin1String(u)).canonicalFilePath();
            if (!uk.isEmpty() && uk == pk) geschuetzt = true;
        }
    }
    if (geschuetzt) {
        fehler();
        return;
    }
    // Two separate confirmations, as for files; anything but Ja at either step leaves the folder
    // alone.
    if (SHELL::Nachricht(1, QStringLiteral("Ordner löschen"), QStringLiteral("Ich lösche den Ordner ") + nativ(P) + QStringLiteral(" !"),
                         PW::Knopfsatz::JaNein, 1111)
        != PW::Antwortcode::Ja) {
        SHELL::Meldung(0, 0, QStringLiteral("Keinen Ordner gelöscht !"), 0, QStringLiteral("Danke"));
        return;
    }
    if (SHELL::Nachricht(1, QStringLiteral("Ordner löschen"),
                         QStringLiteral("Soll ich den Ordner ") + nativ(P) + QStringLiteral(" wirklich löschen ?"),
                         PW::Knopfsatz::JaNein, 1111)
        != PW::Antwortcode::Ja) {
        SHELL::Meldung(0, 0, QStringLiteral("Keinen Ordner gelöscht !"), 0, QStringLiteral("In Ordnung"));
        return;
    }
    const QFileInfo fi(p);
    const QString eltern = fi.absolutePath();
    // The process's current folder was set to P above. It moves to the parent first because some
    // systems, Windows among them, refuse to remove a process's current folder.
    QDir::setCurrent(eltern);
    // rmdir removes an empty folder and nothing else; a folder with contents stays.
    if (fi.isSymLink() || !QDir(eltern).rmdir(fi.fileName())) {
        fehler();
        return;
    }
    // Drives are read again before the parent is shown, so the drive list stays current after the
    // removal.
    drvList->setzeLaufwerke(DATEI::Laufwerke());
    dirVerzeichnisliste->setzePfad(eltern);
    SHELL::Meldung(0, 0, QStringLiteral("Ich habe den Ordner") + kCrLf + QStringLiteral("' ") + nativ(P) + QStringLiteral(" '") + kCrLf
                       + QStringLiteral("gelöscht !"),
                   0, QStringLiteral("Na also"));
    dirVerzeichnisliste->auffrischen();
}

// ---- Preview and path test ------------------------------------------------------------------------

void frmDatei::cmdVorschau_Click()
{
    const auto fehler = [] {
        SHELL::Meldung(0, 0, QStringLiteral("Evtl. keine Datei ausgewählt !"), 1, QStringLiteral("Stimmt, mache ich sofort"));
    };
    // DateiPfad is set only by a file click, so typing a name alone does not give a file to
    // preview.
    const QString pfad = DateiPfad;
    if (pfad.isEmpty()) {
        fehler();
        return;
    }
    SHELL::Hilfezeile(QStringLiteral(" Ich lade ...  ") + pfad.right(12));
    // The size is the file system's; the counts are read only from a file no larger than a
    // form file can be, so a huge file neither stalls the dialog nor fills the memory.
    const QFileInfo info(pfad);
    QByteArray daten;
    // The file is read up to FORMULARDATEI::kMaxDateigroesse bytes. Every error except
    // FEHLER::KeinSpeicher ends with the message; with that one, the preview still goes on.
    const FEHLER::Fehler f = DATEI::GanzLesen(pfad, daten, FORMULARDATEI::kMaxDateigroesse);
    if (f && f.nummer != FEHLER::KeinSpeicher) {
        fehler();
        return;
    }
    // The size comes from the file system entry, not from the bytes read, so it is right even for
    // a file larger than the limit.
    const qint64 groesse = info.size();
    // The preview reads into values of its own: the open form's counts stay untouched.
    const auto& form = PW::form();
    // A copy of the open form's four values goes in, and the preview's counts come back as a
    // separate value, so PW::form() is not written here.
    const DATEIAUSWAHL::Vorschau vorher{form.FormularTyp, form.FragenGesamt, form.FragenProWissen, form.AnzahlWissen};
    const DATEIAUSWAHL::Vorschau v = DATEIAUSWAHL::VorschauLesen(daten, vorher);

    // The panel and grid are set back to their design heights each time, so a preview always
    // starts from the same geometry.
    pnlDatei->resize(pnlDatei->width(), TW::px(3120));
    grdDatei->resize(grdDatei->width(), TW::px(TW::height(pnlDatei) - 120));
    TW::bewegen(cmdDateiInfoEnde, TW::left(cmdDateiInfoEnde), TW::height(pnlDatei) - 465);

    grdDatei->clear();
    grdDatei->setColumnCount(2);
    grdDatei->setRowCount(9);
    // Row 0 holds the title and rows 1 and 5 are 15-twip spacers that separate the file data from
    // the counts.
    const int hoehen[9] = {315, 15, 240, 240, 240, 15, 240, 240, 240};
    for (int r = 0; r < 9; ++r) grdDatei->setRowHeight(r, TW::px(hoehen[r]));
    const QString zellen[9][2] = {
        {QString(), QStringLiteral(" V O R S C H A U")},
        {QString(), QString()},
        {QStringLiteral("Datei "), PFIFFW::TextKuerzen(filDateiliste->dateiname(), 20)},
        {QStringLiteral("Größe "), QString::number(groesse) + QStringLiteral(" Bytes")},
        {QStringLiteral("Datum "), DATEI::Dateidatum(pfad).left(10)},
        {QString(), QString()},
        {QStringLiteral("Fragen"), QString::number(v.gesamt)},
        {QStringLiteral("Wissensgebiete"), QString::number(v.wissen)},
        {QStringLiteral("Fragen"), QString::number(v.proWissen)},
    };
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 2; ++c) {
            auto* it = new QTableWidgetItem(zellen[r][c]);
            it->setTextAlignment((c == 0 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
            grdDatei->setItem(r, c, it);
        }
    // Each column fits its longest text (a shortened name of 20 characters among them). What
    // the design widths lack, the panel gains to its left; its right edge stays by the buttons.
    const int rand = 2 * (grdDatei->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grdDatei) + 1)
                   + (grdDatei->showGrid() ? 1 : 0);
    const int entwurf[2] = {TW::px(1215), TW::px(1395)};
    // Each column starts at its design width and only grows, so mehr below is never negative.
    int spalte[2] = {entwurf[0], entwurf[1]};
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 2; ++c)
            spalte[c] = std::max(spalte[c], grdDatei->fontMetrics().horizontalAdvance(zellen[r][c]) + rand);
    for (int c = 0; c < 2; ++c) grdDatei->setColumnWidth(c, spalte[c]);
    // The extra width moves the panel's left edge left and widens it by the same amount, keeping
    // the right edge at 6705 twips. For columns of 90 and 100 px against designs of 81 and 93,
    // mehr is 16.
    const int mehr = spalte[0] + spalte[1] - entwurf[0] - entwurf[1];
    pnlDatei->setGeometry(TW::px(4005) - mehr, pnlDatei->y(), TW::px(2700) + mehr, pnlDatei->height());
    grdDatei->resize(TW::px(2640) + mehr, grdDatei->height());
    cmdDateiInfoEnde->move(TW::px(2190) + mehr, cmdDateiInfoEnde->y());
    pnlDatei->show();
    pnlDatei->raise();
    // Disabled until the next file click, so the same file is not previewed twice in a row.
    cmdVorschau->setEnabled(false);
}

void frmDatei::cmdDateiInfoEnde_Click()
{
    // Only the panel is hidden; the folder frame it covered is set visible again.
    fraDir->setVisible(true);
    pnlDatei->hide();
}

void frmDatei::cmdPfadZerlegen_Click()
{
    // The path that the last file click or answer left in the shared state is split and shown,
    // followed by its date, as two separate messages.
    const QString d = PW::datei().Dateiname;
    SHELL::Systemmeldung(DATEI::PfadZerlegen(d));
    SHELL::Systemmeldung(DATEI::Dateidatum(d));
}
