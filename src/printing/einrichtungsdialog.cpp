#include "printing/einrichtungsdialog.h"
#include "printing/druckintern.h"
#include <QAbstractFileIconProvider>
#include <QAbstractButton>
#include <QApplication>
#include <QChildEvent>
#include <QComboBox>
#include <QCompleter>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileSystemModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrintEngine>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimeEdit>
#include <cmath>
#include <cstring>
#if __has_include(<cups/ppd.h>)
#include <cups/ppd.h>
#endif

namespace DRUCK {

namespace {

QtAnnahmen& annahmen()
{
    static QtAnnahmen a;
    return a;
}

// A control of Qt's dialog by its name and its exact kind; a warning where there is none.
template <class T>
T* steuerelement(const QObject& in, const char* name)
{
    // An empty name stands for any control of that kind.
    auto* w = in.findChild<T*>(*name ? QString::fromLatin1(name) : QString());
    if (!w) qWarning("%s Qt's dialog has no %s \"%s\"", kFehltWarnung, T::staticMetaObject.className(), name);
    return w;
}

// The value a list of Qt's dialog holds for its entry, where it is of the kind expected; a
// warning where it is of another.
template <class T>
std::optional<T> eintrag(const QComboBox& liste, int i)
{
    const QVariant v = liste.itemData(i);
    if (v.metaType() == QMetaType::fromType<T>()) return v.value<T>();
    qWarning("%s the list \"%s\" of Qt's dialog holds %s, not %s", kFehltWarnung, qPrintable(liste.objectName()),
             v.metaType().name(), QMetaType::fromType<T>().name());
    return std::nullopt;
}

// Tells files apart by what the file system says of them, never by reading them. Qt's own
// provider guesses a file's type from its first bytes, and a file whose reading never ends
// (one below /proc, a file another program holds) would freeze the window that lists it.
class ArtOhneLesen : public QAbstractFileIconProvider {
public:
    using QAbstractFileIconProvider::icon;
    QIcon icon(const QFileInfo&) const override { return {}; }
    QString type(const QFileInfo& info) const override
    {
        return info.isDir() ? QStringLiteral("Ordner") : QStringLiteral("Datei");
    }
};

// The job options of a queue, as pairs of a print service option's name and its value, under
// the print engine key that Qt's print dialog keeps them under; its public header does not
// name the key.
QPrintEngine::PrintEnginePropertyKey auftragsoptionen()
{
    return QPrintEngine::PrintEnginePropertyKey(annahmen().auftragsoptionen);
}

// The job options Qt's printer `p` holds; a warning where the key holds none (where Qt prints
// through the print service's library, whose print engine keeps them).
QStringList auftragsoptionenLesen(QPrinter& p)
{
    const QVariant v = p.printEngine()->property(auftragsoptionen());
    if (v.metaType() == QMetaType::fromType<QStringList>()) return v.toStringList();
#if defined(PW_MIT_CUPS)
    qWarning("%s Qt's print engine keeps no job options under the key 0x%x", kFehltWarnung, annahmen().auftragsoptionen);
#endif
    return {};
}

// The job options on the page of printer properties, with its controls: a list's entries
// carry the number of the value they stand for in `werte`, a number of the kind `art` (see
// QtAnnahmen); the others hold a number or a text.
struct Optionsfeld {
    enum Art { Liste, Zahl, Text };
    QString option;
    const char* steuer;
    Art art;
    int teil;   // the part of a value "start,end" the control shows; -1 the whole value
    QStringList werte;
    const char* QtAnnahmen::*eintragsart = nullptr;
};

// The number of a list's entry `i`, where it is of the kind `art`; a warning where not.
std::optional<int> eintragsnummer(const QComboBox& liste, int i, const char* art)
{
    const QVariant v = liste.itemData(i);
    const QMetaType typ = v.metaType();
    if (qstrcmp(typ.name(), art) == 0 && (typ.flags() & QMetaType::IsEnumeration) && typ.sizeOf() == sizeof(int)) {
        int n = 0;
        std::memcpy(&n, v.constData(), sizeof n);
        return n;
    }
    qWarning("%s the list \"%s\" of Qt's dialog holds %s, not %s", kFehltWarnung, qPrintable(liste.objectName()),
             typ.isValid() ? typ.name() : "nothing", art);
    return std::nullopt;
}

// The entry of the list that stands for the value number `nummer`; -1 where none does.
int eintragMitNummer(const QComboBox& liste, int nummer, const char* art)
{
    for (int i = 0; i < liste.count(); ++i) {
        const std::optional<int> n = eintragsnummer(liste, i, art);
        if (!n) return -1;
        if (*n == nummer) return i;
    }
    return -1;
}

const QList<Optionsfeld>& optionsfelder()
{
    static const QStringList banner{QStringLiteral("none"), QStringLiteral("standard"), QStringLiteral("unclassified"),
                                    QStringLiteral("confidential"), QStringLiteral("classified"), QStringLiteral("secret"),
                                    QStringLiteral("topsecret")};
    static const QList<Optionsfeld> felder{
        {QStringLiteral("job-hold-until"), "jobHoldComboBox", Optionsfeld::Liste, -1,
         {QString(), QStringLiteral("indefinite"), QStringLiteral("day-time"), QStringLiteral("night"),
          QStringLiteral("second-shift"), QStringLiteral("third-shift"), QStringLiteral("weekend")},
         &QtAnnahmen::haltenArt},
        {QStringLiteral("job-sheets"), "startBannerPageCombo", Optionsfeld::Liste, 0, banner, &QtAnnahmen::bannerArt},
        {QStringLiteral("job-sheets"), "endBannerPageCombo", Optionsfeld::Liste, 1, banner, &QtAnnahmen::bannerArt},
        {QStringLiteral("number-up"), "pagesPerSheetCombo", Optionsfeld::Liste, -1,
         {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("4"), QStringLiteral("6"), QStringLiteral("9"),
          QStringLiteral("16")},
         &QtAnnahmen::seitenProBlattArt},
        {QStringLiteral("number-up-layout"), "pagesPerSheetLayoutCombo", Optionsfeld::Liste, -1,
         {QStringLiteral("lrtb"), QStringLiteral("lrbt"), QStringLiteral("rltb"), QStringLiteral("rlbt"),
          QStringLiteral("btlr"), QStringLiteral("btrl"), QStringLiteral("tblr"), QStringLiteral("tbrl")},
         &QtAnnahmen::anordnungArt},
        {QStringLiteral("job-priority"), "jobPrioritySpinBox", Optionsfeld::Zahl, -1, {}},
        {QStringLiteral("job-billing"), "jobBillingLineEdit", Optionsfeld::Text, -1, {}},
    };
    return felder;
}

// The value of a job option in a list of pairs; nullopt when the list does not name it.
std::optional<QString> optionswert(const QStringList& optionen, const QString& option)
{
    for (qsizetype i = 0; i + 1 < optionen.size(); i += 2)
        if (optionen[i] == option) return optionen[i + 1];
    return std::nullopt;
}

// Shows the job options `optionen` on the page of printer properties.
void optionenZeigen(QWidget& seite, const QStringList& optionen)
{
    for (const Optionsfeld& f : optionsfelder()) {
        const std::optional<QString> wert = optionswert(optionen, f.option);
        if (!wert) continue;
        const QString teil = f.teil < 0 ? *wert : wert->section(QLatin1Char(','), f.teil, f.teil);
        if (f.art == Optionsfeld::Zahl) {
            if (auto* zahl = steuerelement<QSpinBox>(seite, f.steuer)) zahl->setValue(teil.toInt());
            continue;
        }
        if (f.art == Optionsfeld::Text) {
            if (auto* text = steuerelement<QLineEdit>(seite, f.steuer)) text->setText(teil);
            continue;
        }
        auto* auswahl = steuerelement<QComboBox>(seite, f.steuer);
        if (!auswahl) continue;
        const char* art = annahmen().*f.eintragsart;
        if (const qsizetype n = f.werte.indexOf(teil); n >= 0) {
            if (const int i = eintragMitNummer(*auswahl, int(n), art); i >= 0) auswahl->setCurrentIndex(i);
        } else if (f.option == QLatin1String("job-hold-until")) {
            // A time of day: the entry after the named times, with the time, which the page
            // writes in universal time and shows in local time.
            const QTime utc = QTime::fromString(teil, QStringLiteral("HH:mm"));
            if (!utc.isValid()) continue;
            auto* zeit = steuerelement<QTimeEdit>(seite, "jobHoldTimeEdit");
            const int i = eintragMitNummer(*auswahl, int(f.werte.size()), art);
            if (!zeit || i < 0) continue;
            auswahl->setCurrentIndex(i);
            zeit->setTime(QDateTime(QDate::currentDate(), utc, Qt::UTC).toLocalTime().time());
        }
    }
}

// The page's controls of the paper: its size, orientation and margins.
struct Papierfelder {
    QComboBox* groessen = nullptr;
    QComboBox* einheiten = nullptr;
    QRadioButton* hochkant = nullptr;
    QRadioButton* quer = nullptr;
    QRadioButton* querUmgekehrt = nullptr;
    QDoubleSpinBox* breite = nullptr;
    QDoubleSpinBox* hoehe = nullptr;
    QDoubleSpinBox* links = nullptr;
    QDoubleSpinBox* oben = nullptr;
    QDoubleSpinBox* rechts = nullptr;
    QDoubleSpinBox* unten = nullptr;

