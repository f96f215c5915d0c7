#include "forms/ziehen.h"
#include "core/zustand.h"
#include "files/auswahlantwort.h"
#include "forms/eingabe.h"
#include "forms/frmPWFragen.h"
#include "forms/frmWFFragen.h"
#include "platform/steuerelemente.h"
#include "shell/frmMDI.h"
#include "shell/meldungen.h"
#include <QAbstractScrollArea>
#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTimer>
#include <optional>

namespace {

// A drop that a target took, carried out once the drag has ended.
struct Ausstehend {
    QPointer<QWidget> ziel;
    QPointer<QWidget> quelle;
    std::function<void(QWidget*)> ablegen;
};

std::optional<Ausstehend> g_ausstehend;
QPointer<QWidget> g_quelle;   // the control being dragged
QPointer<QDrag> g_drag;       // its drag, while it runs
bool g_laeuft = false;        // our own drag is running (its end carries out the drop)
std::function<void(QWidget*, QDrag*)> g_beiBeginn;

// Where the mouse and drag events of a control arrive: the text area of a text box.
QWidget* flaeche(QWidget* w)
{
    if (auto* s = qobject_cast<QAbstractScrollArea*>(w)) return s->viewport();
    return w;
}

bool istZiehereignis(QEvent::Type t)
{
    return t == QEvent::DragEnter || t == QEvent::DragMove || t == QEvent::DragLeave || t == QEvent::Drop;
}

class Druckfilter : public QObject {
public:
    Druckfilter(QObject* eltern, std::function<bool(Qt::MouseButton, Qt::KeyboardModifiers)> f)
        : QObject(eltern), m_f(std::move(f)) {}
protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::MouseButtonPress) {
            auto* m = static_cast<QMouseEvent*>(e);
            if (m_f(m->button(), m->modifiers())) return true;
        }
        return QObject::eventFilter(o, e);
    }
private:
    std::function<bool(Qt::MouseButton, Qt::KeyboardModifiers)> m_f;
};

// What a control does with a question drag: take it, refuse it, or neither (it has no
// handler and only keeps the drag from its parent).
enum class Rolle { Ziel, Sperre, Ohne };

class Zielfilter : public QObject {
public:
    Zielfilter(QWidget* ziel, Rolle rolle, std::function<void(QWidget*)> f)
        : QObject(ziel), m_ziel(ziel), m_rolle(rolle), m_f(std::move(f)) {}
protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (!istZiehereignis(e->type())) return QObject::eventFilter(o, e);
        if (e->type() == QEvent::DragLeave) return true;
        auto* d = static_cast<QDropEvent*>(e);
        const bool frage = ZIEHEN::IstFrage(d->mimeData());
        const bool nimmt = frage && m_rolle == Rolle::Ziel && m_f;
        if (e->type() == QEvent::DragEnter) {
            // Only entering a control sets the icon; moving over it or leaving it does not.
            if (frage && m_rolle != Rolle::Ohne) ZIEHEN::Zeigen(nimmt ? ZIEHEN::Bild::Ablegen : ZIEHEN::Bild::Nein);
            // The entry is always taken: a drag that one control ignores would travel on
            // to its parent (the help line beneath the store's answer panel, say).
            d->setDropAction(nimmt ? Qt::MoveAction : Qt::IgnoreAction);
            d->accept();
            return true;
        }
        if (!nimmt) {
            // The move over it is what the drag system asks about, and here it is refused:
            // the drag keeps its icon and a release here drops nothing. (A move taken
            // without an action would count as a copy, and show the system's copy pointer.)
            d->setDropAction(Qt::IgnoreAction);
            d->ignore();
            return true;
        }
        d->setDropAction(Qt::MoveAction);
        d->accept();
        if (e->type() == QEvent::Drop) {
            QWidget* quelle = g_quelle ? g_quelle.data() : qobject_cast<QWidget*>(d->source());
            g_ausstehend = Ausstehend{m_ziel, quelle, m_f};
            if (!g_laeuft) QTimer::singleShot(0, qApp, [] { ZIEHEN::AusstehendeAusfuehren(); });
        }
        return true;
    }
private:
    QPointer<QWidget> m_ziel;
    Rolle m_rolle;
    std::function<void(QWidget*)> m_f;
};

void filterSetzen(QWidget* w, Rolle rolle, std::function<void(QWidget*)> f = {})
{
    if (!w) return;
    // A text box takes drags in its text area and on its frame alike.
    w->setAcceptDrops(true);
    w->installEventFilter(new Zielfilter(w, rolle, f));
    if (QWidget* innen = flaeche(w); innen != w) {
        innen->setAcceptDrops(true);
        innen->installEventFilter(new Zielfilter(w, rolle, f));
    }
}

