#include "platform/zusatzmodule.h"
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QPluginLoader>
#include <QtGui/qtguiglobal.h>
#ifdef Q_OS_UNIX
#include <unistd.h>
#endif
#if QT_CONFIG(opengl)
#include <QOpenGLContext>
QT_BEGIN_NAMESPACE
// Qt's own modules set the program-wide shared context through this function of Qt Gui.
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);
QT_END_NAMESPACE
#endif

namespace MODUL {

namespace {
QString g_testordner;

// The web engine draws through OpenGL contexts that share with one program-wide context,
// and that context has to exist when its library loads. Qt makes it at start-up when asked
// to (Qt::AA_ShareOpenGLContexts), which loads the whole OpenGL stack into every start;
// made here, it costs only the start of the web view. Where no OpenGL is to be had
// (offscreen) the context stays invalid and the engine draws in software.
void gemeinsamerGLKontext()
{
#if QT_CONFIG(opengl)
    if (QOpenGLContext::globalShareContext()) return;
    static QOpenGLContext* kontext = nullptr;
    kontext = new QOpenGLContext();
    kontext->setFormat(QSurfaceFormat::defaultFormat());
    kontext->create();
    qt_gl_set_global_share_context(kontext);
    qAddPostRoutine([] {
        if (QOpenGLContext::globalShareContext() == kontext) qt_gl_set_global_share_context(nullptr);
        delete kontext;
        kontext = nullptr;
    });
#endif
}

QHash<QString, QObject*>& geladen()
{
    static QHash<QString, QObject*> h;
    return h;
}
} // namespace

QString ordner()
{
    if (!g_testordner.isEmpty()) return g_testordner;
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/module"));
}

QString datei(const char* name)
{
    return ordner() + QLatin1Char('/') + QStringLiteral(PW_MODUL_VORSILBE) + QLatin1String(name)
         + QStringLiteral(PW_MODUL_ENDUNG);
}

QObject* laden(const char* name, Ladefehler* fehler)
{
    const QString schluessel = QLatin1String(name);
    if (QObject* o = geladen().value(schluessel)) return o;

    if (schluessel == QLatin1String(kWebansicht)) gemeinsamerGLKontext();

    // The full file name: the loader takes this one file, never one along the library paths
    // or under another suffix, and a notice names the file that lies there.
    const QString pfad = datei(name);
    QPluginLoader lader(pfad);
    QObject* o = lader.instance();
    if (!o) {
        if (fehler) {
            fehler->datei = pfad;
            fehler->grund = QFileInfo::exists(pfad) ? lader.errorString() : QStringLiteral("Die Datei fehlt.");
        }
        return nullptr;
    }
    geladen().insert(schluessel, o);
    return o;
}

bool webansichtGesperrt(bool administrator)
{
    if (!administrator) return false;
    // The engine takes a set variable as the user's word, whatever its value.
    if (qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX")) return false;
    const QStringList schalter =
        qEnvironmentVariable("QTWEBENGINE_CHROMIUM_FLAGS").split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return !schalter.contains(QStringLiteral("--no-sandbox"));
}

bool webansichtGesperrt()
{
#ifdef Q_OS_UNIX
    return webansichtGesperrt(::getuid() == 0 || ::geteuid() == 0);
#else
    return false;
#endif
}

void setzeOrdnerFuerTests(const QString& ordner)
{
    g_testordner = ordner;
    geladen().clear();
}

} // namespace MODUL
