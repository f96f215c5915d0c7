/*
 * Holds the file dialog's rules that need no window: sizing and labelling drive buttons, deciding
 * which mounts count as drives, turning a file-type entry into name filters and applying them,
 * checking names typed for saving or copying, and reading the preview counts of a form file. The
 * functions share no state; each takes values and returns a result the dialog shows. The name
 * checks build on one another: the length check and the copy check both run the plain NameHinweis
 * first. The preview relies on the form file reader instead of parsing the bytes itself.
 */
#include "core/dateiauswahl.h"
#include "core/ablage.h"
#include "core/formulardatei.h"
#include <QFile>
#include <QRegularExpression>
#include <QDir>
#include <QSet>
#include <cmath>

namespace DATEIAUSWAHL {

// ---- Drive buttons ------------------------------------------------------------------------

Knopfraster LaufwerkKnopfRaster(int n, int rahmenBreite)
{
    Knopfraster r;
    // With no drives, the default grid with width 0 comes back.
    if (n < 1) return r;
    if (n > 12) {
        r.abstand = 30;
        r.normalSchrift = true;
    }
    // The two thresholds stack: more than 19 buttons take the 30-twip gap first and then the
    // 15-twip one, both with the normal font.
    if (n > 19) {
        r.abstand = 15;
        r.normalSchrift = true;
    }
    // 120 twips of the frame are held back, the rest is shared out, and the width is rounded down
    // to 15 twips; for example, n=13 and a frame of 5000 give 4880/13−30 ≈ 345.4, which becomes
    // 23×15 = 345.
    const double breite = double(rahmenBreite - 120) / n - r.abstand;
    r.breite = int(std::floor(breite / 15.0)) * 15;
    return r;
}

QString LaufwerkBeschriftung(const QString& kurz, int n)
{
    // Fewer than five buttons get "Laufwerk X", five to eight the shorter "Lw : X", and more get
    // only the short label.
    if (n < 5) return QStringLiteral("Laufwerk ") + kurz;
    if (n <= 8) return QStringLiteral("Lw : ") + kurz;
    return kurz;
}

bool LaufwerkZulassen(const QString& wurzel, const QByteArray& dateisystem)
{
    // The root is admitted before the file-system check, so it counts as a drive whatever its
    // type.
    if (wurzel == QLatin1String("/")) return true;
    static const QSet<QByteArray> pseudo = {
        "proc", "sysfs", "tmpfs", "devtmpfs", "devpts", "cgroup", "cgroup2", "securityfs", "debugfs",
        "tracefs", "configfs", "fusectl", "mqueue", "hugetlbfs", "pstore", "bpf", "autofs",
        "binfmt_misc", "efivarfs", "ramfs", "nsfs", "rpc_pipefs", "squashfs", "overlay", "nfsd",
        "fuse.gvfsd-fuse", "fuse.portal", "fuse.lxcfs", "selinuxfs", "none"};
    if (pseudo.contains(dateisystem)) return false;
    static const QStringList medien = {QStringLiteral("/media/"), QStringLiteral("/run/media/"),
                                       QStringLiteral("/mnt/")};
    // The mount point must lie below one of the prefixes, not be the prefix itself: "/mnt/usb"
    // passes and "/mnt/" does not.
    for (const QString& m : medien)
        if (wurzel.startsWith(m) && wurzel.size() > m.size()) return true;
    return false;
}

QString LaufwerkKurzname(const QString& wurzel, const QString& heim)
{
    if (wurzel == QLatin1String("/")) return QStringLiteral("/");
    // Both sides go through cleanPath, so a trailing slash on either one does not hide the home
    // folder.
    if (!heim.isEmpty() && QDir::cleanPath(wurzel) == QDir::cleanPath(heim)) return QStringLiteral("~");
    QString s = QDir::cleanPath(wurzel);
    // A drive letter ("C:/") is its letter.
    if (s.size() >= 2 && s.at(1) == QLatin1Char(':')) return s.left(1).toUpper();
    s = s.mid(s.lastIndexOf(QLatin1Char('/')) + 1);
    // Only the last path part is kept, cut to eight characters; for example, "/mnt/Sicherungen"
    // gives "Sicherun".
    return s.left(8);
}

// ---- Patterns, counts, answer ---------------------------------------------------------------

QString MusterAusEintrag(const QString& eintrag)
{
    const int a = eintrag.indexOf(QLatin1Char('('));
    const int b = eintrag.indexOf(QLatin1Char(')'));
    // Only the first '(' and the first ')' count; if the ')' comes first, the entry yields
    // nothing, so "a) (b)" gives an empty pattern.
    if (a < 0 || b < 0 || b <= a) return QString();
    return eintrag.mid(a + 1, b - a - 1);
}

QStringList NamensFilter(const QString& muster)
{
    QStringList filter;
    for (QString m : muster.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        m = m.trimmed();
        if (m.isEmpty()) continue;
        // For example, "*.txt; *.bak" gives "*.txt" and "*.bak" after trimming, and "*.*" becomes
        // "*" so that names without a dot match too.
        filter << (m == QLatin1String("*.*") ? QStringLiteral("*") : m);
    }
    // A pattern with no usable part lists every file.
    if (filter.isEmpty()) filter << QStringLiteral("*");
    return filter;
}

QStringList NachMuster(const QStringList& namen, const QString& muster)
{
    const QStringList filter = NamensFilter(muster);
    // A "*" among the filters matches every name, so the list comes back without any expression
    // being built.
    if (filter.contains(QStringLiteral("*"))) return namen;
    QList<QRegularExpression> ausdruecke;
    for (const QString& f : filter) ausdruecke << QRegularExpression::fromWildcard(f, Qt::CaseInsensitive);
    QStringList treffer;
    for (const QString& n : namen) {
        for (const QRegularExpression& a : ausdruecke) {
            if (a.match(n).hasMatch()) {
                treffer << n;
                // A name that matches several filters is listed only once.
                break;
            }
        }
    }
    return treffer;
}

QString AnzahlText(int n) { return QLatin1Char(' ') + QString::number(n) + QStringLiteral(" Datei(en) "); }

QString PfadVerbinden(const QString& ordner, const QString& name)
{
    if (ordner.endsWith(QLatin1Char('/')) || ordner.endsWith(QLatin1Char('\\'))) return ordner + name;
    return ordner + QLatin1Char('/') + name;
}

// ---- Names the user types --------------------------------------------------------------------

bool NameZulaessig(const QString& name) { return !name.isEmpty() && NameHinweis(name).isEmpty(); }

QString NameHinweis(const QString& name)
{
    // An empty name gets no message, so the help line stays clear while nothing is typed;
    // NameZulaessig refuses the empty name on its own.
    if (name.isEmpty()) return QString();
    // Each reason is short enough to be read whole in the help line.
    if (name.trimmed().isEmpty()) return QStringLiteral(" Ein Dateiname nur aus Leerzeichen geht nicht.");
    if (name == QLatin1String(".") || name == QLatin1String(".."))
        return QStringLiteral(" \"") + name + QStringLiteral("\" steht für einen Ordner und ist kein Dateiname.");
    // The characters are checked in order and the first offender is the one named, so "a*b/c"
    // reports "*".
    for (const QChar c : name) {
        if (c.unicode() < 0x20) return QStringLiteral(" Steuerzeichen sind in einem Dateinamen nicht erlaubt.");
        if (c == QLatin1Char('"')) return QStringLiteral(" Das Zeichen \" ist in einem Dateinamen nicht erlaubt.");
        if (QStringLiteral("/\\<>:|?*").contains(c))
            return QStringLiteral(" Das Zeichen \"") + c + QStringLiteral("\" ist in einem Dateinamen nicht erlaubt.");
    }
    // The device check looks at the part before the first dot, trimmed and without regard to case,
    // so "con.txt" and "Nul .dat" are both refused.
    const QString stamm = name.section(QLatin1Char('.'), 0, 0).trimmed();
    static const QSet<QString> geraete = {
        QStringLiteral("CON"), QStringLiteral("PRN"), QStringLiteral("AUX"), QStringLiteral("NUL"),
        QStringLiteral("COM1"), QStringLiteral("COM2"), QStringLiteral("COM3"), QStringLiteral("COM4"),
        QStringLiteral("COM5"), QStringLiteral("COM6"), QStringLiteral("COM7"), QStringLiteral("COM8"),
        QStringLiteral("COM9"), QStringLiteral("LPT1"), QStringLiteral("LPT2"), QStringLiteral("LPT3"),
        QStringLiteral("LPT4"), QStringLiteral("LPT5"), QStringLiteral("LPT6"), QStringLiteral("LPT7"),
        QStringLiteral("LPT8"), QStringLiteral("LPT9")};
    if (geraete.contains(stamm.toUpper()))
        return QStringLiteral(" \"") + stamm + QStringLiteral("\" ist ein Gerätename, kein Dateiname.");
    return QString();
}

QString NameHinweis(const QString& name, const QString& endung, int grenze)
{
    const QString hinweis = NameHinweis(name);
    // The length is checked only once the plain rules pass, so its reason never hides an earlier
    // one.
    if (!hinweis.isEmpty() || name.isEmpty()) return hinweis;
    // The file system counts the bytes of the encoded name, with the extension the save adds.
    if (QFile::encodeName(ABLAGE::EndungAnhaengen(name, endung)).size() > grenze)
        return QStringLiteral(" Der Dateiname ist zu lang für dieses Laufwerk.");
    return QString();
}

bool NameZulaessig(const QString& name, const QString& endung, int grenze)
{
    return !name.isEmpty() && NameHinweis(name, endung, grenze).isEmpty();
}

QList<Namensfehler> KopierNamePruefen(const QString& name)
{
    QList<Namensfehler> f;
    // Several faults can come back together, always in the enum's order; for example, "mein
    // bild.x" gives Leerzeichen, Punkt and Laenge.
    if (name.contains(QLatin1Char(' '))) f << Namensfehler::Leerzeichen;
    if (name.contains(QLatin1Char('.'))) f << Namensfehler::Punkt;
    if (name.size() > 8) f << Namensfehler::Laenge;
    // Blanks and dots have their own messages; anything else that is no plain name is
    // refused as well, so the copy can never land outside the shown folder.
    QString ohne = name;
    ohne.remove(QLatin1Char(' ')).remove(QLatin1Char('.'));
    // Checking the name without blanks and dots keeps those faults from being reported twice: ".."
    // becomes empty here and gives only Punkt, while "a/b" or "CON" give Zeichen.
    if (!ohne.isEmpty() && !NameZulaessig(ohne)) f << Namensfehler::Zeichen;
    return f;
}

// ---- Preview of a form file -------------------------------------------------------------------

Vorschau VorschauLesen(const QByteArray& daten, const Vorschau& vorher)
{
    // The form file's own reader: the preview never counts differently from what opening
    // the file gives, and a file that opening refuses (damaged, or no form file) shows no
    // counts of its own.
    const FORMULARDATEI::Leseergebnis r = FORMULARDATEI::Lesen(daten);
    if (r.stand != FORMULARDATEI::Stand::Gelesen || !r.daten.pwIni) return vorher;
    const FORMULARDATEI::PWIni& ini = *r.daten.pwIni;
    // The values are filled in Vorschau's order: type, total, per area, areas.
    return {ini.FormularTyp, ini.FragenGesamt, ini.FragenProWissen, ini.AnzahlWissen};
}

} // namespace DATEIAUSWAHL
