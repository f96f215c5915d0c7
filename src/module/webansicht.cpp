// Module: the homepage view on Qt WebEngine.
#include "platform/zusatzmodule.h"
#include <QObject>
#include <QWebEnginePage>
#include <QWebEngineView>

class Webansicht : public QObject, public MODUL::Webansicht {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID PW_WEBANSICHT_IID)
    Q_INTERFACES(MODUL::Webansicht)
public:
    // The page runs in the view only: no bridge to the program, and downloads the page
    // offers are never accepted, so nothing fetched from the net is saved or run.
    QWidget* neueAnsicht(QWidget* parent) override { return new QWebEngineView(parent); }

    void laden(QWidget* ansicht, const QUrl& adresse) override
    {
        if (auto* view = qobject_cast<QWebEngineView*>(ansicht)) view->load(adresse);
    }

    QUrl angefordert(const QWidget* ansicht) const override
    {
        const auto* view = qobject_cast<const QWebEngineView*>(ansicht);
        return view && view->page() ? view->page()->requestedUrl() : QUrl();
    }
};

#include "webansicht.moc"
