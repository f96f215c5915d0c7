// The rules document REGEL/Pfiffwerk.pdf: our own rules of the quiz game, in German.
#include "assetgen.h"
#include <QBuffer>
#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextDocument>

namespace ASSETS {

namespace {

// The rules as HTML for QTextDocument. Its figures match the board drawn in assetgen_bilder.cpp:
// six columns of five fields, and the letters A, E, G, J and R. Entities such as &bdquo; give the
// German quotation marks.
const char* const kText = R"HTML(
<h1>Pfiffwerk</h1>
<p class="unter">Spielregeln für das Wissensquiz in der Gruppenstunde</p>

<h2>1. Worum es geht</h2>
<p>Pfiffwerk ist ein Quiz für Teams. Auf einem Spielbrett aus 30 Feldern warten Fragen aus
sechs Wissensgebieten. Die Teams wählen reihum ein Feld, beantworten die Frage und sammeln
Punkte. Manche Felder sind Sonderfelder: Sie bringen eine Aufgabe, ein Ereignis, ein
Geschenk, einen Joker oder ein Wagnis ins Spiel. Am Ende gewinnt das Team mit den meisten
Punkten &ndash; und alle haben etwas dazugelernt.</p>
<p>Die Gruppenleitung bereitet das Spiel mit dem Programm Pfiffwerk vor: Sie wählt die
Fragen aus der Fragensammlung aus oder schreibt eigene, legt die Sonderfelder fest und druckt
das Spielformular aus. Das ausgedruckte Formular ist der Spielplan der Spielleitung; die
Teams bekommen es nicht zu sehen.</p>

<h2>2. Was ihr braucht</h2>
<ul>
<li>das ausgedruckte Spielformular (Quizformular) für die Spielleitung,</li>
<li>eine Tafel oder ein großes Blatt, auf dem das Spielbrett mit seinen sechs Spalten und
fünf Zeilen aufgezeichnet ist, damit alle sehen, welche Felder schon gespielt sind,</li>
<li>einen Punktezettel und einen Stift,</li>
<li>eine Uhr für die Bedenkzeit,</li>
<li>zwei bis vier Teams mit je zwei bis sechs Mitspielenden.</li>
</ul>

<h2>3. Das Spielbrett</h2>
<p>Das Brett hat sechs Spalten und fünf Zeilen. Jede Spalte gehört zu einem Wissensgebiet,
dessen Name über der Spalte steht, zum Beispiel Natur, Erste Hilfe oder Geschichte. In jeder
Spalte liegen fünf Fragen übereinander. Die Fragen werden von oben nach unten schwerer: Die
Frage in der ersten Zeile ist die leichteste, die in der fünften Zeile die schwerste.</p>
<p>Ein gewöhnliches Feld bringt so viele Punkte, wie seine Zeile angibt: in der ersten Zeile
einen Punkt, in der zweiten zwei Punkte und so weiter bis zu fünf Punkten in der untersten
Zeile.</p>
<p>Für kurze Runden oder kleine Gruppen kann die Spielleitung das Brett verkleinern: Es dürfen
ein bis sechs Wissensgebiete und ein bis fünf Fragen je Gebiet sein. Die Felder, die dann
wegfallen, werden nicht gespielt.</p>

<h2>4. Der Formularkopf</h2>
<p>Oben auf dem Spielformular stehen die Nummer der Runde, das Datum und die geplante
Spieldauer. Die Spieldauer hilft der Spielleitung, das Ende des Spiels rechtzeitig
anzukündigen.</p>

<h2>5. So wird gespielt</h2>
<ol>
<li>Die Teams losen aus, wer beginnt. Danach geht es reihum im Uhrzeigersinn.</li>
<li>Das Team, das an der Reihe ist, wählt ein noch freies Feld, indem es das Wissensgebiet
und die Zeile nennt, zum Beispiel &bdquo;Natur, vier&ldquo;.</li>
<li>Die Spielleitung liest die Frage vor. Das Team hat 30 Sekunden Bedenkzeit und einigt sich
auf eine Antwort. Es antwortet eine Person, die das Team vorher bestimmt.</li>
<li>Ist die Antwort richtig, bekommt das Team die Punkte des Feldes. Ist sie falsch oder kommt
keine Antwort, darf das nächste Team in der Reihe antworten. Antwortet es richtig, bekommt es
die Hälfte der Punkte, aufgerundet. Danach wird die richtige Antwort vorgelesen.</li>
<li>Das Feld wird auf der Tafel abgehakt und ist aus dem Spiel. Dann ist das nächste Team an
der Reihe.</li>
</ol>
<p>Ob eine Antwort richtig ist, entscheidet die Spielleitung. Die Antwort auf dem
Spielformular ist der Maßstab; eine Antwort, die dasselbe mit anderen Worten sagt, gilt
ebenfalls.</p>

<h2>6. Die Sonderfelder</h2>
<p>Auf dem Brett sind einige Felder Sonderfelder. Die Spielleitung verrät erst, dass ein Feld
ein Sonderfeld ist, wenn ein Team es gewählt hat. Es gibt fünf Arten:</p>
<table class="arten" cellspacing="0" cellpadding="4">
<tr><th>Art</th><th>Kürzel</th><th>Was geschieht</th></tr>
<tr><td><b>Aktion</b></td><td>A</td><td>Statt einer Frage gibt es eine Aufgabe, die das ganze
Team gemeinsam löst: einen Knoten binden, einen Begriff pantomimisch darstellen, ein Lied
anstimmen. Gelingt die Aufgabe in der vereinbarten Zeit, erhält das Team die Aktionspunkte
(Voreinstellung 5).</td></tr>
<tr><td><b>Ereignis</b></td><td>E</td><td>Es passiert etwas, das alle Teams betrifft. Die
Spielleitung liest das Ereignis vor, zum Beispiel &bdquo;Alle Teams tauschen eine
Person&ldquo; oder &bdquo;Das Team mit den wenigsten Punkten darf sofort ein Feld
wählen&ldquo;. Das Team, das das Feld gewählt hat, erhält die Ereignispunkte
(Voreinstellung 10).</td></tr>
<tr><td><b>Glück</b></td><td>G</td><td>Glück gehabt: Das Team bekommt die Glückspunkte
geschenkt, ohne eine Frage zu beantworten (Voreinstellung 10).</td></tr>
<tr><td><b>Joker</b></td><td>J</td><td>Das Team beantwortet die Frage des Feldes und erhält
bei richtiger Antwort die Jokerpunkte (Voreinstellung 5). Außerdem bekommt es einen Joker:
Damit darf es später einmal eine Frage, die es nicht beantworten kann, ohne Punktabzug an das
nächste Team weitergeben und gleich noch einmal wählen.</td></tr>
<tr><td><b>Risiko</b></td><td>R</td><td>Bevor die Frage vorgelesen wird, setzt das Team einen
Teil seiner bisherigen Punkte, mindestens einen, höchstens alle. Bei richtiger Antwort erhält
es den Einsatz dazu, bei falscher Antwort verliert es ihn. Risikofelder haben darum in der
Voreinstellung keine festen Punkte (0).</td></tr>
</table>
<p>Bei einem vollen Brett mit 30 Feldern sieht die Voreinstellung zwei Aktionsfelder, zwei
Ereignisfelder, zwei Glücksfelder, vier Jokerfelder und zwei Risikofelder vor; die übrigen
18 Felder sind gewöhnliche Fragen. Die Spielleitung kann die Punkte jeder Art (0 bis 20) und
die Zahl der Felder jeder Art (0 bis 5) in den Voreinstellungen des Programms ändern. Wird
das Brett verkleinert, sollten auch weniger Sonderfelder darauf liegen.</p>

<h2>7. Spielende und Sieg</h2>
<p>Das Spiel endet, wenn alle Felder gespielt sind oder wenn die geplante Spieldauer abgelaufen
ist. Die Spielleitung kündigt die letzte Runde an, damit jedes Team gleich oft wählen kann.
Es gewinnt das Team mit den meisten Punkten. Bei Gleichstand entscheidet eine Stechfrage, die
die Spielleitung vorher bereitlegt: Wer zuerst richtig antwortet, gewinnt.</p>

<h2>8. Der schriftliche Test</h2>
<p>Neben dem Quiz kann die Gruppenleitung mit Pfiffwerk einen schriftlichen Test zu den Themen
der Wegfibel vorbereiten. Ein Test hat zehn Fragen; für jede Frage legt die Gruppenleitung
zwischen 0 und 20 Punkte fest, und das Programm zählt die Gesamtpunktzahl zusammen. Der Test
wird ausgedruckt und allein oder zu zweit bearbeitet. Für die Auswertung druckt die
Gruppenleitung das Formular mit den Antworten.</p>

<h2>9. Tipps für die Spielleitung</h2>
<ul>
<li>Lest alle Fragen vor dem Spiel einmal durch. So fallen unklare Fragen rechtzeitig auf.</li>
<li>Mischt leichte und schwere Wissensgebiete, damit jedes Team eine Chance hat.</li>
<li>Legt das Material für die Aktionsfelder vorher bereit: Seil, Zettel, Stift.</li>
<li>Haltet die Bedenkzeit für alle Teams gleich streng ein.</li>
<li>Lobt gute Ideen, auch wenn die Antwort nicht ganz stimmt.</li>
</ul>

<h2>10. Fair geht vor</h2>
<p>Pfiffwerk soll Spaß machen. Die Teams helfen einander nicht heimlich, niemand wird für eine
falsche Antwort ausgelacht, und die Entscheidung der Spielleitung gilt. Wer verliert, darf
beim nächsten Mal das erste Feld wählen.</p>
)HTML";

// Set as the document's default style sheet; the selectors p.unter and table.arten match the class
// attributes in kText. The body font here agrees with the default font set in Regeln.
const char* const kStil = R"CSS(
body { font-family: 'DejaVu Serif'; font-size: 11pt; }
h1 { font-family: 'DejaVu Sans'; font-size: 26pt; color: #1e3c8c; margin-bottom: 0; }
p.unter { font-family: 'DejaVu Sans'; font-size: 13pt; color: #555; margin-top: 2px; }
h2 { font-family: 'DejaVu Sans'; font-size: 14pt; color: #1e3c8c; margin-top: 14px; }
table.arten { border: 1px solid #888; border-collapse: collapse; }
th { background-color: #dce8f8; text-align: left; }
td { border-top: 1px solid #bbb; vertical-align: top; }
)CSS";

// The writer stamps the time of writing and random document ids into the file; these are
// replaced by fixed ones of the same length, so every run writes the same bytes.
QByteArray festgelegt(QByteArray pdf)
{
    // Rebuilds the whole file from the pieces between matches plus each match's replacement.
    // Latin-1 maps every byte to exactly one character and back, so binary streams come through
    // unchanged. Every replacement keeps the length of its match; this keeps the byte offsets in
    // the PDF cross-reference table valid, which any change in length would break.
    auto ersetze = [&pdf](const char* muster, auto ersatz) {
        const QRegularExpression re(QString::fromLatin1(muster));
        QString text = QString::fromLatin1(pdf);
        QString neu;
        // pos marks the end of the previous match; the text between it and the next match is
        // copied unchanged.
        qsizetype pos = 0;
        auto it = re.globalMatch(text);
        while (it.hasNext()) {
            const auto m = it.next();
            neu += text.mid(pos, m.capturedStart() - pos);
            neu += ersatz(m.captured());
            pos = m.capturedEnd();
        }
        // The tail after the last match, or the whole text if nothing matched.
        neu += text.mid(pos);
        pdf = neu.toLatin1();
    };
    // PDF dates "D:20261214174658+01'00'" and XMP dates "2026-12-14T17:46:58+01:00".
    ersetze(R"(D:\d{14}[^)]*)", [](const QString& s) {
        // The fixed stamp is 16 characters long, is padded with zeros, and is then cut to the
        // match's length. A 23-character match therefore becomes the stamp plus seven zeros. The
        // regex guarantees at least 16 characters, so the stamp is never cut short.
        return (QStringLiteral("D:20250101120000") + QString(s.size(), QLatin1Char('0'))).left(s.size());
    });
    // An XMP time runs up to the next '<' or '"'. The 19-character fixed value is padded with 'Z',
    // so a 25-character match gains six of them.
    ersetze(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d[^<"]*)", [](const QString& s) {
        QString r = QStringLiteral("2025-01-01T12:00:00");
        return (r + QString(s.size(), QLatin1Char('Z'))).left(s.size());
    });
    // Hexadecimal ids: uuids and the trailer's /ID pair.
    ersetze(R"([0-9a-fA-F]{8}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{12})",
            [](const QString& s) { return QString(s.size(), QLatin1Char('0')).replace(8, 1, QLatin1Char('-'))
                                       .replace(13, 1, QLatin1Char('-')).replace(18, 1, QLatin1Char('-'))
                                       .replace(23, 1, QLatin1Char('-')); });
    ersetze(R"(/ID\s*\[\s*<[0-9a-fA-F]+>\s*<[0-9a-fA-F]+>\s*\])", [](const QString& s) {
        QString r = s;
        // A character is zeroed only if it is a hex digit and lies inside angle brackets, that is,
        // when the last '<' at or before it comes after the last '>'. The 'D' of "/ID" is a hex
        // letter, but both searches return -1 for it, so it stays.
        for (qsizetype i = 0; i < r.size(); ++i)
            if (r.at(i).isDigit() || (r.at(i).toLower() >= QLatin1Char('a') && r.at(i).toLower() <= QLatin1Char('f')))
                if (r.lastIndexOf(QLatin1Char('<'), i) > r.lastIndexOf(QLatin1Char('>'), i)) r[i] = QLatin1Char('0');
        return r;
    });
    return pdf;
}

} // namespace

bool Regeln(const QString& ziel)
{
    // The PDF is built in memory and only reaches the disk after festgelegt has made it
    // repeatable.
    QByteArray pdf;
    {
        // The inner block destroys the writer and the buffer before pdf is read below.
        QBuffer puffer(&pdf);
        puffer.open(QIODevice::WriteOnly);
        QPdfWriter schreiber(&puffer);
        schreiber.setTitle(QStringLiteral("Pfiffwerk – Spielregeln"));
        schreiber.setCreator(QStringLiteral("Pfiffwerk"));
        // At 300 dpi, the device pixels that print() lays out the pages with are 300 per inch.
        schreiber.setResolution(300);
        // The page margins are zero so that they are not added on top of the margins the document
        // sets itself.
        schreiber.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                            QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
        // The document adds margins of 2 cm on its own and numbers the pages.

        QTextDocument dok;
        dok.setDefaultFont(QFont(QStringLiteral("DejaVu Serif"), 11));
        dok.setDefaultStyleSheet(QString::fromLatin1(kStil));
        dok.setHtml(QString::fromUtf8(kText));
        // print() splits the document into A4 pages on the writer.
        dok.print(&schreiber);
    }
    // Only the fixed bytes are passed to schreibe, which leaves an identical existing file
    // untouched, so a rebuild does not rewrite the file.
    return schreibe(ziel + QStringLiteral("/REGEL/Pfiffwerk.pdf"), festgelegt(pdf));
}

} // namespace ASSETS