// ---- Icons ---------------------------------------------------------------------------

// A question sheet: white page with a folded corner and a question mark.
void blatt(QPainter& p, const QRect& r)
{
    QPainterPath pfad;
    const int ecke = 6;
    pfad.moveTo(r.left(), r.top());
    pfad.lineTo(r.right() - ecke, r.top());
    pfad.lineTo(r.right(), r.top() + ecke);
    pfad.lineTo(r.right(), r.bottom());
    pfad.lineTo(r.left(), r.bottom());
    pfad.closeSubpath();
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawPath(pfad);
    p.drawLine(r.right() - ecke, r.top(), r.right() - ecke, r.top() + ecke);
    p.drawLine(r.right() - ecke, r.top() + ecke, r.right(), r.top() + ecke);
    QFont f = p.font();
    f.setBold(true);
    f.setPixelSize(r.height() * 2 / 3);
    p.setFont(f);
    p.setPen(QColor(0, 0, 128));
    p.drawText(r, Qt::AlignCenter, QStringLiteral("?"));
}

void pfeil(QPainter& p, QPoint spitze, bool hoch, const QColor& farbe)
{
    const int d = hoch ? 1 : -1;
    QPolygon pf;
    pf << spitze << spitze + QPoint(-6, 6 * d) << spitze + QPoint(-2, 6 * d) << spitze + QPoint(-2, 12 * d)
       << spitze + QPoint(2, 12 * d) << spitze + QPoint(2, 6 * d) << spitze + QPoint(6, 6 * d);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(farbe);
    p.drawPolygon(pf);
}

} // namespace

namespace ZIEHEN {

QString Markertyp() { return QStringLiteral("application/x-pfiffwerk-frage"); }

bool IstFrage(const QMimeData* daten) { return daten && daten->hasFormat(Markertyp()); }

QPixmap Symbol(Bild art)
{
    QPixmap bild(32, 32);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    switch (art) {
    case Bild::Aufnehmen:
        blatt(p, QRect(2, 8, 18, 22));
        pfeil(p, QPoint(25, 1), true, QColor(0, 160, 0));
        break;
    case Bild::Ablegen: {
        // A tray that takes the sheet coming down.
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(QColor(255, 255, 160));
        p.drawRect(QRect(2, 22, 27, 8));
        blatt(p, QRect(8, 2, 15, 18));
        pfeil(p, QPoint(26, 21), false, QColor(0, 160, 0));
        break;
    }
    case Bild::Nein:
        blatt(p, QRect(8, 5, 16, 22));
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(210, 0, 0), 4));
        p.drawEllipse(QRect(3, 3, 26, 26));
        p.drawLine(QPoint(8, 24), QPoint(24, 8));
        break;
    }
    return bild;
}

int Art(Qt::KeyboardModifiers tasten)
{
    // The number-pad flag says where a key was pressed, not which one.
    tasten &= ~Qt::KeyboardModifiers(Qt::KeypadModifier);
    if (tasten == Qt::ShiftModifier) return 1;
    if (tasten == Qt::ControlModifier) return 2;
    return 0;
}

void Quelle(QWidget* quelle, std::function<bool(Qt::MouseButton, Qt::KeyboardModifiers)> druck)
{
    if (!quelle) return;
    QWidget* w = flaeche(quelle);
    w->installEventFilter(new Druckfilter(quelle, std::move(druck)));
}

void Zeigen(Bild art)
{
    if (!g_drag) return;
    // Every answer the drag system may get shows the same icon: where no control sets it
    // (the window's background, a button), the icon of the control entered last stays.
    // The pictures are made once, so that the pointer is not set afresh at every move.
    static const QPixmap bilder[] = {Symbol(Bild::Aufnehmen), Symbol(Bild::Ablegen), Symbol(Bild::Nein)};
    const QPixmap& bild = bilder[int(art)];
    for (Qt::DropAction a : {Qt::MoveAction, Qt::CopyAction, Qt::LinkAction, Qt::IgnoreAction})
        g_drag->setDragCursor(bild, a);
}