    explicit Papierfelder(const QWidget& seite)
        : groessen(steuerelement<QComboBox>(seite, "pageSizeCombo")),
          einheiten(steuerelement<QComboBox>(seite, "unitCombo")),
          hochkant(steuerelement<QRadioButton>(seite, "portrait")),
          quer(steuerelement<QRadioButton>(seite, "landscape")),
          querUmgekehrt(steuerelement<QRadioButton>(seite, "reverseLandscape")),
          breite(steuerelement<QDoubleSpinBox>(seite, "pageWidth")),
          hoehe(steuerelement<QDoubleSpinBox>(seite, "pageHeight")),
          links(steuerelement<QDoubleSpinBox>(seite, "leftMargin")),
          oben(steuerelement<QDoubleSpinBox>(seite, "topMargin")),
          rechts(steuerelement<QDoubleSpinBox>(seite, "rightMargin")),
          unten(steuerelement<QDoubleSpinBox>(seite, "bottomMargin"))
    {
    }
    bool ganz() const
    {
        return groessen && einheiten && hochkant && quer && querUmgekehrt && breite && hoehe && links && oben && rechts
            && unten;
    }
    std::optional<QPageLayout::Unit> einheit() const
    {
        return einheiten && einheiten->currentIndex() >= 0 ? eintrag<QPageLayout::Unit>(*einheiten, einheiten->currentIndex())
                                                          : std::nullopt;
    }
};

// Shows `papier` on the page of printer properties: orientation, size, margins, through the
// page's own controls, so that the page takes them as if chosen there.
void papierZeigen(QWidget& seite, const QPageLayout& papier)
{
    const Papierfelder f(seite);
    const std::optional<QPageLayout::Unit> einheit = f.einheit();
    if (!f.ganz() || !einheit) return;
    QRadioButton* richtung = papier.orientation() == QPageLayout::Landscape ? f.quer : f.hochkant;
    if (!richtung->isChecked()) richtung->click();
    const auto setze = [](QDoubleSpinBox* feld, double wert) {
        if (std::abs(feld->value() - wert) >= 0.5 * std::pow(10.0, -feld->decimals())) feld->setValue(wert);
    };

    // The sizes the queue offers carry their size; a size of one's own is the entry without.
    int gleich = -1, eigene = -1;
    for (int i = 0; i < f.groessen->count() && gleich < 0; ++i) {
        if (!f.groessen->itemData(i).isValid()) {
            eigene = i;
        } else if (const std::optional<QPageSize> g = eintrag<QPageSize>(*f.groessen, i); g && *g == papier.pageSize()) {
            gleich = i;
        }
    }
    for (int i = 0; i < f.groessen->count() && gleich < 0; ++i) {
        const std::optional<QPageSize> g = f.groessen->itemData(i).isValid() ? eintrag<QPageSize>(*f.groessen, i) : std::nullopt;
        if (g && g->isEquivalentTo(papier.pageSize())) gleich = i;
    }
    if (gleich >= 0) {
        f.groessen->setCurrentIndex(gleich);
    } else if (eigene >= 0) {
        f.groessen->setCurrentIndex(eigene);
        const QRectF blatt = papier.fullRect(*einheit);
        setze(f.breite, blatt.width());
        setze(f.hoehe, blatt.height());
    }

    const QMarginsF raender = papier.margins(*einheit);
    setze(f.links, raender.left());
    setze(f.oben, raender.top());
    setze(f.rechts, raender.right());
    setze(f.unten, raender.bottom());
}

// The paper the page of printer properties holds, as its controls show it: Qt's dialog writes
// it onto its printer only where the printer's driver file lets the printer take exactly that
// (and silently keeps the driver's own paper where it does not).
std::optional<QPageLayout> papierLesen(const QWidget& seite)
{
    const Papierfelder f(seite);
    const std::optional<QPageLayout::Unit> einheit = f.einheit();
    if (!f.ganz() || !einheit || f.groessen->currentIndex() < 0) return std::nullopt;
    const bool quer = f.quer->isChecked() || f.querUmgekehrt->isChecked();
    std::optional<QPageSize> groesse;
    if (f.groessen->currentData().isValid()) {
        groesse = eintrag<QPageSize>(*f.groessen, f.groessen->currentIndex());
    } else {
        // A size of one's own, as the sheet lies.
        QSizeF blatt(f.breite->value(), f.hoehe->value());
        if (quer) blatt.transpose();
        groesse = QPageSize(blatt, QPageSize::Unit(int(*einheit)), QString(), QPageSize::FuzzyMatch);
    }
    if (!groesse || !groesse->isValid()) return std::nullopt;
    return QPageLayout(*groesse, quer ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(f.links->value(), f.oben->value(), f.rechts->value(), f.unten->value()), *einheit);
}

// Shows the driver's options of `optionen` on the page of printer properties, whose tab of
// driver options shows each as the print service marks it. An option that the list does
// not name stands at the driver's default: the page writes only the others.
void treiberoptionenZeigen(QWidget& seite, const QStringList& optionen)
{
#if __has_include(<cups/ppd.h>)
    const char* eigenschaft = annahmen().treiberoption;
    QWidget* reiter = steuerelement<QWidget>(seite, "cupsPropertiesPage");
    if (!reiter) return;
    // Every list on the tab stands for one of the driver's options and carries it; its
    // entries carry the number of their choice there.
    for (QComboBox* auswahl : reiter->findChildren<QComboBox*>()) {
        const QVariant v = auswahl->property(eigenschaft);
        if (v.metaType() != QMetaType::fromType<const ppd_option_t*>()) {
            qWarning("%s a list of driver options of Qt's dialog carries %s as \"%s\", not a driver's option",
                     kFehltWarnung, v.isValid() ? v.metaType().name() : "nothing", eigenschaft);
            continue;
        }
        const ppd_option_t* option = v.value<const ppd_option_t*>();
        if (!option) continue;
        const QString wert =
            optionswert(optionen, QString::fromLatin1(option->keyword)).value_or(QString::fromLatin1(option->defchoice));
        for (int i = 0; i < auswahl->count(); ++i) {
            const std::optional<int> wahl = eintrag<int>(*auswahl, i);
            if (!wahl) break;
            if (*wahl >= 0 && *wahl < option->num_choices && QString::fromLatin1(option->choices[*wahl].choice) == wert) {
                auswahl->setCurrentIndex(i);
                break;
            }
        }
    }
#else
    Q_UNUSED(seite);
    Q_UNUSED(optionen);
#endif
}

// Writes the printer `wahl` onto Qt's printer `p`: false where the queue is not among the
// print service's (any more).
bool schreiben(QPrinter& p, const Druckwahl& wahl)
{
    if (wahl.datei()) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(wahl.pdfDatei);
    } else {
        p.setPrinterName(wahl.warteschlange);
        if (p.outputFormat() != QPrinter::NativeFormat || p.printerName() != wahl.warteschlange) return false;
        p.printEngine()->setProperty(auftragsoptionen(), wahl.optionen);
#if defined(PW_MIT_CUPS)
        if (auftragsoptionenLesen(p) != wahl.optionen)
            qWarning("%s Qt's print engine does not take job options under the key 0x%x", kFehltWarnung,
                     annahmen().auftragsoptionen);
#endif
    }
    // Qt's printer may refuse a paper its driver file does not allow with these margins;
    // the page of properties is shown the paper itself.
    p.setPageLayout(wahl.seite);
    p.setColorMode(wahl.farbe);
    if (wahl.beidseitig) p.setDuplex(*wahl.beidseitig);
    return true;
}

constexpr const char* kAngenommen = "pfiffwerkAngenommen";
constexpr const char* kBeobachtet = "pfiffwerkBeobachtet";

} // namespace

