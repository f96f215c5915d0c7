#include "shell/meldungsfenster.h"
#include "core/fehler.h"
#include "core/pfade.h"
#include "platform/twips.h"
#include "shell/meldungen.h"
#include <QApplication>
#include <QFileInfo>
#include <QImageReader>
#include <QKeyEvent>
#include <QPainter>
#include <QWindow>

namespace SHELL {

QString Anzeigetext(const QString& text)
{
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}

int HintergrundLaden(const QString& relativ, QPixmap& bild)
{
    bild = QPixmap();
    const QString pfad = PW::Pfad(relativ);
    const QFileInfo fi(pfad);
    if (!fi.exists()) return FEHLER::DateiNichtGefunden;
    if (!fi.isFile()) return FEHLER::PfadZugriff;
    // The BMP reader first, without Qt's recognition by content, which loads every module.
    QImageReader bmp(pfad, "bmp");
    bmp.setAutoDetectImageFormat(false);
    QImage img = bmp.read();
    if (img.isNull()) {
        QImageReader r(pfad);
        img = r.read();
        if (img.isNull()) return r.error() == QImageReader::DeviceError ? FEHLER::Zugriff : FEHLER::Typfehler;
    }
    bild = QPixmap::fromImage(img);
    return FEHLER::Kein;
}

void BildfehlerMelden(int fehler, const QString& kurzname)
{
    if (fehler == FEHLER::Kein) return;
    if (fehler == FEHLER::DateiNichtGefunden) {
        Meldung(0, 5,
                QStringLiteral("Ich kann die Datei nicht finden !\r\nDie Bitmap [") + kurzname
                    + QStringLiteral("] muß sich im Verzeichnis\r\n[...\\BITMAP] befinden !"),
                1, QStringLiteral("Habe ich das denn nicht installiert ?!"));
    } else {
        Meldung(0, 5, QStringLiteral("Ich habe Probleme !"), 1, QStringLiteral("Das ist ja ganz ungewohnt"));
    }
}

} // namespace SHELL

MeldungsFenster::MeldungsFenster(bool mitTitel) : QDialog(nullptr)
{
    Qt::WindowFlags f = Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint;
    if (mitTitel) f |= Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    else f |= Qt::FramelessWindowHint;
    setWindowFlags(f);
    setWindowModality(Qt::ApplicationModal);
}

void MeldungsFenster::anAktivesFensterBinden()
{
    if (isVisible()) return;
    // A window that was shown and hidden again gets a new native window for this display.
    // Mapped again at once, the old one can stay unmapped for good: the window manager may
    // not have finished withdrawing it yet, and a map request in between is lost.
    if (testAttribute(Qt::WA_WState_Created) && m_gezeigt) {
        destroy();
        m_gezeigt = false;
    }
    QWidget* aktiv = QApplication::activeWindow();
    if (aktiv == this) aktiv = nullptr;
    if (aktiv && aktiv->window() != aktiv) aktiv = aktiv->window();
    // Only the owner changes, at the window-system level: the window stays a window of its
    // own, so its size and place stay as its load set them, whichever window asked.
    createWinId();
    QWindow* eigen = windowHandle();
    QWindow* besitzer = aktiv ? (aktiv->createWinId(), aktiv->windowHandle()) : nullptr;
    if (eigen && eigen->transientParent() != besitzer) eigen->setTransientParent(besitzer);
    // Some window managers hand a window that was hidden back a little lower (by its title
    // bar); it goes back where its load put it.
    if (m_ort) move(*m_ort);
}

void MeldungsFenster::showEvent(QShowEvent* e)
{
    m_gezeigt = true;
    QDialog::showEvent(e);
}

void MeldungsFenster::setzeBildschirmPosition(double left, double top)
{
    m_ort = QPoint(TW::px(left), TW::px(top));
    move(*m_ort);
}

void MeldungsFenster::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (!m_hintergrund.isNull()) p.drawPixmap(0, 0, m_hintergrund);
    if (windowFlags() & Qt::FramelessWindowHint) {
        // A window without a frame draws its own edge, so that it stands out from the
        // window below it even without its background picture.
        const QRect r = rect();
        p.setPen(QColor(255, 255, 255));
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(QColor(64, 64, 64));
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
        p.setPen(QColor(128, 128, 128));
        p.drawLine(r.left() + 1, r.bottom() - 1, r.right() - 1, r.bottom() - 1);
        p.drawLine(r.right() - 1, r.top() + 1, r.right() - 1, r.bottom() - 1);
    }
}

void MeldungsFenster::keyPressEvent(QKeyEvent* e)
{
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && e->modifiers() == Qt::NoModifier) {
        if (auto* k = qobject_cast<QAbstractButton*>(focusWidget()); k && k->isVisible() && k->isEnabled()) {
            k->click();
            return;
        }
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

// ---- BildKnopf -----------------------------------------------------------------------

void BildKnopf::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRect r = rect();
    p.fillRect(r, palette().color(QPalette::Button));
    const bool unten = isDown() || isChecked();
    const QColor hell = unten ? QColor(128, 128, 128) : QColor(255, 255, 255);
    const QColor dunkel = unten ? QColor(255, 255, 255) : QColor(64, 64, 64);
    for (int i = 0; i < 2; ++i) {
        const QRect q = r.adjusted(i, i, -i - 1, -i - 1);
        p.setPen(hell);
        p.drawLine(q.topLeft(), q.topRight());
        p.drawLine(q.topLeft(), q.bottomLeft());
        p.setPen(i == 0 ? dunkel : QColor(128, 128, 128));
        p.drawLine(q.bottomLeft(), q.bottomRight());
        p.drawLine(q.topRight(), q.bottomRight());
    }
    QRect innen = r.adjusted(3, 3, -3, -3);
    if (unten) innen.translate(1, 1);

    QPixmap bild = picture();
    const int textBreite = text().isEmpty() ? 0 : fontMetrics().size(Qt::TextShowMnemonic, text()).width();
    // On a narrow button the word wins over the picture.
    if (!bild.isNull() && textBreite > 0 && bild.width() + 4 + textBreite > innen.width()) bild = QPixmap();
    const int luecke = bild.isNull() || text().isEmpty() ? 0 : 4;
    const int gesamt = bild.width() + luecke + textBreite;
    int x = innen.left() + qMax(0, (innen.width() - gesamt) / 2);
    if (!bild.isNull()) {
        p.drawPixmap(x, innen.center().y() - bild.height() / 2 + 1, bild);
        x += bild.width() + luecke;
    }
    if (!text().isEmpty()) {
        p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
        p.drawText(QRect(x, innen.top(), innen.right() - x + 1, innen.height()),
                   Qt::TextShowMnemonic | Qt::AlignLeft | Qt::AlignVCenter, text());
    }
    if (hasFocus()) zeichneFokus(p, r);
}
