/*
 * Builds the file dialog's drive, folder and file lists. It holds the helpers that find drives
 * (with a test override) and read folders, and the widgets LaufwerkListe, OrdnerListe and
 * DateiListe that show them. OrdnerListe shows the ancestors first, then the subfolders, and keeps
 * one path per row. DateiListe reads a folder once into m_alle and filters it by pattern in
 * memory. LaufwerkVon maps a path back to the drive whose root is the longest match. Refills block
 * signals, so changes made by the code do not look like user choices.
 */
#include "files/dateilisten.h"
#include "core/pfadfunktionen.h"
#include "core/dateiauswahl.h"
#include <QDir>
#include <QDirIterator>
#include <algorithm>
#include <vector>
#include <QFileInfo>
#include <QKeyEvent>
#include <QStorageInfo>
#include <QStyle>

namespace DATEI {

namespace {
// When this list is not empty, Laufwerke returns it instead of asking the system.
QList<Laufwerk> g_testLaufwerke;
// Counts each folder read in DateienIn; calls with an empty name are not counted.
int g_lesungen = 0;

QString mitTrenner(QString p)
{
    // Roots are compared by prefix, so each carries a trailing slash; without it, /home would also
    // be a prefix of /homework.
    if (!p.endsWith(QLatin1Char('/'))) p += QLatin1Char('/');
    return p;
}

// Every folder from the root down to p itself.
QStringList vorfahren(const QString& p)
{
    // The root comes first, then each deeper folder joined on by DATEIAUSWAHL::PfadVerbinden; a
    // path with neither a leading slash nor a drive letter yields only itself.
    const QString c = QDir::cleanPath(p);
    QStringList r;
    QString wurzel;
    QString rest;
    if (c.startsWith(QLatin1Char('/'))) {
        wurzel = QStringLiteral("/");
        rest = c.mid(1);
    } else if (c.size() >= 2 && c.at(1) == QLatin1Char(':')) {
        wurzel = c.left(2) + QLatin1Char('/');
        // mid(3) skips the letter, the colon and the separator of "C:/".
        rest = c.mid(3);
    } else {
        wurzel = c;
    }
    r << wurzel;
    QString akt = wurzel;
    for (const QString& teil : rest.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        akt = DATEIAUSWAHL::PfadVerbinden(akt, teil);
        r << akt;
    }
    return r;
}
} // namespace

// ---- Drives -------------------------------------------------------------------------------------

QList<Laufwerk> Laufwerke()
{
    if (!g_testLaufwerke.isEmpty()) return g_testLaufwerke;
    QList<Laufwerk> l;
#ifdef Q_OS_WIN
    for (const QFileInfo& fi : QDir::drives()) {
        const QString w = mitTrenner(fi.absoluteFilePath());
        QStorageInfo s(w);
        const QString buchstabe = w.left(1);
        QString eintrag = buchstabe.toLower() + QLatin1Char(':');
        // The volume name is added only for a ready drive that has one, as in "c: [NAME]".
        if (s.isValid() && s.isReady() && !s.name().isEmpty()) eintrag += QStringLiteral(" [") + s.name() + QLatin1Char(']');
        l << Laufwerk{w, buchstabe.toUpper(), eintrag};
    }
#else
    const QString heim = QDir::cleanPath(QDir::homePath());
    l << Laufwerk{QStringLiteral("/"), QStringLiteral("/"), QStringLiteral("/")};
    // Home is listed only when it is not the root, so "/" never appears twice.
    if (heim != QLatin1String("/"))
        l << Laufwerk{mitTrenner(heim), QStringLiteral("~"), QStringLiteral("~  ") + heim};
    QList<Laufwerk> medien;
    for (const QStorageInfo& s : QStorageInfo::mountedVolumes()) {
        if (!s.isValid() || !s.isReady()) continue;
        const QString w = QDir::cleanPath(s.rootPath());
        // Root and home are already listed above; LaufwerkZulassen decides which other mounts to
        // show, by path and file system type.
        if (w == QLatin1String("/") || w == heim) continue;
        if (!DATEIAUSWAHL::LaufwerkZulassen(w, s.fileSystemType())) continue;
        const QString kurz = DATEIAUSWAHL::LaufwerkKurzname(w, heim);
        medien << Laufwerk{mitTrenner(w), kurz, kurz + QStringLiteral("  ") + w};
    }
    // Media are sorted by root path, so their order does not follow the order in which the system
    // reports them.
    std::sort(medien.begin(), medien.end(),
              [](const Laufwerk& a, const Laufwerk& b) { return a.wurzel < b.wurzel; });
    l << medien;
#endif
    return l;
}

void setzeLaufwerkeFuerTests(const QList<Laufwerk>& l) { g_testLaufwerke = l; }

QStringList DateienIn(const QString& ordner)
{
    if (ordner.isEmpty()) return {};
    ++g_lesungen;
    // QDir sorts through a file information record per entry; names alone sort faster.
    // Names equal but for case (on a file system that tells them apart) come in a fixed
    // order, capitals first, where QDir leaves their order to chance.
    struct Eintrag {
        QString name, klein;
    };
    std::vector<Eintrag> e;
    QDirIterator it(ordner, QDir::Files | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        it.next();
        const QString n = it.fileName();
        // The lower-case key is computed once per name, not in every comparison.
        e.push_back({n, n.toLower()});
    }
    std::sort(e.begin(), e.end(), [](const Eintrag& a, const Eintrag& b) {
        // Names are compared without case first, then with it, so "Abc" comes before "abc", since
        // capitals are the lower code units.
        return a.klein != b.klein ? a.klein < b.klein : a.name < b.name;
    });
    QStringList namen;
    namen.reserve(qsizetype(e.size()));
    for (const Eintrag& x : e) namen << x.name;
    return namen;
}

int Ordnerlesungen() { return g_lesungen; }

QStringList OrdnerIn(const QString& ordner)
{
    if (ordner.isEmpty()) return {};
    // QDir lists every link whose target exists among the folders, whatever the target is;
    // QFileInfo::isDir follows the link and is true only where a folder is at its end.
    QStringList namen;
    const QFileInfoList l = QDir(ordner).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot,
                                                       QDir::Name | QDir::IgnoreCase | QDir::LocaleAware);
    for (const QFileInfo& fi : l)
        if (fi.isDir()) namen << fi.fileName();
    return namen;
}

