// Module: the rules-document view on Qt Pdf.
#include "platform/zusatzmodule.h"
#include <QObject>
#include <QPdfDocument>
#include <QPdfView>
#include <memory>

namespace {
// A view that owns its document. The document goes before the view: a document that
// outlived the view would report its closing to a view half torn down.
class Ansicht : public QPdfView {
public:
    explicit Ansicht(QWidget* parent) : QPdfView(parent), m_doc(new QPdfDocument())
    {
        setPageMode(QPdfView::PageMode::MultiPage);
        setZoomMode(QPdfView::ZoomMode::FitToWidth);
        setDocument(m_doc.get());
    }
    ~Ansicht() override
    {
        setDocument(nullptr);
        m_doc.reset();
    }

private:
    std::unique_ptr<QPdfDocument> m_doc;
};
} // namespace

class Dokumentansicht : public QObject, public MODUL::Dokumentansicht {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID PW_DOKUMENTANSICHT_IID)
    Q_INTERFACES(MODUL::Dokumentansicht)
public:
    QWidget* neueAnsicht(QWidget* parent) override
    {
        return new Ansicht(parent);
    }

    int laden(QWidget* ansicht, const QString& datei) override
    {
        auto* view = qobject_cast<QPdfView*>(ansicht);
        if (!view || !view->document()) return -1;
        QPdfDocument* doc = view->document();
        doc->close();
        // Loading a local file is synchronous: the document is ready, or failed, on return.
        doc->load(datei);
        return doc->status() == QPdfDocument::Status::Ready ? doc->pageCount() : -1;
    }
};

#include "dokumentansicht.moc"