void Beginnen(QWidget* quelle)
{
    if (!quelle) return;
    g_quelle = quelle;
    auto* drag = new QDrag(quelle);
    auto* daten = new QMimeData;
    daten->setData(Markertyp(), QByteArray());
    drag->setMimeData(daten);
    drag->setPixmap(Symbol(Bild::Aufnehmen));
    drag->setHotSpot(QPoint(-4, -4));
    g_drag = drag;
    Zeigen(Bild::Aufnehmen);
    if (g_beiBeginn) {
        g_beiBeginn(quelle, drag);
        return;
    }
    g_laeuft = true;
    drag->exec(Qt::MoveAction);
    g_laeuft = false;
    if (g_ausstehend) QTimer::singleShot(0, qApp, [] { AusstehendeAusfuehren(); });
}

void Ziel(QWidget* ziel, std::function<void(QWidget*)> ablegen) { filterSetzen(ziel, Rolle::Ziel, std::move(ablegen)); }

void Sperren(QWidget* w) { filterSetzen(w, Rolle::Sperre); }

void Uebergehen(QWidget* w) { filterSetzen(w, Rolle::Ohne); }

void AusstehendeAusfuehren()
{
    if (!g_ausstehend) return;
    const Ausstehend a = *g_ausstehend;
    g_ausstehend.reset();
    if (!a.ziel || !a.ablegen) return;
    // What is typed in a box not yet left counts before the drop copies or empties fields.
    // The box is not taken afresh afterwards: a field that a move emptied is collected
    // when it is left, as the user sees it.
    PFIFFW::EingabeUebernehmen();
    a.ablegen(a.quelle);
}

void beiBeginn(std::function<void(QWidget*, QDrag*)> f) { g_beiBeginn = std::move(f); }

// ---- The common drop rule ------------------------------------------------------------

QString Frage(const QWidget* quelle) { return steuerText(quelle); }

namespace {

QWidget* mdiSteuer(const char* name)
{
    auto* m = frmMDI::instanz();
    return m ? m->control(QLatin1String(name)) : nullptr;
}

// The question and answer boxes of field or row `feld` of the editor that `formular` names.
std::pair<QPlainTextEdit*, QPlainTextEdit*> boxen(const QString& formular, int feld)
{
    if (formular == QLatin1String("PWFragen")) {
        if (auto* f = frmPWFragen::instanz(); f && feld >= 1 && feld <= PW::FELDER)
            return {f->txtFrage(feld), f->txtAntwort(feld)};
    } else if (formular == QLatin1String("WFFragen")) {
        if (auto* f = frmWFFragen::instanz(); f && feld >= 1 && feld <= PW::WFZEILEN)
            return {f->txtFrage[feld], f->txtAntwort[feld]};
    }
    return {nullptr, nullptr};
}

} // namespace

QString Antwort()
{
    const auto& Z = PW::zieh();
    if (Z.ZiehModus == 0) return DATEI::AuswahlAntwort();
    if (Z.ZiehFeld == 0) return steuerText(mdiSteuer("pnlCopyA"));
    auto [frage, antwort] = boxen(Z.ZiehFormular, Z.ZiehFeld);
    return antwort ? Textinhalt(antwort) : QString();
}

void QuelleLeeren()
{
    const auto& Z = PW::zieh();
    if (Z.ZiehFeld == 0) {
        setzeSteuerText(mdiSteuer("pnlCopyF"), QString());
        setzeSteuerText(mdiSteuer("pnlCopyA"), QString());
        return;
    }
    auto [frage, antwort] = boxen(Z.ZiehFormular, Z.ZiehFeld);
    if (frage) frage->setPlainText(QString());
    if (antwort) antwort->setPlainText(QString());
}

void Abschliessen(const QString& zielFormular, int zielFeld)
{
    auto& Z = PW::zieh();
    if (Z.ZiehModus == 1) {
        // The store is a quiz source with field 0 wherever the drag started.
        const bool selbst = Z.ZiehFeld == zielFeld && (zielFeld == 0 || Z.ZiehFormular == zielFormular);
        if (!selbst) QuelleLeeren();
    }
    if (Z.ZiehModus == 1 || Z.ZiehModus == 2) Z.ZiehModus = 0;
}

bool Ersetzen(const QString& umbruch)
{
    const QString text = QStringLiteral("In diesem Feld gibt es schon eine Frage !") + umbruch
        + QStringLiteral("Soll ich diese Frage durch die neue Frage ersetzen ?");
    for (;;) {
        const PW::Antwortcode a =
            SHELL::Nachricht(7, QStringLiteral("Fragenauswahl"), text, PW::Knopfsatz::JaAbbrechen, 1111);
        if (a == PW::Antwortcode::Ja) return true;
        if (a == PW::Antwortcode::Abbrechen) return false;
    }
}

} // namespace ZIEHEN
