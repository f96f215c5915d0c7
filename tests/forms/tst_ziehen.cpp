#include "testhilfen.h"
#include "core/zustand.h"
#include "files/auswahlantwort.h"
#include "files/frmAuswahl.h"
#include "forms/frmPWFragen.h"
#include "forms/frmWFFragen.h"
#include "forms/ziehen.h"
#include "platform/bildschirm.h"
#include "platform/steuerelemente.h"
#include "shell/dialogschicht.h"
#include "shell/fragenablage.h"
#include "shell/frmMDI.h"
#include <QComboBox>
#include <QDrag>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QThread>
#include <QWindow>
#include <QtTest>

namespace {

using enum PW::Antwortcode;
constexpr PW::Antwortcode keine{};   // no window comes, no answer is queued
constexpr int SHIFT = int(Qt::ShiftModifier), CTRL = int(Qt::ControlModifier), ALT = int(Qt::AltModifier);

using TESTHILFEN::aufraeumen;

// Stands for the answer the selection window shows, whatever it is.
const QString AUSWAHL = QStringLiteral("<Auswahl>");

} // namespace

class TestZiehen : public QObject {
    Q_OBJECT

    QTemporaryDir m_ordner;
    frmMDI* m_mdi = nullptr;
    QPointer<QWidget> m_gezogen;   // the control whose drag began
    QPointer<QDrag> m_zug;         // and its drag
    int m_drags = 0;

    // ---- A drag as the window system hands it to the program --------------------------
    // Each position goes to the window beneath it, the first one in a window as an entry,
    // as QGuiApplication hands on what the X11 drag asks; the answer to the move is what
    // the drag then shows.
    struct Antwort {
        bool genommen = false;
        Qt::DropAction aktion = Qt::IgnoreAction;
    };
    QPointer<QWindow> m_zugFenster;
    Qt::DropAction m_zugAktion = Qt::IgnoreAction;
    QMimeData m_frage;