int LaufwerkVon(const QList<Laufwerk>& l, const QString& pfad)
{
    const QString p = mitTrenner(QDir::cleanPath(pfad));
    int best = -1;
    for (int i = 0; i < l.size(); ++i) {
#ifdef Q_OS_WIN
        const bool passt = p.startsWith(l[i].wurzel, Qt::CaseInsensitive);
#else
        const bool passt = p.startsWith(l[i].wurzel);
#endif
        // The longest root wins: with "/" and "/home/" both listed, "/home/x" picks home. The
        // result is -1 when no root matches.
        if (passt && (best < 0 || l[i].wurzel.size() > l[best].wurzel.size())) best = i;
    }
    return best;
}

LaufwerkListe::LaufwerkListe(QWidget* parent) : QComboBox(parent)
{
    connect(this, &QComboBox::activated, this, &LaufwerkListe::geaendert);
}

void LaufwerkListe::setzeLaufwerke(const QList<Laufwerk>& l)
{
    m_l = l;
    // Signals are blocked while the items are replaced, so clearing and refilling emit no index
    // changes.
    QSignalBlocker b(this);
    clear();
    for (const Laufwerk& lw : l) addItem(lw.eintrag);
}

QString LaufwerkListe::laufwerk() const
{
    const int i = currentIndex();
    // Index -1, where nothing is chosen, yields an empty root.
    return i >= 0 && i < m_l.size() ? m_l[i].wurzel : QString();
}

void LaufwerkListe::waehleFuer(const QString& pfad)
{
    QSignalBlocker b(this);
    // When LaufwerkVon returns -1, no entry is chosen.
    setCurrentIndex(LaufwerkVon(m_l, pfad));
}

// ---- Folder list ----------------------------------------------------------------------------------

OrdnerListe::OrdnerListe(QWidget* parent) : QListWidget(parent)
{
    connect(this, &QListWidget::itemClicked, this, [this](QListWidgetItem* it) {
        // Rows map to m_pfade by index, so the full path is sent, not the indented text.
        emit eintragGeklickt(eintragPfad(row(it)));
    });
}

bool OrdnerListe::setzePfad(const QString& pfad)
{
    const QFileInfo fi(pfad);
    // Empty, missing or unreadable folders are rejected before m_pfad is touched, so a failed call
    // leaves the list as it was.
    if (pfad.isEmpty() || !fi.isDir() || !fi.isReadable() || !QDir(pfad).isReadable()) return false;
    const QString neu = QDir::cleanPath(fi.absoluteFilePath());
    // The list is rebuilt even for the same path, but pfadGeaendert fires only on a real change.
    const bool anders = neu != m_pfad;
    m_pfad = neu;
    aufbauen();
    if (anders) emit pfadGeaendert();
    return true;
}

void OrdnerListe::auffrischen()
{
    // When the shown folder has vanished, the old list stays as it was.
    if (!QFileInfo(m_pfad).isDir()) return;
    aufbauen();
}