Einrichtungsdialog::Einrichtungsdialog(const std::optional<Druckwahl>& inKraft, QWidget* eltern,
                                       std::function<bool(const QString&)> vorFrage)
    : m_drucker(std::make_unique<QPrinter>(QPrinter::HighResolution)), m_vorFrage(std::move(vorFrage))
{
    const bool da = inKraft && schreiben(*m_drucker, *inKraft);
    m_dialog = std::make_unique<QPrintDialog>(m_drucker.get(), eltern);
    // Building the dialog puts a queue on the printer it is given (the default queue where
    // the printer names none, as a PDF file does not); showing it selects the entry that the
    // printer then carries. So the printer in force is put back in between.
    if (da) {
        schreiben(*m_drucker, *inKraft);
        m_inKraft = inKraft;
    }
    EinrichtungVorbereiten(*m_dialog);
    if (const auto* datei = steuerelement<QLineEdit>(*m_dialog, "filename")) m_vorgeschlagen = datei->text();
    m_eigenschaftenKnopf = steuerelement<QPushButton>(*m_dialog, "properties");
    if (m_eigenschaftenKnopf) m_eigenschaftenKnopf->installEventFilter(this);
    m_dialog->installEventFilter(this);
    auswahlUmleiten();
    if (inKraft && !inKraft->datei() && m_liste && m_liste->findText(inKraft->warteschlange) < 0)
        m_fehlt = inKraft->warteschlange;
}