    Antwort ueber(QWidget* w, QPoint lokal)
    {
        QWidget* oben = w->window();
        const QPoint p = w->mapTo(oben, lokal);
        QWindow* fenster = oben->windowHandle();
        if (fenster != m_zugFenster) {
            verlassen();
            m_zugFenster = fenster;
            QDragEnterEvent e(p, Qt::MoveAction, &m_frage, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(fenster, &e);
            m_zugAktion = e.isAccepted() ? e.dropAction() : Qt::IgnoreAction;
        }
        QDragMoveEvent m(p, Qt::MoveAction, &m_frage, Qt::LeftButton, Qt::NoModifier);
        if (m_zugAktion == Qt::MoveAction) {
            m.setDropAction(m_zugAktion);
            m.accept();
        }
        QCoreApplication::sendEvent(fenster, &m);
        m_zugAktion = m.isAccepted() ? m.dropAction() : Qt::IgnoreAction;
        return {m.isAccepted(), m.dropAction()};
    }
    Antwort ueber(QWidget* w) { return ueber(w, w->rect().center()); }
    // Whether a position on `w` lies on it, not on a control that covers it.
    static bool trifft(QWidget* w, QPoint lokal)
    {
        QWidget* oben = w->window();
        QWidget* dort = oben->childAt(w->mapTo(oben, lokal));
        if (!dort) dort = oben;
        return dort == w || w->isAncestorOf(dort);
    }
    void verlassen()
    {
        if (!m_zugFenster) return;
        QDragLeaveEvent e;
        QCoreApplication::sendEvent(m_zugFenster, &e);
        m_zugFenster = nullptr;
    }
    // The pointer the X11 drag shows for an answer: a refusal shows the drag's picture for
    // "no action"; a move that was taken its picture for a move; anything else that was
    // taken (also without an action) counts as a copy, which shows the system's copy
    // pointer where the drag has no picture of its own for it.
    QImage zeiger(Antwort a) const
    {
        const Qt::DropAction art = !a.genommen ? Qt::IgnoreAction
                                   : a.aktion == Qt::MoveAction ? Qt::MoveAction : Qt::CopyAction;
        return m_zug ? m_zug->dragCursor(art).toImage() : QImage();
    }
    static QImage symbol(ZIEHEN::Bild b) { return ZIEHEN::Symbol(b).toImage(); }
    // A point of `fenster` that no control on it covers (of a window: its background).
    static QPoint frei(QWidget* fenster)
    {
        QWidget* oben = fenster->window();
        for (int y = 2; y < fenster->height(); y += 3)
            for (int x = 2; x < fenster->width(); x += 3)
                if (oben->childAt(fenster->mapTo(oben, QPoint(x, y))) == (fenster == oben ? nullptr : fenster))
                    return {x, y};
        return {-1, -1};
    }

    SSPanel* copyF() { return qobject_cast<SSPanel*>(m_mdi->control(QStringLiteral("pnlCopyF"))); }
    SSPanel* copyA() { return qobject_cast<SSPanel*>(m_mdi->control(QStringLiteral("pnlCopyA"))); }
    SSPanel* hilfe() { return qobject_cast<SSPanel*>(m_mdi->control(QStringLiteral("pnlHilfe"))); }

    frmPWFragen* quiz()
    {
        BILDSCHIRM::Metriken m;
        m.breitePx = 1280;
        m.hoehePx = 1024;
        BILDSCHIRM::setzeFuerTests(m);
        auto* q = frmPWFragen::holen();
        for (int k = 1; k <= PW::FELDER; ++k) {
            q->txtFrage(k)->setPlainText(QString());
            q->txtAntwort(k)->setPlainText(QString());
        }
        return q;
    }

    frmWFFragen* test()
    {
        auto* t = frmWFFragen::holen();
        for (int r = 1; r <= PW::WFZEILEN; ++r) {
            t->txtFrage[r]->setPlainText(QString());
            t->txtAntwort[r]->setPlainText(QString());
        }
        return t;
    }

    void editorenZu()
    {
        PW::shell().FormularGeaendert = 0;
        if (auto* q = frmPWFragen::instanz()) q->entladen();
        if (auto* t = frmWFFragen::instanz()) t->entladen();
        aufraeumen();
    }

    // The drag that a source begins is noted, and not run.
    void zuegeMerken()
    {
        ZIEHEN::beiBeginn([this](QWidget* quelle, QDrag* zug) {
            m_gezogen = quelle;
            m_zug = zug;
            ++m_drags;
        });
    }

private slots:
    void initTestCase()
    {
        DIALOG::testbetrieb(true);
        QDir(m_ordner.path()).mkpath(QStringLiteral("WISSEN/WF"));
        QFile liste(m_ordner.path() + QStringLiteral("/WISSEN/WISSEN.TXT"));
        QVERIFY(liste.open(QIODevice::WriteOnly));
        liste.write("Gebiete\r\n");
        for (int n = 1; n <= 20; ++n) liste.write("Gebiet " + QByteArray::number(n) + "\r\n");
        liste.close();
        QVERIFY(QFile::copy(QStringLiteral(PW_DATA_SOURCE "/WISSEN/WF/W_WF.TXT"),
                            m_ordner.path() + QStringLiteral("/WISSEN/WF/W_WF.TXT")));
        zuegeMerken();
        m_frage.setData(ZIEHEN::Markertyp(), QByteArray());
    }

    void init()
    {
        PW::resetAll();
        DIALOG::leeren();
        m_gezogen = nullptr;
        m_drags = 0;
        PW::shell().ProgrammPfad = m_ordner.path();
        m_mdi = new frmMDI();
        for (int k = 1; k <= PW::FELDER; ++k) {
            auto* q = new QFrame(m_mdi);
            q->setObjectName(QStringLiteral("picJoker(%1)").arg(k));
        }
        FRAGENABLAGE::Einrichten(m_mdi);
        m_mdi->resize(1280, 1000);
        m_mdi->show();
    }

    void cleanup()
    {
        verlassen();
        if (auto* a = frmAuswahl::instanz()) delete a;
        editorenZu();
        delete m_mdi;
        m_mdi = nullptr;
        aufraeumen();
        BILDSCHIRM::reset();
        QCOMPARE(DIALOG::offeneAntworten(), 0);
    }

    // ---- The drag protocol: source × kind × target ---------------------------------------

    void ziehen_data()
    {
        QTest::addColumn<QString>("quelle");      // quiz (field 3), test (row 2), ablage, auswahl
        QTest::addColumn<int>("tasten");
        QTest::addColumn<QString>("ziel");        // quiz (field 14), test (row 5), ablage, hilfe, selbst
        QTest::addColumn<QString>("inhalt");      // the target's question before; "J"/"E": a special field
        QTest::addColumn<PW::Antwortcode>("antwort");   // answer queued for the window that comes
        QTest::addColumn<QString>("nr");          // number of that window
        QTest::addColumn<QString>("frage");       // the target's question after
        QTest::addColumn<QString>("antwortText"); // the target's answer after
        QTest::addColumn<bool>("quelleLeer");
        QTest::addColumn<int>("flag");

        const QString Q = "Hauptstadt?", QA = "Berlin", T = "Zwei?", TA = "Zwo", S = "Ablagefrage", SA = "Ablageantwort";
        const QString Aus = "Auswahlfrage", Alt = "Alt", AltA = "AltA";
        QTest::newRow("Quizfeld schieben auf leeres Quizfeld") << "quiz" << SHIFT << "quiz" << "" << keine << "" << Q << QA << true << 1;
        QTest::newRow("Quizfeld kopieren auf leeres Quizfeld") << "quiz" << CTRL << "quiz" << "" << keine << "" << Q << QA << false << 1;
        QTest::newRow("belegtes Quizfeld, Ja") << "quiz" << SHIFT << "quiz" << Alt << Ja << "1111" << Q << QA << true << 1;
        QTest::newRow("belegtes Quizfeld, Abbrechen") << "quiz" << SHIFT << "quiz" << Alt << Abbrechen << "1111" << Alt << AltA << false << 0;
        QTest::newRow("Joker nimmt keine Frage") << "quiz" << SHIFT << "quiz" << "J" << OK << "99" << Alt << AltA << false << 0;
        QTest::newRow("Ereignis nimmt keine Frage") << "quiz" << CTRL << "quiz" << "E" << OK << "109" << Alt << AltA << false << 0;
        QTest::newRow("Quizfeld auf sich selbst, Ja") << "quiz" << SHIFT << "selbst" << "" << Ja << "1111" << Q << QA << false << 1;
        QTest::newRow("Testzeile schieben auf Quizfeld") << "test" << SHIFT << "quiz" << "" << keine << "" << T << TA << true << 1;
        QTest::newRow("Testzeile kopieren auf Testzeile") << "test" << CTRL << "test" << "" << keine << "" << T << TA << false << 1;
        QTest::newRow("Testzeile 'Frage' wird ohne Frage ersetzt") << "test" << SHIFT << "test" << "Frage" << keine << "" << T << TA << true << 1;
        QTest::newRow("belegte Testzeile, Abbrechen") << "test" << SHIFT << "test" << Alt << Abbrechen << "1111" << Alt << AltA << false << 0;
        QTest::newRow("Testzeile auf sich selbst, Ja") << "test" << SHIFT << "selbst" << "" << Ja << "1111" << T << TA << false << 1;
        QTest::newRow("Ablage schieben auf Quizfeld") << "ablage" << SHIFT << "quiz" << "" << keine << "" << S << SA << true << 1;
        QTest::newRow("Ablage kopieren auf Testzeile") << "ablage" << CTRL << "test" << "" << keine << "" << S << SA << false << 1;
        QTest::newRow("Ablage schieben auf Ablage, Ja") << "ablage" << SHIFT << "selbst" << "" << Ja << "1111" << S << SA << false << 1;
        QTest::newRow("Auswahl auf Quizfeld") << "auswahl" << 0 << "quiz" << "" << keine << "" << Aus << AUSWAHL << false << 1;
        QTest::newRow("Auswahl auf belegte Testzeile, Ja") << "auswahl" << 0 << "test" << Alt << Ja << "1111" << Aus << AUSWAHL << false << 1;
        QTest::newRow("Auswahl auf leere Ablage") << "auswahl" << 0 << "ablage" << "" << keine << "" << Aus << AUSWAHL << false << 1;
        QTest::newRow("Quizfeld schieben auf volle Ablage, Ja") << "quiz" << SHIFT << "ablage" << Alt << Ja << "1111" << Q << QA << true << 1;
        QTest::newRow("Testzeile schieben auf Hilfezeile") << "test" << SHIFT << "hilfe" << "" << keine << "" << T << TA << true << 1;
        QTest::newRow("Quizfeld kopieren auf Hilfezeile, Abbrechen") << "quiz" << CTRL << "hilfe" << Alt << Abbrechen << "1111" << Alt << AltA << false << 0;
    }

    void ziehen()
    {
        QFETCH(QString, quelle);
        QFETCH(int, tasten);
        QFETCH(QString, ziel);
        QFETCH(QString, inhalt);
        QFETCH(PW::Antwortcode, antwort);
        QFETCH(QString, nr);
        QFETCH(QString, frage);
        QFETCH(QString, antwortText);
        QFETCH(bool, quelleLeer);
        QFETCH(int, flag);
        if (antwortText == AUSWAHL) antwortText = DATEI::AuswahlAntwort();

        auto* q = quiz();
        auto* t = test();
        QPlainTextEdit auswahl;
        auswahl.setPlainText(QStringLiteral("Auswahlfrage"));
        q->txtFrage(3)->setPlainText(QStringLiteral("Hauptstadt?"));
        q->txtAntwort(3)->setPlainText(QStringLiteral("Berlin"));
        t->txtFrage[2]->setPlainText(QStringLiteral("Zwei?"));
        t->txtAntwort[2]->setPlainText(QStringLiteral("Zwo"));
        copyF()->setCaption(quelle == QLatin1String("ablage") ? QStringLiteral("Ablagefrage") : inhalt);
        copyA()->setCaption(quelle == QLatin1String("ablage") ? QStringLiteral("Ablageantwort")
                                                               : (inhalt.isEmpty() ? QString() : QStringLiteral("AltA")));

        // The target, and the boxes or panels it shows.
        std::function<void(QWidget*)> ablegen;
        std::function<QString()> zielFrage, zielAntwort;
        if (ziel == QLatin1String("quiz")) {
            const bool spezial = inhalt == QLatin1String("J") || inhalt == QLatin1String("E");
            if (spezial) q->pnlSpezial(14)->setCaption(inhalt);
            q->txtFrage(14)->setPlainText(spezial ? QStringLiteral("Alt") : inhalt);
            q->txtAntwort(14)->setPlainText(inhalt.isEmpty() ? QString() : QStringLiteral("AltA"));
            ablegen = [q](QWidget* s) { q->txtFrage_DragDrop(14, s); };
            zielFrage = [q] { return q->txtFrage(14)->toPlainText(); };
            zielAntwort = [q] { return q->txtAntwort(14)->toPlainText(); };
        } else if (ziel == QLatin1String("test")) {
            t->txtFrage[5]->setPlainText(inhalt);
            t->txtAntwort[5]->setPlainText(inhalt.isEmpty() ? QString() : QStringLiteral("AltA"));
            ablegen = [t](QWidget* s) { t->txtFrage_DragDrop(5, s); };
            zielFrage = [t] { return t->txtFrage[5]->toPlainText(); };
            zielAntwort = [t] { return t->txtAntwort[5]->toPlainText(); };
        } else if (ziel == QLatin1String("selbst")) {
            if (quelle == QLatin1String("quiz")) ablegen = [q](QWidget* s) { q->txtFrage_DragDrop(3, s); };
            else if (quelle == QLatin1String("test")) ablegen = [t](QWidget* s) { t->txtFrage_DragDrop(2, s); };
            else ablegen = [](QWidget* s) { FRAGENABLAGE::pnlCopyF_DragDrop(s); };
        } else {
            if (ziel == QLatin1String("ablage")) ablegen = [](QWidget* s) { FRAGENABLAGE::pnlCopyF_DragDrop(s); };
            else ablegen = [](QWidget* s) { FRAGENABLAGE::pnlHilfe_DragDrop(s); };
            zielFrage = [this] { return copyF()->caption(); };
            zielAntwort = [this] { return copyA()->caption(); };
        }

        // The source starts the drag.
        std::function<QString()> quellFrage, quellAntwort;
        const auto mods = Qt::KeyboardModifiers(tasten);
        if (quelle == QLatin1String("quiz")) {
            q->txtFrage_MouseDown(3, Qt::LeftButton, mods);
            quellFrage = [q] { return q->txtFrage(3)->toPlainText(); };
            quellAntwort = [q] { return q->txtAntwort(3)->toPlainText(); };
        } else if (quelle == QLatin1String("test")) {
            t->txtFrage_MouseDown(2, Qt::LeftButton, mods);
            quellFrage = [t] { return t->txtFrage[2]->toPlainText(); };
            quellAntwort = [t] { return t->txtAntwort[2]->toPlainText(); };
        } else if (quelle == QLatin1String("ablage")) {
            FRAGENABLAGE::pnlCopyF_MouseDown(Qt::LeftButton, mods);
            quellFrage = [this] { return copyF()->caption(); };
            quellAntwort = [this] { return copyA()->caption(); };
        } else {
            // The selection window's own start: kind 0, ZiehFeld left as it was.
            PW::zieh().ZiehFormular = QStringLiteral("Auswahl");
            PW::zieh().ZiehModus = 0;
            PW::zieh().ZiehFeld = 3;
            ZIEHEN::Beginnen(&auswahl);
            quellFrage = [&auswahl] { return auswahl.toPlainText(); };
            quellAntwort = [] { return QStringLiteral("-"); };
        }
        QCOMPARE(m_drags, 1);
        QVERIFY(m_gezogen);
        if (ziel == QLatin1String("selbst")) {
            zielFrage = quellFrage;
            zielAntwort = quellAntwort;
        }

        PW::shell().FormularGeaendert = 0;
        DIALOG::leeren();
        if (antwort != keine) DIALOG::antworte(antwort);
        ablegen(m_gezogen);

        QCOMPARE(DIALOG::gezeigt().size(), nr.isEmpty() ? 0 : 1);
        if (!nr.isEmpty()) QCOMPARE(DIALOG::zuletzt().nr, nr);
        QCOMPARE(zielFrage(), frage);
        QCOMPARE(zielAntwort(), antwortText);
        if (quelleLeer) {
            QVERIFY(quellFrage().isEmpty());
            QVERIFY(quellAntwort().isEmpty());
        } else {
            QVERIFY(!quellFrage().isEmpty());
        }
        QCOMPARE(PW::shell().FormularGeaendert, flag);
        // Taken by a move or copy, the drag is over; a refused one leaves its kind.
        if (flag == 1) QCOMPARE(PW::zieh().ZiehModus, 0);

        // Boxes of the same number in the other editor are never touched.
        if (quelle == QLatin1String("test")) QVERIFY(q->txtFrage(2)->toPlainText().isEmpty());
        if (quelle == QLatin1String("quiz")) QVERIFY(t->txtFrage[3]->toPlainText().isEmpty());
        // The target's tables follow a drop that was taken.
        if (flag == 1 && ziel == QLatin1String("quiz")) QCOMPARE(PW::form().PWFrage[14], frage);
        if (flag == 1 && ziel == QLatin1String("test")) QCOMPARE(PW::form().WFFrage[5], frage);
    }

    // ---- Refused starts --------------------------------------------------------------------

    void startVerweigert_data()
    {
        QTest::addColumn<QString>("quelle");   // quiz field 7 with code J/E/"", test row 4, ablage
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("tasten");
        QTest::addColumn<QString>("meldung");  // number of the notice, "system", or "" for none

        QTest::newRow("Joker schieben") << "quiz" << "J" << "x" << SHIFT << "39";
        QTest::newRow("Joker kopieren") << "quiz" << "J" << "x" << CTRL << "69";
        QTest::newRow("Ereignis schieben") << "quiz" << "E" << "x" << SHIFT << "49";
        QTest::newRow("Ereignis kopieren") << "quiz" << "E" << "x" << CTRL << "79";
        QTest::newRow("leeres Quizfeld schieben") << "quiz" << "" << "" << SHIFT << "59";
        QTest::newRow("leeres Quizfeld kopieren") << "quiz" << "" << "" << CTRL << "89";
        QTest::newRow("Quiz Shift+Strg") << "quiz" << "" << "x" << (SHIFT | CTRL) << "";
        QTest::newRow("Quiz Alt+Shift") << "quiz" << "" << "x" << (ALT | SHIFT) << "";
        QTest::newRow("Quiz ohne Taste") << "quiz" << "" << "x" << 0 << "";
        QTest::newRow("leere Testzeile") << "test" << "" << "" << SHIFT << "system";
        QTest::newRow("Testzeile Alt") << "test" << "" << "x" << ALT << "";
        QTest::newRow("leere Ablage") << "ablage" << "" << "" << CTRL << "system";
        QTest::newRow("Ablage Shift+Strg") << "ablage" << "" << "x" << (SHIFT | CTRL) << "";
    }

    void startVerweigert()
    {
        QFETCH(QString, quelle);
        QFETCH(QString, code);
        QFETCH(QString, text);
        QFETCH(int, tasten);
        QFETCH(QString, meldung);
        const auto mods = Qt::KeyboardModifiers(tasten);
        auto& Z = PW::zieh();
        Z.ZiehModus = 0;
        Z.ZiehFeld = 9;
        if (!meldung.isEmpty()) DIALOG::antworte(OK);
        if (quelle == QLatin1String("quiz")) {
            auto* q = quiz();
            q->pnlSpezial(7)->setCaption(code);
            q->txtFrage(7)->setPlainText(text);
            q->txtFrage_MouseDown(7, Qt::LeftButton, mods);
            QCOMPARE(Z.ZiehFormular, QStringLiteral("PWFragen"));
        } else if (quelle == QLatin1String("test")) {
            auto* t = test();
            t->txtFrage[4]->setPlainText(text);
            t->txtFrage_MouseDown(4, Qt::LeftButton, mods);
            QCOMPARE(Z.ZiehFormular, QStringLiteral("WFFragen"));
        } else {
            copyF()->setCaption(text);
            FRAGENABLAGE::pnlCopyF_MouseDown(Qt::LeftButton, mods);
            QCOMPARE(Z.ZiehFormular, QStringLiteral("PWFragen"));
        }
        QCOMPARE(m_drags, 0);
        QCOMPARE(Z.ZiehModus, 0);
        QCOMPARE(Z.ZiehFeld, 9);
        if (meldung.isEmpty()) {
            QVERIFY(DIALOG::gezeigt().isEmpty());
        } else if (meldung == QLatin1String("system")) {
            QCOMPARE(DIALOG::zuletzt().art, DIALOG::Art::System);
            QCOMPARE(DIALOG::zuletzt().text, QStringLiteral("Keine Frage vorhanden !"));
        } else {
            QCOMPARE(DIALOG::zuletzt().art, DIALOG::Art::Meldung);
            QCOMPARE(DIALOG::zuletzt().nr, meldung);
            QCOMPARE(DIALOG::zuletzt().symbol, 5);
        }
    }

    // ---- The toolkit's events reach the handlers ---------------------------------------

    void ereignisseErreichenHandler()
    {
        auto* q = quiz();
        q->txtFrage(3)->setPlainText(QStringLiteral("Hauptstadt?"));
        q->txtAntwort(3)->setPlainText(QStringLiteral("Berlin"));
        QWidget* flaeche = q->txtFrage(3)->viewport();

        // A plain press is an ordinary click: no drag.
        QTest::mousePress(flaeche, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QTest::mouseRelease(flaeche, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QCOMPARE(m_drags, 0);
        // A Ctrl press drags the question box.
        QTest::mousePress(flaeche, Qt::LeftButton, Qt::ControlModifier, QPoint(5, 5));
        QCOMPARE(m_drags, 1);
        QCOMPARE(m_gezogen.data(), static_cast<QWidget*>(q->txtFrage(3)));
        QCOMPARE(PW::zieh().ZiehModus, 2);
        QCOMPARE(PW::zieh().ZiehFeld, 3);

        // A drop of the program's marker on field 9 is taken, and carried out afterwards.
        // A control refuses a drag by taking it without an action, so that it does not
        // travel on to the control's parent.
        auto ziehen = [](QWidget* w, QEvent::Type art, const QMimeData* daten) {
            const QPointF mitte(w->width() / 2.0, w->height() / 2.0);
            if (art == QEvent::DragEnter) {
                QDragEnterEvent e(mitte.toPoint(), Qt::MoveAction, daten, Qt::LeftButton, Qt::NoModifier);
                QCoreApplication::sendEvent(w, &e);
                return e.isAccepted() && e.dropAction() != Qt::IgnoreAction;
            }
            QDropEvent e(mitte, Qt::MoveAction, daten, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(w, &e);
            return e.isAccepted() && e.dropAction() != Qt::IgnoreAction;
        };
        QMimeData frage;
        frage.setData(ZIEHEN::Markertyp(), QByteArray());
        QMimeData fremd;
        fremd.setText(QStringLiteral("fremder Text"));

        QWidget* ziel = q->txtFrage(9)->viewport();
        QVERIFY(ziehen(ziel, QEvent::DragEnter, &frage));
        QVERIFY(!ziehen(ziel, QEvent::DragEnter, &fremd));          // no text of other programs
        QVERIFY(!ziehen(q->txtAntwort(9)->viewport(), QEvent::DragEnter, &frage));   // answer boxes refuse
        QVERIFY(!ziehen(copyA(), QEvent::DragEnter, &frage));       // so does the store's answer panel
        QVERIFY(ziehen(copyF(), QEvent::DragEnter, &frage));
        QVERIFY(ziehen(hilfe(), QEvent::DragEnter, &frage));
        // (the toolkit sends a drop to the control that the drag entered last)
        QVERIFY(ziehen(ziel, QEvent::DragEnter, &frage));
        QVERIFY(ziehen(ziel, QEvent::Drop, &frage));
        QVERIFY(q->txtFrage(9)->toPlainText().isEmpty());           // not inside the drop event
        QTRY_COMPARE(q->txtFrage(9)->toPlainText(), QStringLiteral("Hauptstadt?"));
        QCOMPARE(q->txtAntwort(9)->toPlainText(), QStringLiteral("Berlin"));
        QCOMPARE(q->txtFrage(3)->toPlainText(), QStringLiteral("Hauptstadt?"));   // a copy
        QCOMPARE(PW::zieh().ZiehModus, 0);

        // A Shift press on the store starts its drag; a double click empties it.
        copyF()->setCaption(QStringLiteral("Gemerkt"));
        QTest::mousePress(copyF(), Qt::LeftButton, Qt::ShiftModifier, QPoint(3, 3));
        QCOMPARE(m_drags, 2);
        QCOMPARE(m_gezogen.data(), static_cast<QWidget*>(copyF()));
        QCOMPARE(PW::zieh().ZiehFeld, 0);
        QTest::mouseDClick(copyF(), Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
        QVERIFY(copyF()->caption().isEmpty());
        QVERIFY(copyA()->caption().isEmpty());
    }

    // ---- The icon a drag shows -------------------------------------------------------------

    void zeiger_data()
    {
        QTest::addColumn<QString>("fenster");   // quiz, test, haupt (main window), auswahl
        QTest::addColumn<QString>("name");      // the control; "" the window's background
        QTest::addColumn<QString>("bild");      // Ablegen, Nein, or "" (the icon stays)

        for (const char* n : {"txtFrage(1)", "txtFrage(30)"}) QTest::newRow(n) << "quiz" << n << "Ablegen";
        for (const char* n : {"txtAntwort(1)", "txtAntwort(30)", "pnlPunkte(1)", "pnlPunkte(30)", "pnlSpezial(1)",
                              "pnlSpezial(30)", "pnlWissen(1)", "pnlWissen(6)", "pnlPfiff", "pnlDatum", "pnlZeit",
                              "pnlNr", "txtDatum", "txtZeit", "txtNr"})
            QTest::newRow(n) << "quiz" << n << "Nein";
        for (const char* n : {"", "cmdPWSchliessen", "cmbWissen", "cmbSpezial"})
            QTest::newRow(*n ? n : "Quiz Hintergrund") << "quiz" << n << "";
        QTest::newRow("Test txtFrage(10)") << "test" << "txtFrage(10)" << "Ablegen";
        QTest::newRow("Test txtAntwort(1)") << "test" << "txtAntwort(1)" << "Nein";
        QTest::newRow("Test txtAntwort(10)") << "test" << "txtAntwort(10)" << "Nein";
        QTest::newRow("Test pnlPunkte(10)") << "test" << "pnlPunkte(10)" << "";
        QTest::newRow("Test Hintergrund") << "test" << "" << "";
        QTest::newRow("pnlCopyF") << "haupt" << "pnlCopyF" << "Ablegen";
        QTest::newRow("pnlHilfe") << "haupt" << "pnlHilfe" << "Ablegen";
        QTest::newRow("pnlCopyA") << "haupt" << "pnlCopyA" << "";
        // (The selection window's trash takes only a drag this program runs: muellNimmtDieFrage.)
        QTest::newRow("Auswahl Hintergrund") << "auswahl" << "" << "Nein";
        QTest::newRow("Auswahl cmbThemen") << "auswahl" << "cmbThemen" << "Nein";
        QTest::newRow("Auswahl cmdAbbruch") << "auswahl" << "cmdAbbruch" << "Nein";
        QTest::newRow("Auswahl txtAntwort") << "auswahl" << "txtAntwort" << "";
    }

    void zeiger()
    {
        QFETCH(QString, fenster);
        QFETCH(QString, name);
        QFETCH(QString, bild);
        m_mdi->resize(1600, 1200);

        // The two places the icon is set from before: a question box takes the question, an
        // answer box refuses it.
        QWidget *nimmt = nullptr, *nein = nullptr, *ort = nullptr;
        if (fenster == QLatin1String("test")) {
            auto* t = test();
            t->txtFrage[2]->setPlainText(QStringLiteral("Zwei?"));
            QTest::mousePress(t->txtFrage[2]->viewport(), Qt::LeftButton, Qt::ShiftModifier, QPoint(5, 5));
            nimmt = t->txtFrage[1]->viewport();
            nein = t->txtAntwort[1]->viewport();
            ort = t;
        } else {
            auto* q = quiz();
            q->txtFrage(3)->setPlainText(QStringLiteral("Hauptstadt?"));
            QTest::mousePress(q->txtFrage(3)->viewport(), Qt::LeftButton, Qt::ShiftModifier, QPoint(5, 5));
            nimmt = q->txtFrage(1)->viewport();
            nein = q->txtAntwort(1)->viewport();
            ort = fenster == QLatin1String("haupt") ? static_cast<QWidget*>(m_mdi)
                : fenster == QLatin1String("auswahl") ? static_cast<QWidget*>(frmAuswahl::zeigen())
                                                       : static_cast<QWidget*>(q);
            if (name == QLatin1String("cmbWissen")) QTest::mouseClick(q->pnlWissen(2), Qt::LeftButton);
            if (name == QLatin1String("cmbSpezial")) QTest::mouseClick(q->pnlSpezial(30), Qt::LeftButton);
        }
        QCOMPARE(m_drags, 1);
        QVERIFY(m_zug);
        // The drag begins with the picking-up icon.
        QCOMPARE(zeiger({}), symbol(ZIEHEN::Bild::Aufnehmen));

        QWidget* w = name.isEmpty() ? ort : ort->findChild<QWidget*>(name);
        QVERIFY2(w, qPrintable(name));
        QTRY_VERIFY(w->isVisible());
        if (auto* s = qobject_cast<QAbstractScrollArea*>(w)) w = s->viewport();
        const QPoint p = frei(w);
        QVERIFY(p.x() >= 0);
        QVERIFY(trifft(w, p));
        QVERIFY(trifft(nimmt, nimmt->rect().center()));
        QVERIFY(trifft(nein, nein->rect().center()));

        // Over the control after each of the two icons: what it shows, and whether a release
        // there would drop.
        for (const bool vorherNimmt : {true, false}) {
            const Antwort a = ueber(vorherNimmt ? nimmt : nein);
            QCOMPARE(a.genommen, vorherNimmt);
            const QImage vorher = zeiger(a);
            QCOMPARE(vorher, symbol(vorherNimmt ? ZIEHEN::Bild::Ablegen : ZIEHEN::Bild::Nein));

            const Antwort hier = ueber(w, p);
            QCOMPARE(hier.genommen, bild == QLatin1String("Ablegen"));
            if (hier.genommen) QCOMPARE(hier.aktion, Qt::MoveAction);
            const QImage erwartet = bild == QLatin1String("Ablegen") ? symbol(ZIEHEN::Bild::Ablegen)
                                  : bild == QLatin1String("Nein")    ? symbol(ZIEHEN::Bild::Nein)
                                                                     : vorher;
            QVERIFY2(zeiger(hier) == erwartet, vorherNimmt ? "nach einer Frage" : "nach einer Antwort");
            // Moving on over the same control changes nothing.
            const Antwort weiter = ueber(w, p + QPoint(1, 0));
            QCOMPARE(weiter.genommen, hier.genommen);
            QVERIFY(zeiger(weiter) == erwartet);
        }

        // Released where nothing takes the question, it goes nowhere: the window's drop there
        // is not taken, and no field changes.
        if (bild != QLatin1String("Ablegen")) {
            // (A window whose controls there take no drag at all says so.)
            bool ziel = false;
            for (QWidget* x = w; x && !ziel; x = x->isWindow() ? nullptr : x->parentWidget()) ziel = x->acceptDrops();
            if (!ziel) QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("No drag target set")));
            QDropEvent los(w->mapTo(w->window(), p), Qt::MoveAction, &m_frage, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(w->window()->windowHandle(), &los);
            m_zugFenster = nullptr;   // a drop ends the drag in that window
            QVERIFY(!los.isAccepted() || los.dropAction() == Qt::IgnoreAction);
            ZIEHEN::AusstehendeAusfuehren();
            QVERIFY(DIALOG::gezeigt().isEmpty());
            if (auto* q = frmPWFragen::instanz()) QCOMPARE(q->txtFrage(3)->toPlainText(), QStringLiteral("Hauptstadt?"));
            if (auto* t = frmWFFragen::instanz()) QCOMPARE(t->txtFrage[2]->toPlainText(), QStringLiteral("Zwei?"));
        }
    }

    // ---- The toolkit's own drag, ended with Escape -------------------------------------------

    // A question moved with Shift from quiz field 3 (test row 2) to the empty field 14 (row
    // 5): Escape while it is over the field ends it, and the button then comes up over the
    // field; the field stays empty, the form unchanged, and the source keeps its question.
    // The same drag released over the field without Escape shows that a drop lands there.
    void escapeUeberLeeremFeld_data()
    {
        QTest::addColumn<bool>("quizform");
        QTest::addColumn<bool>("escape");
        QTest::newRow("Quizfeld, Escape") << true << true;
        QTest::newRow("Quizfeld, losgelassen") << true << false;
        QTest::newRow("Testzeile, Escape") << false << true;
        QTest::newRow("Testzeile, losgelassen") << false << false;
    }
    void escapeUeberLeeremFeld()
    {
        if (QGuiApplication::platformName() == QLatin1String("offscreen"))
            QSKIP("The offscreen platform ends every drag at once; the run on a display of its own carries it.");
        QFETCH(bool, quizform);
        QFETCH(bool, escape);
        ZIEHEN::beiBeginn({});
        const auto zurueck = qScopeGuard([this] { zuegeMerken(); });
        QPlainTextEdit *quelle, *quelleAntwort, *ziel;
        if (quizform) {
            auto* q = quiz();
            quelle = q->txtFrage(3), quelleAntwort = q->txtAntwort(3), ziel = q->txtFrage(14);
        } else {
            auto* t = test();
            quelle = t->txtFrage[2], quelleAntwort = t->txtAntwort[2], ziel = t->txtFrage[5];
        }
        quelle->setPlainText(QStringLiteral("Hauptstadt?"));
        quelleAntwort->setPlainText(QStringLiteral("Berlin"));
        QWidget* flaeche = ziel->viewport();
        QVERIFY(QTest::qWaitForWindowExposed(flaeche->window()));
        const QPoint mitte = flaeche->rect().center();
        QTRY_COMPARE(QApplication::widgetAt(flaeche->mapToGlobal(mitte)), flaeche);
        PW::shell().FormularGeaendert = 0;
        DIALOG::leeren();

        // The field notes when the drag has come over it.
        struct Ueber : QObject {
            bool da = false;
            bool eventFilter(QObject*, QEvent* e) override
            {
                if (e->type() == QEvent::DragMove) da = true;
                return false;
            }
        } ueber;
        flaeche->installEventFilter(&ueber);
        // Drives the drag from inside its own loop: over the field, then Escape or the release.
        const int basis = QThread::currentThread()->loopLevel();
        int schritt = 0;
        bool haengt = false;
        QElapsedTimer seit;
        QTimer takt;
        connect(&takt, &QTimer::timeout, this, [&] {
            if (QThread::currentThread()->loopLevel() <= basis) return;
            if (!seit.isValid()) seit.start();
            if (seit.elapsed() > 60000) {
                haengt = true;
                QDrag::cancel();
            } else if (schritt == 0) {
                QCursor::setPos(flaeche->mapToGlobal(mitte));
                QTest::mouseMove(flaeche, mitte);
                schritt = 1;
            } else if (schritt == 1 && ueber.da) {
                if (escape) {
                    QWidget* w = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
                    QTest::keyClick(w ? w : flaeche, Qt::Key_Escape);
                } else {
                    QTest::mouseRelease(flaeche, Qt::LeftButton, {}, mitte);
                }
                schritt = 2;
            }
        });
        takt.start(10);
        QTest::mousePress(quelle->viewport(), Qt::LeftButton, Qt::ShiftModifier, QPoint(5, 5));
        takt.stop();
        flaeche->removeEventFilter(&ueber);
        QVERIFY(!haengt);
        QCOMPARE(schritt, 2);
        // The button comes up over the field after Escape ended the drag; a drop that a
        // target noted is carried out now at the latest.
        if (escape) QTest::mouseRelease(flaeche, Qt::LeftButton, {}, mitte);
        ZIEHEN::AusstehendeAusfuehren();
        QCoreApplication::processEvents();

        QVERIFY(DIALOG::gezeigt().isEmpty());
        const QString frage = escape ? QString() : QStringLiteral("Hauptstadt?");
        QCOMPARE(ziel->toPlainText(), frage);
        QCOMPARE(quizform ? PW::form().PWFrage[14] : PW::form().WFFrage[5], frage);
        QCOMPARE(quelle->toPlainText(), escape ? QStringLiteral("Hauptstadt?") : QString());
        QCOMPARE(quelleAntwort->toPlainText(), escape ? QStringLiteral("Berlin") : QString());
        QCOMPARE(PW::shell().FormularGeaendert, escape ? 0 : 1);
    }

    // ---- The trash of the selection window --------------------------------------------------

    // A question moved with Shift from quiz field 3 over a question box (which takes it) or an
    // answer box (which refuses it), then over the selection window's trash: there the drag
    // shows the "take" pointer, whichever it showed before. Released there, the trash asks,
    // and after Ja the question and its answer have left the field, and gone nowhere else.
    // The trash takes only a drag that this program runs, so the toolkit's own drag runs here.
    void muellNimmtDieFrage_data()
    {
        QTest::addColumn<bool>("vorherAntwort");
        QTest::newRow("nach einer Frage") << false;
        QTest::newRow("nach einer Antwort") << true;
    }
    void muellNimmtDieFrage()
    {
        if (QGuiApplication::platformName() == QLatin1String("offscreen"))
            QSKIP("The offscreen platform ends every drag at once; the run on a display of its own carries it.");
        QFETCH(bool, vorherAntwort);
        ZIEHEN::beiBeginn({});
        const auto zurueck = qScopeGuard([this] { zuegeMerken(); });
        auto* q = quiz();
        QPlainTextEdit* quelle = q->txtFrage(3);
        quelle->setPlainText(QStringLiteral("Hauptstadt?"));
        q->txtAntwort(3)->setPlainText(QStringLiteral("Berlin"));
        QWidget* vorher = (vorherAntwort ? q->txtAntwort(1) : q->txtFrage(1))->viewport();
        auto* auswahl = frmAuswahl::zeigen();
        QVERIFY(QTest::qWaitForWindowExposed(auswahl));
        QVERIFY(QTest::qWaitForWindowExposed(q->window()));
        auto* muell = auswahl->findChild<QWidget*>(QStringLiteral("fraMuell"));
        QVERIFY(muell);
        const QPoint dort = frei(muell), davor = vorher->rect().center();
        QVERIFY(dort.x() >= 0);
        QTRY_COMPARE(QApplication::widgetAt(muell->mapToGlobal(dort)), muell);
        QTRY_COMPARE(QApplication::widgetAt(vorher->mapToGlobal(davor)), vorher);
        QTRY_COMPARE(QApplication::widgetAt(quelle->viewport()->mapToGlobal(QPoint(5, 5))), quelle->viewport());
        PW::shell().FormularGeaendert = 0;
        DIALOG::leeren();
        DIALOG::antworte(Ja);

        // Each place notes when the drag has come over it.
        struct Ueber : QObject {
            bool da = false;
            bool eventFilter(QObject*, QEvent* e) override
            {
                if (e->type() == QEvent::DragMove) da = true;
                return false;
            }
        } ueberVorher, ueberMuell;
        vorher->installEventFilter(&ueberVorher);
        muell->installEventFilter(&ueberMuell);
        const auto filterWeg = qScopeGuard([&] {
            vorher->removeEventFilter(&ueberVorher);
            muell->removeEventFilter(&ueberMuell);
        });
        // The pointer the drag shows now, and the one its icons give for a move (a question
        // the place takes).
        auto gezeigt = [] {
            const QCursor* c = QGuiApplication::overrideCursor();
            return c ? c->pixmap().toImage() : QImage();
        };
        auto fuerBewegung = [quelle] {
            QDrag* zug = quelle->findChild<QDrag*>();
            return zug ? zug->dragCursor(Qt::MoveAction).toImage() : QImage();
        };
        // Drives the drag from inside its own loop: over the place before, once it shows its
        // pointer over the trash, and once the pointer there is shown (or a long while has
        // passed) the release.
        const QImage nimmt = symbol(ZIEHEN::Bild::Ablegen);
        const QImage erwartetVorher = vorherAntwort ? symbol(ZIEHEN::Bild::Nein) : nimmt;
        QImage zeigerVorher, zeigerMuell;
        const int basis = QThread::currentThread()->loopLevel();
        int schritt = 0;
        bool haengt = false;
        QElapsedTimer seit, warten;
        QTimer takt;
        auto hin = [](QWidget* w, QPoint p) {
            QCursor::setPos(w->mapToGlobal(p));
            QTest::mouseMove(w, p);
        };
        connect(&takt, &QTimer::timeout, this, [&] {
            if (QThread::currentThread()->loopLevel() <= basis) return;
            if (!seit.isValid()) seit.start();
            if (seit.elapsed() > 60000) {
                haengt = true;
                QDrag::cancel();
            } else if (schritt == 0) {
                hin(vorher, davor);
                schritt = 1;
            } else if (schritt == 1 && ueberVorher.da) {
                if (!warten.isValid()) warten.start();
                if (gezeigt() != erwartetVorher && warten.elapsed() < 20000) return;
                zeigerVorher = gezeigt();
                warten.invalidate();
                hin(muell, dort);
                schritt = 2;
            } else if (schritt == 2 && ueberMuell.da) {
                if (!warten.isValid()) warten.start();
                if (gezeigt() != fuerBewegung() && warten.elapsed() < 20000) return;
                zeigerMuell = gezeigt();
                QTest::mouseRelease(muell, Qt::LeftButton, {}, dort);
                schritt = 3;
            }
        });
        takt.start(10);
        QTest::mousePress(quelle->viewport(), Qt::LeftButton, Qt::ShiftModifier, QPoint(5, 5));
        takt.stop();
        QVERIFY(!haengt);
        QCOMPARE(schritt, 3);
        QVERIFY2(zeigerVorher == erwartetVorher, "the pointer before the trash");
        QVERIFY2(zeigerMuell == nimmt, "the pointer over the trash");

        // The trash asks once the drag has ended, and deletes.
        ZIEHEN::AusstehendeAusfuehren();
        QTRY_COMPARE(DIALOG::gezeigt().size(), 1);
        QCOMPARE(DIALOG::zuletzt().titel, QStringLiteral("Frage und Antwort löschen"));
        QVERIFY(quelle->toPlainText().isEmpty());
        QVERIFY(q->txtAntwort(3)->toPlainText().isEmpty());
        QCOMPARE(PW::shell().FormularGeaendert, 1);
        QVERIFY(q->txtFrage(1)->toPlainText().isEmpty());
        QCOMPARE(copyF()->caption(), QStringLiteral(" Zwischenablage für Fragen und"));
    }

    // The cases above on a display of its own, where the drag runs its own loop and Escape
    // ends it as on a desktop.
    void zuegeAufEigenemBildschirm()
    {
        if (QGuiApplication::platformName() != QLatin1String("offscreen"))
            QSKIP("Started from the offscreen run only.");
        QByteArray ausgabe;
        const int rc = TESTHILFEN::aufEigenemBildschirm(
            {QStringLiteral("escapeUeberLeeremFeld"), QStringLiteral("muellNimmtDieFrage")}, ausgabe);
        if (rc == -1) QSKIP("No virtual screen (Xvfb) can start here.");
        if (rc != 0) qWarning().noquote() << ausgabe;
        QCOMPARE(rc, 0);
    }

    // ---- The question store --------------------------------------------------------------

    void ablageFarbenUndLeeren()
    {
        auto* q = quiz();
        q->txtFrage(3)->setPlainText(QStringLiteral("Hauptstadt?"));
        q->txtAntwort(3)->setPlainText(QStringLiteral("Berlin"));
        const QColor rosa = copyF()->backColor();
        const QColor gruen = copyA()->backColor();
        QCOMPARE(rosa, QColor(255, 192, 192));

        // The design captions count as a stored question: the first drop asks.
        QCOMPARE(copyF()->caption(), QStringLiteral(" Zwischenablage für Fragen und"));
        q->txtFrage_MouseDown(3, Qt::LeftButton, Qt::ControlModifier);
        DIALOG::antworte(Ja);
        FRAGENABLAGE::pnlHilfe_DragDrop(m_gezogen);
        QCOMPARE(DIALOG::zuletzt().titel, QStringLiteral("Fragenauswahl"));
        QCOMPARE(DIALOG::zuletzt().text, QStringLiteral("In diesem Feld gibt es schon eine Frage !\r\n"
                                                        "Soll ich diese Frage durch die neue Frage ersetzen ?"));
        QCOMPARE(DIALOG::zuletzt().knoepfe, PW::Knopfsatz::JaAbbrechen);
        QCOMPARE(copyF()->caption(), QStringLiteral("Hauptstadt?"));
        QCOMPARE(copyA()->caption(), QStringLiteral("Berlin"));
        QCOMPARE(copyF()->backColor(), rosa);   // the help line leaves the colours
        QCOMPARE(copyA()->backColor(), gruen);

        // Emptied by a double click, the store takes the next drop without asking; a drop on
        // the store itself turns both panels white.
        FRAGENABLAGE::pnlCopyF_DblClick();
        QVERIFY(copyF()->caption().isEmpty());
        DIALOG::leeren();
        q->txtFrage_MouseDown(3, Qt::LeftButton, Qt::ShiftModifier);
        FRAGENABLAGE::pnlCopyF_DragDrop(m_gezogen);
        QVERIFY(DIALOG::gezeigt().isEmpty());
        QCOMPARE(copyF()->caption(), QStringLiteral("Hauptstadt?"));
        QVERIFY(q->txtFrage(3)->toPlainText().isEmpty());
        QCOMPARE(PW::form().PWFrage[3], QString());   // the quiz form was collected
        QCOMPARE(copyF()->backColor(), QColor(255, 255, 255));
        QCOMPARE(copyA()->backColor(), QColor(255, 255, 255));
        // A double click leaves the colours and the unsaved flag.
        PW::shell().FormularGeaendert = 0;
        FRAGENABLAGE::pnlCopyF_DblClick();
        QCOMPARE(copyF()->backColor(), QColor(255, 255, 255));
        QCOMPARE(PW::shell().FormularGeaendert, 0);
    }

    void ablageOhneQuizEditor()
    {
        // Only the test editor open: the store fills, the test form counts as changed and the
        // quiz editor stays closed.
        auto* t = test();
        t->txtFrage[6]->setPlainText(QStringLiteral("Sechs?"));
        t->txtAntwort[6]->setPlainText(QStringLiteral("Ja"));
        copyF()->setCaption(QString());
        t->txtFrage_MouseDown(6, Qt::LeftButton, Qt::ShiftModifier);
        PW::shell().FormularGeaendert = 0;
        FRAGENABLAGE::pnlCopyF_DragDrop(m_gezogen);
        QCOMPARE(copyF()->caption(), QStringLiteral("Sechs?"));
        QCOMPARE(copyA()->caption(), QStringLiteral("Ja"));
        QVERIFY(t->txtFrage[6]->toPlainText().isEmpty());
        QCOMPARE(PW::shell().FormularGeaendert, 1);
        QVERIFY(!frmPWFragen::instanz());

        // With no form open at all the store still takes a question, but no form is marked
        // as changed.
        editorenZu();
        QPlainTextEdit auswahl;
        auswahl.setPlainText(QStringLiteral("Aus der Auswahl"));
        PW::zieh().ZiehFormular = QStringLiteral("Auswahl");
        PW::zieh().ZiehModus = 0;
        ZIEHEN::Beginnen(&auswahl);
        DIALOG::antworte(Ja);
        FRAGENABLAGE::pnlCopyF_DragDrop(m_gezogen);
        QCOMPARE(copyF()->caption(), QStringLiteral("Aus der Auswahl"));
        QCOMPARE(PW::shell().FormularGeaendert, 0);
        QVERIFY(!frmPWFragen::instanz());
        QVERIFY(!frmWFFragen::instanz());
    }
};

QTEST_MAIN(TestZiehen)
#include "tst_ziehen.moc"