void OrdnerListe::aufbauen()
{
    QSignalBlocker b(this);
    clear();
    m_pfade.clear();
    const QIcon offen = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon zu = style()->standardIcon(QStyle::SP_DirClosedIcon);
    // Ancestors are indented two spaces per level, and subfolders one level deeper. The root shows
    // with native separators; the other entries show only their last name.
    const QStringList vor = vorfahren(m_pfad);
    int ebene = 0;
    for (const QString& v : vor) {
        QString name = v == vor.first() ? QDir::toNativeSeparators(v) : DATEI::DateinameOhnePfad(v);
        addItem(new QListWidgetItem(offen, QString(ebene * 2, QLatin1Char(' ')) + name));
        m_pfade << v;
        ++ebene;
    }
    for (const QString& u : OrdnerIn(m_pfad)) {
        addItem(new QListWidgetItem(zu, QString(ebene * 2, QLatin1Char(' ')) + u));
        // m_pfade grows in step with the rows, so row i's path stays at index i.
        m_pfade << DATEIAUSWAHL::PfadVerbinden(m_pfad, u);
    }
    // The shown folder is the last ancestor row, so it becomes highlighted.
    setCurrentRow(int(vor.size()) - 1);
}

QString OrdnerListe::eintragPfad(int zeile) const
{
    // Rows out of range, -1 for none included, fall back to the shown folder.
    return zeile >= 0 && zeile < m_pfade.size() ? m_pfade[zeile] : m_pfad;
}

QString OrdnerListe::markiert() const { return eintragPfad(currentRow()); }

void OrdnerListe::zurueck()
{
    // A folder that still exists is listed again; otherwise only its row among the ancestors is
    // highlighted.
    if (QFileInfo(m_pfad).isDir()) aufbauen();
    else setCurrentRow(int(m_pfade.indexOf(m_pfad)));
}

void OrdnerListe::mousePressEvent(QMouseEvent* e)
{
    // Every new press clears the flag, so only the release that ends a double click is swallowed.
    m_doppelklick = false;
    QListWidget::mousePressEvent(e);
}

void OrdnerListe::mouseDoubleClickEvent(QMouseEvent* e)
{
    // The first click has opened the folder and the list shows its contents now: the second
    // press would choose whatever entry has come to lie under the pointer and open that too.
    m_doppelklick = true;
    // The base handler does not run, so the second press is neither handled as a press nor
    // reported as a double click.
    e->accept();
}

void OrdnerListe::mouseReleaseEvent(QMouseEvent* e)
{
    QListWidget::mouseReleaseEvent(e);
    if (m_doppelklick) {
        m_doppelklick = false;
        return;
    }
    emit mausLos();
}

void OrdnerListe::keyPressEvent(QKeyEvent* e)
{
    // Return and Enter go to the dialog as eingabeTaste and are not passed on to the list.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        emit eingabeTaste();
        return;
    }
    QListWidget::keyPressEvent(e);
}

void OrdnerListe::focusOutEvent(QFocusEvent* e)
{
    QListWidget::focusOutEvent(e);
    // No report when focus is lost by switching windows, by opening a popup, or while the list is
    // hidden.
    if (e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason && isVisible())
        emit fokusVerloren();
}

// ---- File list ----------------------------------------------------------------------------------

DateiListe::DateiListe(QWidget* parent) : QListWidget(parent)
{
    // A folder of thousands of files shows at once and lays out the rest of its rows a
    // batch at a time while the window already answers.
    setLayoutMode(QListView::Batched);
    connect(this, &QListWidget::itemClicked, this, [this](QListWidgetItem* it) { emit dateiGeklickt(it->text()); });
    connect(this, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* it) { emit dateiDoppelklick(it->text()); });
}

void DateiListe::setzePfad(const QString& pfad)
{
    m_pfad = pfad;
    auffrischen();
}

void DateiListe::setzeMuster(const QString& muster)
{
    m_muster = muster;
    auffrischen();
}

void DateiListe::setzeMusterOhneLesen(const QString& muster)
{
    m_muster = muster;
    zeigen();
}

void DateiListe::auffrischen()
{
    // Every file at once, filtered in memory: a large folder is read only once, however
    // many patterns and counts are asked of it.
    m_alle = DATEI::DateienIn(m_pfad);
    zeigen();
}

void DateiListe::zeigen()
{
    QSignalBlocker b(this);
    clear();
    addItems(DATEIAUSWAHL::NachMuster(m_alle, m_muster));
    // Signals are unblocked before aufgefrischt so that it reaches its listeners, while clear and
    // addItems stay silent.
    b.unblock();
    emit aufgefrischt();
}

QString DateiListe::dateiname() const
{
    const auto* it = currentItem();
    // A current item that is not selected counts as no file.
    return it && it->isSelected() ? it->text() : QString();
}

void DateiListe::keyPressEvent(QKeyEvent* e)
{
    const int vorher = currentRow();
    QListWidget::keyPressEvent(e);
    // Fires only when the key moved the current row onto an item, as the arrow keys do.
    if (currentRow() != vorher && currentItem()) emit dateiGeklickt(currentItem()->text());
}

// Filters the cached m_alle, so a count costs no folder read.
int DateiListe::anzahlMit(const QString& muster) const { return int(DATEIAUSWAHL::NachMuster(m_alle, muster).size()); }

} // namespace DATEI