void Einrichtungsdialog::auswahlUmleiten()
{
    // Qt's dialog asks the print service for the queue chosen in its list, on the window's
    // thread and without a bound: each choice comes here first.
    m_liste = steuerelement<QComboBox>(*m_dialog, "printers");
    const QtAnnahmen& a = annahmen();
    for (QWidget* w : m_dialog->findChildren<QWidget*>())
        if (qstrcmp(w->metaObject()->className(), a.auswahlKlasse) == 0) m_auswahl = w;
    if (!m_liste) return;
    if (!m_auswahl) {
        qWarning("%s Qt's dialog has no %s", kFehltWarnung, a.auswahlKlasse);
        return;
    }
    const QByteArray methode = a.auswahlMethode + QByteArrayLiteral("(int)");
    if (m_auswahl->metaObject()->indexOfMethod(methode.constData()) < 0
        || !QObject::disconnect(m_liste, SIGNAL(currentIndexChanged(int)), m_auswahl,
                                (QByteArray::number(QSLOT_CODE) + methode).constData())) {
        qWarning("%s Qt's dialog does not take the choice of its list \"printers\" through %s", kFehltWarnung,
                 methode.constData());
        return;
    }
    m_eintrag = m_liste->currentIndex();
    connect(m_liste, &QComboBox::currentIndexChanged, this, &Einrichtungsdialog::eintragGewaehlt);
}

