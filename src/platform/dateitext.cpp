#include "platform/dateitext.h"
#include "core/cp1252.h"
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <QValidator>
#include <algorithm>

namespace DATEITEXT {

namespace {

// A line box takes every text, and takes it as the file will hold it.
class Zeichenfilter : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& text, int& pos) const override
    {
        const QString neu = CP1252::angleichen(text);
        if (neu != text) {
            pos = int(CP1252::angleichen(text.left(pos)).size());
            text = neu;
        }
        return Acceptable;
    }
};

// A many-line box: the part of the document that an edit brought in is looked at once the
// edit is complete, and its characters that cannot be stored are replaced in the same undo
// step.
class Dokumentfilter : public QObject {
public:
    explicit Dokumentfilter(QPlainTextEdit* box) : QObject(box), m_box(box)
    {
        connect(box->document(), &QTextDocument::contentsChange, this, &Dokumentfilter::geaendert);
        connect(box->document(), &QTextDocument::contentsChanged, this, &Dokumentfilter::angleichen);
    }

private:
    void geaendert(int pos, int, int neu)
    {
        if (m_aktiv || neu <= 0) return;
        m_von = m_von < 0 ? pos : std::min(m_von, pos);
        m_bis = std::max(m_bis, pos + neu);
    }

    void angleichen()
    {
        if (m_aktiv || m_von < 0) return;
        QTextDocument* doc = m_box->document();
        const int von = std::max(0, m_von);
        const int bis = std::min(m_bis, doc->characterCount());
        m_von = m_bis = -1;
        m_aktiv = true;
        QTextCursor c(doc);
        bool offen = false;
        for (int i = bis - 1; i >= von; --i) {
            if (CP1252::speicherbar(doc->characterAt(i))) continue;
            int laenge = 1;
            // A character outside the basic plane is two positions and becomes one '?'.
            if (doc->characterAt(i).isLowSurrogate() && i > von && doc->characterAt(i - 1).isHighSurrogate()) {
                --i;
                laenge = 2;
            }
            if (!offen) {
                c.joinPreviousEditBlock();
                offen = true;
            }
            c.setPosition(i);
            c.setPosition(i + laenge, QTextCursor::KeepAnchor);
            c.insertText(QStringLiteral("?"));
        }
        if (offen) c.endEditBlock();
        m_aktiv = false;
    }

    QPlainTextEdit* m_box;
    int m_von = -1, m_bis = -1;
    bool m_aktiv = false;
};

} // namespace

void Angleichen(QLineEdit* box)
{
    if (!box) return;
    box->setValidator(new Zeichenfilter(box));
}

void Angleichen(QPlainTextEdit* box)
{
    if (!box) return;
    new Dokumentfilter(box);
}

} // namespace DATEITEXT