void Einrichtungsdialog::eintragGewaehlt(int i)
{
    if (!m_liste || !m_auswahl || i < 0 || i == m_eintrag) return;
    // The dialog offers a PDF file, as its last entry, which asks no print service.
    const bool datei = i == m_liste->count() - 1;
    if (datei && m_liste->itemText(i) != QCoreApplication::translate("QPrintDialog", "Print to File (PDF)"))
        qWarning("%s the last entry of the list \"printers\" of Qt's dialog is \"%s\", not its PDF file", kFehltWarnung,
                 qPrintable(m_liste->itemText(i)));
    if (!datei) {
        const QString warteschlange = m_liste->itemText(i);
        bool gefragt = !m_fragt;
        if (gefragt) {
            m_fragt = true;
            gefragt = !m_vorFrage || m_vorFrage(warteschlange);
            m_fragt = false;
        }
        if (!gefragt || !m_liste) {
            // It stays on the queue it showed before, which Qt's dialog still holds.
            if (m_liste) {
                const QSignalBlocker still(m_liste);
                m_liste->setCurrentIndex(m_eintrag);
            }
            return;
        }
    }
    if (!m_auswahl) return;
    m_eintrag = i;
    if (m_liste->currentIndex() != i) {
        const QSignalBlocker still(m_liste);
        m_liste->setCurrentIndex(i);
    }
    if (!QMetaObject::invokeMethod(m_auswahl, annahmen().auswahlMethode, Qt::DirectConnection, Q_ARG(int, i)))
        qWarning("%s Qt's dialog did not take the entry %d of its list \"printers\"", kFehltWarnung, i);
}

Einrichtungsdialog::~Einrichtungsdialog()
{
    // The dialog's controls pass their last events to this filter as they go: the dialog goes
    // first, while all of this is still there.
    m_dialog.reset();
}

bool Einrichtungsdialog::zeigen() { return m_dialog->exec() == QDialog::Accepted; }

Druckwahl Einrichtungsdialog::wahl() const
{
    Druckwahl w;
    if (m_drucker->outputFormat() == QPrinter::PdfFormat) {
        w.pdfDatei = m_drucker->outputFileName();
    } else {
        w.warteschlange = m_drucker->printerName();
        w.optionen = auftragsoptionenLesen(*m_drucker);
    }
    w.farbe = m_drucker->colorMode();
    w.beidseitig = m_drucker->duplex();
    // An OK writes what the page of properties holds onto the printer, even where the page
    // was never opened: the queue's own paper and options. For the queue in force, what the
    // user did not accept there stays.
    const QDialog* seite = eigenschaften();
    // Qt's dialog makes the page at its OK where it was not opened.
    if (!seite)
        qWarning("%s Qt's dialog has no page of printer properties (%s)", kFehltWarnung, annahmen().eigenschaftenKlasse);
    const bool angenommen = seite && seite->property(kAngenommen).toBool();
    const std::optional<QPageLayout> papier = angenommen ? papierLesen(*seite) : std::nullopt;
    if (papier) {
        w.seite = *papier;
    } else if (aufInKraft()) {
        w.seite = m_inKraft->seite;
        w.farbe = m_inKraft->farbe;
        w.optionen = m_inKraft->optionen;
    } else {
        w.seite = m_drucker->pageLayout();
    }
    return w;
}

bool Einrichtungsdialog::aufInKraft() const
{
    return m_inKraft && !m_inKraft->datei() && m_drucker->outputFormat() == QPrinter::NativeFormat
        && m_drucker->printerName() == m_inKraft->warteschlange;
}

QString Einrichtungsdialog::gezeigteWarteschlange() const
{
    // The list's entry reaches the dialog's printer only at OK; the file box takes a name
    // only where the entry is a PDF file.
    const auto* liste = steuerelement<QComboBox>(*m_dialog, "printers");
    const auto* datei = steuerelement<QLineEdit>(*m_dialog, "filename");
    return liste && datei && !datei->isEnabled() ? liste->currentText() : QString();
}

QDialog* Einrichtungsdialog::eigenschaften() const
{
    // The page is made when it is first opened (or at OK), and anew for another printer.
    for (QDialog* seite : m_dialog->findChildren<QDialog*>(Qt::FindDirectChildrenOnly))
        if (qstrcmp(seite->metaObject()->className(), annahmen().eigenschaftenKlasse) == 0) return seite;
    return nullptr;
}

bool Einrichtungsdialog::eventFilter(QObject* o, QEvent* e)
{
    if (!m_dialog) return false;
    if (o == m_eigenschaftenKnopf) {
        // The page is asked for: by the mouse, the space bar or the button's shortcut. It opens
        // once the print service answered what the page will ask it.
        bool gefragt = false;
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            gefragt = static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton;
            break;
        case QEvent::KeyPress: {
            const auto* taste = static_cast<QKeyEvent*>(e);
            gefragt = !taste->isAutoRepeat() && (taste->key() == Qt::Key_Space || taste->key() == Qt::Key_Select);
            break;
        }
        case QEvent::Shortcut: gefragt = true; break;
        default: break;
        }
        if (gefragt) {
            QMetaObject::invokeMethod(this, [this] { eigenschaftenOeffnen(); }, Qt::QueuedConnection);
            return true;
        }
        return false;
    }
    if (o == m_dialog.get() && e->type() == QEvent::ChildAdded) {
        if (QObject* kind = static_cast<QChildEvent*>(e)->child(); kind->isWidgetType()) kind->installEventFilter(this);
    } else if (o != m_dialog.get() && e->type() == QEvent::Show && o == eigenschaften()) {
        seiteGezeigt(*static_cast<QDialog*>(o));
    }
    return false;
}

void Einrichtungsdialog::eigenschaftenOeffnen()
{
    const auto knopf = [this] { return qobject_cast<QAbstractButton*>(m_eigenschaftenKnopf.data()); };
    if (m_fragt || !knopf() || !knopf()->isEnabled()) return;
    // A PDF file asks no print service.
    const QString warteschlange = gezeigteWarteschlange();
    m_fragt = true;
    const bool offen = warteschlange.isEmpty() || !m_vorFrage || m_vorFrage(warteschlange);
    m_fragt = false;
    if (offen && knopf()) knopf()->click();
}

void Einrichtungsdialog::seiteGezeigt(QDialog& seite)
{
    if (!seite.property(kBeobachtet).toBool()) {
        seite.setProperty(kBeobachtet, true);
        QDialog* s = &seite;
        connect(s, &QDialog::accepted, s, [s] { s->setProperty(kAngenommen, true); });
        // What the page needs of its controls, looked for once, so that a missing one is told.
        (void)Papierfelder(seite).einheit();
    }
    // Shown anew after a cancel too: the page then went back to the queue's defaults.
    if (!seite.property(kAngenommen).toBool() && m_inKraft && !m_inKraft->datei()
        && gezeigteWarteschlange() == m_inKraft->warteschlange) {
        papierZeigen(seite, m_inKraft->seite);
        optionenZeigen(seite, m_inKraft->optionen);
        treiberoptionenZeigen(seite, m_inKraft->optionen);
    }
}

const QtAnnahmen& qtAnnahmen() { return annahmen(); }

void setzeQtAnnahmen(const QtAnnahmen& a) { annahmen() = a; }

void EinrichtungVorbereiten(QPrintDialog& d)
{
    d.setWindowTitle(QStringLiteral("Drucker einrichten"));
    d.setOption(QAbstractPrintDialog::PrintToFile, true);
    d.setOption(QAbstractPrintDialog::PrintSelection, false);
    d.setOption(QAbstractPrintDialog::PrintPageRange, false);
    d.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    d.setOption(QAbstractPrintDialog::PrintCollateCopies, false);
    if (auto* box = steuerelement<QDialogButtonBox>(d, "")) {
        if (auto* ok = box->button(QDialogButtonBox::Ok)) ok->setText(QStringLiteral("OK"));
        else qWarning("%s Qt's dialog has no OK button", kFehltWarnung);
    }
    // Every print is one page, once: the dialog's copies and page range would be ignored, so
    // they are not offered. They share one page of the dialog's options.
    auto* reiter = steuerelement<QTabWidget>(d, "tabs");
    QWidget* seite = steuerelement<QWidget>(d, "copiesTab");
    if (reiter && seite) {
        const int i = reiter->indexOf(seite);
        if (i >= 0) reiter->removeTab(i);
        else qWarning("%s the page \"copiesTab\" of Qt's dialog is no tab of \"tabs\"", kFehltWarnung);
    }
    for (const char* name : {"copiesTab", "gbPrintRange", "copies", "collate", "reverse"}) {
        if (QWidget* w = steuerelement<QWidget>(d, name)) w->hide();
    }
    // The output file box completes folder and file names from a list that knows files by
    // name and kind only: typing a path never opens a file.
    if (auto* box = steuerelement<QLineEdit>(d, "filename")) {
        static ArtOhneLesen art;
        QPointer<QAbstractItemModel> altesModell = box->completer() ? box->completer()->model() : nullptr;
        auto* modell = new QFileSystemModel(box);
        modell->setIconProvider(&art);
        modell->setRootPath(QDir::homePath());
        // The box lets go of its former completer itself.
        box->setCompleter(new QCompleter(modell, box));
        if (altesModell && altesModell->parent() == box) delete altesModell;
    }
}

} // namespace DRUCK
