#!/usr/bin/env python3
"""Writes the program's sample question bank into data/WISSEN.

All questions are our own. Files are Windows-1252 with CR LF line ends, in the bank's
three formats: the area list (one name per line), one index file per area (quoted
items) and one question file per sub-topic (heading line, then records of number,
question, answer and points, one line each). In the areas that allow comments, lines
beginning with an apostrophe are comments.

Run from the repository root:  python3 tools/fragenbank_erzeugen.py
"""
import os
import sys

ZIEL = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "WISSEN")

# Order of the area list as shipped; four empty lines complete the twenty names.
GEBIETSLISTE = ["A-Z", "Aktuelles", "Altes Testament", "Neues Testament", "Geschichte",
                "Land", "Leute", "Natur", "Pflanzen", "Tiere", "Sport", "Sprüche",
                "Technik", "Wegfibel", "- Aufgaben -", "- Ereignisse -"]

# Marker inside a record list: a comment line at this place (comment areas only).
def K(text):
    return ("'", text)

# area caption -> (folder, index file, comments allowed, [(caption, file, [records])])
# A record is (question, answer, points); a K(...) entry is a comment line before the
# next record; a 4-tuple (question, comment, answer, points) puts a comment line between
# the question and its answer.
BANK = {}

BANK["A-Z"] = ("A-Z", "W_A-Z.TXT", False, [
    ("Abkürzungen", "A_ABK.TXT", [
        ("Wofür steht die Abkürzung „usw.“?", "und so weiter", "1"),
        ("Wofür steht „z. B.“?", "zum Beispiel", "1"),
        ("Was bedeutet „Kfz“?", "Kraftfahrzeug", "2"),
        ("Wofür steht „DRK“?", "Deutsches Rotes Kreuz", "2"),
        ("Was bedeutet die Abkürzung „km/h“?", "Kilometer pro Stunde", "2"),
        ("Wofür steht „SOS“ im Volksmund?", "„Save our souls“ (Rettet unsere Seelen)", "3"),
        ("Was heißt „i. A.“ unter einem Brief?", "im Auftrag", "3"),
    ]),
    ("Sprache", "A_SPRACH.TXT", [
        ("Wie viele Buchstaben hat das deutsche Alphabet (ohne Umlaute und ß)?", "26", "1"),
        ("Wie nennt man ein Wort, das vorwärts und rückwärts gelesen gleich bleibt?", "Palindrom (z. B. „Otto“)", "3"),
        ("Welche Wortart ist „schnell“?", "Adjektiv (Eigenschaftswort)", "2"),
        ("Wie heißt die Mehrzahl von „Atlas“?", "Atlanten oder Atlasse", "3"),
        ("Welcher Buchstabe kommt im Deutschen am häufigsten vor?", "E", "2"),
        ("Was ist ein Synonym?", "Ein Wort mit gleicher oder ähnlicher Bedeutung", "2"),
    ]),
])

BANK["Aktuelles"] = ("AKTUELL", "W_AKTUEL.TXT", True, [
    ("RUVA", "AK_RUVA.TXT", [
        K("' Fragen rund um unsere Gruppe - vor dem Spiel bitte auf den neuesten Stand bringen"),
        ("Wie heißt das Handbuch der RUVA?", "Wegfibel", "1"),
        ("Wie viele Fragefelder hat ein Pfiffwerk-Spielbrett?", "30", "1"),
        ("Wie viele Wissensgebiete kann ein Pfiffwerk-Spiel höchstens haben?", "6", "2"),
        K("' Die folgenden Antworten hängen von der eigenen Gruppe ab"),
        ("Wie heißt unsere Gruppe?", "(Name der eigenen Gruppe)", "1"),
        ("An welchem Wochentag treffen wir uns zur Gruppenstunde?", "(Tag der eigenen Gruppenstunde)", "1"),
    ]),
    ("Heimat", "AK_HEIMA.TXT", [
        ("Wie viele Bundesländer hat Deutschland?", "16", "1"),
        ("Welches ist das flächengrößte Bundesland?", "Bayern", "2"),
        ("Welches ist das kleinste Bundesland?", "Bremen", "2"),
        K("' Die nächste Frage an den eigenen Ort anpassen"),
        ("Wie heißt der Fluss, der durch unseren Ort fließt?", "(Fluss am eigenen Ort)", "2"),
        ("Welche drei Bundesländer sind Stadtstaaten?", "Berlin, Hamburg und Bremen", "3"),
    ]),
])

BANK["Altes Testament"] = ("AT", "W_AT.TXT", False, [
    ("Bücher", "AT_BUCH.TXT", [
        ("Wie heißt das erste Buch der Bibel?", "1. Buch Mose (Genesis)", "1"),
        ("Welches Buch enthält 150 Lieder und Gebete?", "Die Psalmen", "2"),
        ("Wie viele Bücher Mose gibt es?", "Fünf", "1"),
        ("In welchem Buch steht die Geschichte von Jona und dem großen Fisch?", "Im Buch Jona", "1"),
        ("Welches Buch folgt auf die fünf Bücher Mose?", "Das Buch Josua", "3"),
        ("In welchem Buch stehen die Sprüche Salomos?", "Im Buch der Sprichwörter (Sprüche)", "2"),
    ]),
    ("Personen", "AT_PERSO.TXT", [
        ("Wer baute die Arche?", "Noah", "1"),
        ("Wie hieß der junge Hirte, der Goliat besiegte?", "David", "1"),
        ("Wer führte das Volk Israel aus Ägypten?", "Mose", "1"),
        ("Wie hieß der Sohn Abrahams und Saras?", "Isaak", "2"),
        ("Welcher Sohn Jakobs wurde von seinen Brüdern verkauft?", "Josef", "2"),
        ("Wer wurde in die Löwengrube geworfen?", "Daniel", "2"),
        ("Wie hieß die Frau, nach der ein ganzes Buch benannt ist und die „Wo du hingehst, da will ich auch hingehen“ sagte?", "Rut", "3"),
    ]),
])

BANK["- Aufgaben -"] = ("AUFGABEN", "W_AUFGAB.TXT", True, [
    ("Standardaufgaben", "AUF_STAN.TXT", [
        K("' Aufgaben für die Aktionsfelder - die Antwort sagt, wann die Aufgabe erfüllt ist"),
        ("Singt gemeinsam die erste Strophe eines Fahrtenliedes.", "Alle singen mit, Text ohne Hilfe", "5"),
        ("Baut aus euren Körpern den Buchstaben „P“.", "Der Buchstabe ist für alle erkennbar", "5"),
        ("Nennt in 30 Sekunden zehn Bäume.", "Zehn verschiedene Bäume in der Zeit", "5"),
        ("Macht einen Kreuzknoten und einen Palstek vor.", "Beide Knoten halten", "5"),
        K("' Für die nächste Aufgabe ein Seil bereitlegen"),
        ("Stellt euch ohne zu sprechen der Größe nach auf.", "Reihe stimmt, niemand hat gesprochen", "5"),
        ("Zeigt pantomimisch einen Beruf; die anderen Gruppen raten.", "Beruf wird erraten", "5"),
    ]),
])

BANK["- Ereignisse -"] = ("EREIGNIS", "W_EREIGN.TXT", True, [
    ("Standardereignisse", "ER_STAN.TXT", [
        K("' Ereignisse für die Ereignisfelder"),
        ("Eure Gruppe darf sofort noch ein Feld wählen.", "Noch ein Zug", "0"),
        ("Die Punkte dieses Feldes gehen an die Gruppe links von euch.", "Punkte an die Nachbargruppe", "0"),
        ("Alle Gruppen erhalten 5 Punkte.", "Je 5 Punkte für alle", "5"),
        ("Ihr müsst eine Runde aussetzen.", "Eine Runde aussetzen", "0"),
        ("Tauscht euren Punktestand mit der Gruppe, die am wenigsten Punkte hat.", "Punktestände tauschen", "0"),
    ]),
])

BANK["Geschichte"] = ("GESCHICH", "W_GESCHI.TXT", False, [
    ("Bauwerke", "G_BAUWER.TXT", [
        ("In welcher Stadt steht das Brandenburger Tor?", "In Berlin", "1"),
        ("Wofür wurden die Pyramiden von Gizeh gebaut?", "Als Grabmäler für Pharaonen", "2"),
        ("In welchem Land steht die Chinesische Mauer?", "In China", "1"),
        ("Welche Stadt ist berühmt für ihren schiefen Turm?", "Pisa", "1"),
        ("In welcher Stadt steht der Kölner Dom?", "In Köln", "1"),
        ("Wie hieß der römische Grenzwall in Germanien?", "Limes", "3"),
    ]),
    ("Deutschland", "G_DEUTSC.TXT", [
        ("In welchem Jahr fiel die Berliner Mauer?", "1989", "2"),
        ("Seit welchem Jahr ist Deutschland wiedervereinigt?", "1990", "2"),
        ("Wer erfand um 1450 den Buchdruck mit beweglichen Lettern?", "Johannes Gutenberg", "2"),
        ("Wie heißt das Grundgesetz abgekürzt?", "GG", "1"),
        ("In welchem Jahr wurde die Bundesrepublik Deutschland gegründet?", "1949", "3"),
        ("Welche Stadt war von 1949 bis 1990 Regierungssitz der Bundesrepublik?", "Bonn", "2"),
    ]),
])

BANK["Wegfibel"] = ("WF", "W_WF.TXT", True, [
    ("Andacht", "WF_A.TXT", [
        K("' Fragen zur Gestaltung einer Andacht in der Gruppe"),
        ("Was ist eine Andacht?", "Eine kurze Zeit der Besinnung mit Lied, Text und Gebet", "2"),
        ("Nenne drei Teile, die zu einer Andacht gehören können.", "z. B. Lied, Bibeltext, Auslegung, Gebet, Segen", "3"),
        ("Wie heißt das Gebet, das Jesus seine Jünger lehrte?", "Vaterunser", "1"),
        ("Womit endet eine Andacht oft?", "Mit einem Segen", "2"),
        ("Warum passt eine Andacht gut ans Lagerfeuer?", "Ruhe und Gemeinschaft am Abend", "2"),
    ]),
    ("Bibelkunde AT", "WF_BK-AT.TXT", [
        ("Wie viele Bücher hat das Alte Testament (in der Lutherbibel)?", "39", "3"),
        ("In welcher Sprache wurde das Alte Testament größtenteils geschrieben?", "Hebräisch", "2"),
        ("Wie viele Gebote gab Gott Mose am Berg Sinai?", "Zehn", "1"),
        ("Welches Zeichen setzte Gott nach der Sintflut?", "Den Regenbogen", "1"),
        ("Wer war der erste König Israels?", "Saul", "3"),
    ]),
    ("Bibelkunde NT", "WF_BK-NT.TXT", [
        ("Wie viele Bücher hat das Neue Testament?", "27", "2"),
        ("Wie heißen die vier Evangelien?", "Matthäus, Markus, Lukas, Johannes", "2"),
        ("In welcher Sprache wurde das Neue Testament geschrieben?", "Griechisch", "2"),
        ("Welches ist das letzte Buch der Bibel?", "Die Offenbarung des Johannes", "1"),
        ("Wer schrieb die meisten Briefe im Neuen Testament?", "Paulus", "2"),
    ]),
    ("RUVA-Geschichte", "WF_RUVA.TXT", [
        K("' Geschichte der Jugendarbeit - die Fragen zur eigenen Gruppe selbst ergänzen"),
        ("Wie nannte sich die Wanderbewegung junger Leute um 1900 in Deutschland?", "Wandervogel", "3"),
        ("Was ist eine „Fahrt“ in der Jugendarbeit?", "Eine mehrtägige Wanderung oder Reise der Gruppe", "2"),
        ("Wie nennt man das Buch, in dem eine Gruppe ihre Erlebnisse festhält?", "Chronik (Gruppenbuch)", "2"),
        ("Was ist ein Halstuch in vielen Jugendgruppen?", "Ein Erkennungszeichen der Gruppe", "1"),
        ("In welchem Jahr wurde unsere Ortsgruppe gegründet?", "(aus der eigenen Chronik)", "2"),
    ]),
    ("Erste Hilfe", "WF_EH.TXT", [
        K("' Erste Hilfe - Antworten nach dem Stand der Erste-Hilfe-Ausbildung"),
        ("Welche Nummer wählst du im Notfall für Rettungsdienst und Feuerwehr?", "112", "1"),
        ("In welche Lage bringst du eine bewusstlose Person, die normal atmet?", "Stabile Seitenlage", "2"),
        ("In welchem Verhältnis wechseln Herzdruckmassage und Beatmung?", "30 : 2", "3"),
        ("Was tust du zuerst bei einer kleinen Verbrennung?", "Mit handwarmem Wasser kühlen", "2"),
        K("' Bei der nächsten Frage auf die Kopfhaltung achten"),
        ("Wie hältst du den Kopf bei Nasenbluten?", "Nach vorn gebeugt, Nacken kühlen", "2"),
        ("Die fünf W-Fragen beim Notruf: Nenne drei davon.", "Wo, was, wie viele, welche Verletzungen, warten auf Rückfragen", "3"),
        ("Wie entfernst du eine Zecke?", "Mit Zeckenzange oder Pinzette hautnah langsam herausziehen", "2"),
    ]),
    ("Erzählen", "WF_ERZ.TXT", [
        ("Was braucht jede gute Geschichte?", "Anfang, Höhepunkt und Schluss", "2"),
        ("Wie nennt man eine kurze Geschichte mit einer Lehre, oft mit Tieren?", "Fabel", "2"),
        ("Womit beginnen viele Märchen?", "„Es war einmal …“", "1"),
        ("Was hilft beim Erzählen am Lagerfeuer?", "Langsam sprechen, Pausen, Blickkontakt", "2"),
        ("Wie nennt man eine überlieferte Erzählung über einen Ort oder eine Person, oft mit wahrem Kern?", "Sage", "3"),
    ]),
    ("Feuerstellen", "WF_F.TXT", [
        K("' Feuer nur an erlaubten Stellen und mit Erlaubnis machen"),
        ("Wie heißt ein Feuer, bei dem die Hölzer wie ein Zelt aufgestellt werden?", "Pyramidenfeuer (Zeltfeuer)", "2"),
        ("Welches Feuer eignet sich gut zum Kochen mit einem Topf?", "Kochfeuer, z. B. Grabenfeuer oder Sternfeuer", "3"),
        ("Was gehört immer neben eine Feuerstelle?", "Löschwasser oder Sand", "1"),
        ("Was legst du zuerst in die Feuerstelle: Zunder, Reisig oder Scheite?", "Zunder", "1"),
        ("Woran erkennst du, dass ein Feuer ganz aus ist?", "Keine Glut, Asche ist kalt", "2"),
    ]),
    ("Frühsport", "WF_FS.TXT", [
        ("Warum macht man vor dem Sport Aufwärmübungen?", "Muskeln und Kreislauf kommen in Schwung, weniger Verletzungen", "2"),
        ("Nenne eine Übung für die Bauchmuskeln.", "z. B. Sit-ups, Unterarmstütz", "1"),
        ("Was ist ein Hampelmann?", "Sprungübung mit Armen und Beinen seitlich auseinander und zusammen", "1"),
        ("Wie lange sollte man eine Dehnung etwa halten?", "Etwa 20 bis 30 Sekunden", "2"),
        ("Was solltest du nach dem Frühsport trinken?", "Wasser oder Tee", "1"),
    ]),
    ("Geheimschrift", "WF_GS.TXT", [
        ("Wie heißt die Geheimschrift, bei der jeder Buchstabe um drei Stellen verschoben wird?", "Cäsar-Verschlüsselung", "3"),
        ("Entschlüssle mit der Verschiebung um eins: „MBHFS“", "LAGER", "3"),
        ("Womit kann man unsichtbar schreiben, sodass die Schrift über einer Kerze erscheint?", "Zitronensaft", "2"),
        ("Wie heißt das Alphabet aus kurzen und langen Zeichen für Funk und Licht?", "Morsealphabet", "2"),
        ("Wie lautet „SOS“ im Morsealphabet?", "··· ––– ···", "3"),
    ]),
    ("Wegmeister", "WF_WM.TXT", [
        ("Wie viele Kilometer schafft eine Gruppe beim Wandern ungefähr in einer Stunde?", "Etwa 4 Kilometer", "2"),
        ("Wer geht bei einer Wanderung am Ende der Gruppe?", "Ein erfahrener Begleiter als Schlusslicht", "1"),
        ("Auf welcher Straßenseite geht eine Gruppe ohne Gehweg?", "Links, dem Verkehr entgegen", "2"),
        ("Was gehört in jeden Wanderrucksack?", "Wasser, Regenschutz, Erste-Hilfe-Set, Karte", "2"),
        ("Wie plant man Pausen bei einer langen Wanderung?", "Regelmäßig, etwa jede Stunde kurz", "2"),
    ]),
    ("Heraldik", "WF_HE.TXT", [
        ("Wie nennt man die Lehre von den Wappen?", "Heraldik (Wappenkunde)", "1"),
        ("Wie heißen Gold und Silber in der Wappenkunde?", "Metalle", "3"),
        ("Welches Tier ist im Wappen der Bundesrepublik Deutschland?", "Der Adler", "1"),
        ("Welche Seite ist in der Wappenkunde „rechts“?", "Die vom Schildträger aus rechte, also vom Betrachter aus linke Seite", "3"),
        ("Was ist ein Wappenschild?", "Die Fläche, auf der die Figuren und Farben eines Wappens stehen", "2"),
    ]),
    ("Karte+Kompaß", "WF_KK.TXT", [
        ("Bei einem Maßstab von 1 : 25 000 - wie viele Meter sind 4 cm auf der Karte?", "1000 Meter", "3"),
        ("Wohin zeigt die Nadel eines Kompasses?", "Nach Norden (magnetischer Nordpol)", "1"),
        ("Wie viele Grad hat ein voller Kreis auf dem Kompass?", "360", "1"),
        ("Welche Himmelsrichtung liegt bei 90 Grad?", "Osten", "2"),
        ("Was zeigen Höhenlinien auf einer Karte?", "Punkte gleicher Höhe; eng beieinander heißt steil", "2"),
        ("Wo steht die Sonne ungefähr um 12 Uhr mittags (Sommerzeit: 13 Uhr)?", "Im Süden", "2"),
    ]),
    ("Kirchengeschichte", "WF_KG.TXT", [
        ("In welchem Jahr veröffentlichte Martin Luther seine 95 Thesen?", "1517", "2"),
        ("In welche Sprache übersetzte Luther die Bibel?", "Ins Deutsche", "1"),
        ("Welches Fest feiert die Ausgießung des Heiligen Geistes?", "Pfingsten", "2"),
        ("Wie nennt man die Zeit vor Weihnachten?", "Advent", "1"),
        ("Welcher Tag erinnert am 31. Oktober an die Reformation?", "Reformationstag", "2"),
    ]),
    ("Knoten", "WF_KN.TXT", [
        ("Mit welchem Knoten verbindet man zwei gleich dicke Seile?", "Kreuzknoten (Weberknoten)", "2"),
        ("Welcher Knoten bildet eine feste Schlinge, die sich nicht zuzieht?", "Palstek", "3"),
        ("Welcher Knoten verhindert, dass ein Seilende durch eine Öse rutscht?", "Achtknoten", "2"),
        ("Wie heißt der Knoten, mit dem man ein Seil an einem Pfahl festmacht?",
         "' Tipp: vormachen lassen, dann zählt die Antwort doppelt",
         "Webeleinstek", "2"),
        ("Welcher Knoten verbindet zwei unterschiedlich dicke Seile?", "Schotstek", "3"),
        ("Womit sichert man ein Seilende gegen Aufdrehen?", "Mit einem Takling", "3"),
    ]),
    ("Krokieren", "WF_KROKI.TXT", [
        ("Was ist ein Kroki?", "Eine einfache Geländeskizze", "1"),
        ("Was gehört auf jedes Kroki?", "Nordpfeil, Maßstab oder Entfernungen, Datum, Zeichner", "2"),
        ("Wie misst man beim Krokieren Entfernungen ohne Maßband?", "Mit Schritten (Doppelschritten)", "2"),
        ("Womit zeichnet man ein Kroki im Gelände am besten?", "Mit Bleistift auf festem Untergrund", "1"),
        ("Wozu dient eine Legende auf einem Kroki?", "Sie erklärt die verwendeten Zeichen", "2"),
    ]),
    ("Lagerkunst", "WF_LK.TXT", [
        K("' Lagerkunst: Platz, Zelte, Ordnung"),
        ("Warum stellt man ein Zelt nicht in eine Mulde?", "Bei Regen sammelt sich dort Wasser", "2"),
        ("Wohin zeigt der Zelteingang am besten?", "Weg von der Wetterseite (meist nach Osten)", "2"),
        ("Was tut man bei Regen mit den Zeltleinen?", "Etwas lockern, weil sie nass schrumpfen", "3"),
        ("Wie weit sollte eine Feuerstelle von den Zelten entfernt sein?", "Mehrere Meter, Funkenflug beachten", "2"),
        ("Was bedeutet „Hinterlasse den Platz besser, als du ihn vorgefunden hast“?", "Alles aufräumen und keinen Müll zurücklassen", "1"),
    ]),
    ("Schätzen+Messen", "WF_SM.TXT", [
        ("Wie lang ist ein normaler Schritt eines Erwachsenen ungefähr?", "Etwa 70 bis 80 cm", "2"),
        ("Wie kann man die Höhe eines Baumes schätzen?", "Mit dem Försterdreieck oder einem Stock auf Armlänge", "3"),
        ("Wie lange braucht der Donner etwa für einen Kilometer?", "Etwa 3 Sekunden", "3"),
        ("Wie breit ist ungefähr eine ausgestreckte Hand (Daumen bis kleiner Finger)?", "Etwa 20 cm", "2"),
        ("Wie viele Zentimeter hat ein Meter?", "100", "1"),
    ]),
    ("Waldläuferzeichen", "WF_WZ.TXT", [
        ("Was bedeutet ein Pfeil aus Stöcken auf dem Weg?", "Hier entlang", "1"),
        ("Was bedeutet ein Kreuz aus zwei Stöcken?", "Diesen Weg nicht gehen", "1"),
        ("Was bedeutet ein Kreis mit einem Punkt in der Mitte?", "Ziel erreicht (Ende der Spur)", "2"),
        ("Womit legt man Waldläuferzeichen, damit die Natur nicht leidet?", "Mit Steinen, Zapfen und trockenen Stöcken", "2"),
        ("Was tut die letzte Gruppe mit den Zeichen?", "Sie räumt sie weg", "2"),
    ]),
    ("Werkzeugkunde", "WF_WK.TXT", [
        ("Wie trägt man ein Beil sicher?", "Mit der Schneide nach unten, am besten in der Schutzhülle", "2"),
        ("In welche Richtung schnitzt man mit dem Messer?", "Immer vom Körper weg", "1"),
        ("Welche Säge eignet sich für dicke Äste im Lager?", "Bügelsäge", "2"),
        ("Womit schärft man ein Taschenmesser?", "Mit einem Schleifstein", "2"),
        ("Wie reicht man ein offenes Messer weiter?", "Mit dem Griff voran", "1"),
    ]),
])

BANK["Land"] = ("LAND", "W_LAND.TXT", False, [
    ("Flüsse", "LA_FLUSS.TXT", [
        ("Welcher Fluss fließt durch Köln?", "Der Rhein", "1"),
        ("Welcher ist der längste Fluss Deutschlands (deutscher Anteil)?", "Der Rhein", "2"),
        ("In welches Meer mündet die Donau?", "Ins Schwarze Meer", "3"),
        ("An welchem Fluss liegt Hamburg?", "An der Elbe", "1"),
        ("Welcher Fluss fließt durch Paris?", "Die Seine", "2"),
        ("Welcher ist der längste Fluss Afrikas?", "Der Nil", "2"),
    ]),
    ("Städte", "LA_STADT.TXT", [
        ("Was ist die Hauptstadt von Frankreich?", "Paris", "1"),
        ("Was ist die Hauptstadt von Österreich?", "Wien", "1"),
        ("Welche Stadt heißt auch „die Ewige Stadt“?", "Rom", "2"),
        ("Was ist die Hauptstadt der Schweiz (Bundesstadt)?", "Bern", "2"),
        ("Welche ist die größte Stadt Deutschlands?", "Berlin", "1"),
        ("In welcher Stadt steht der Eiffelturm?", "In Paris", "1"),
        ("Was ist die Hauptstadt von Norwegen?", "Oslo", "2"),
    ]),
])

BANK["Leute"] = ("LEUTE", "W_LEUTE.TXT", False, [
    ("Erfinder", "LE_ERFIN.TXT", [
        ("Wer baute 1886 eines der ersten Automobile mit Benzinmotor?", "Carl Benz", "2"),
        ("Wer gilt als Erfinder der Glühbirne, die sich durchsetzte?", "Thomas Alva Edison", "2"),
        ("Wer erfand das Laufrad, den Vorläufer des Fahrrads?", "Karl Drais", "3"),
        ("Welcher deutsche Ingenieur baute einen der ersten Computer?", "Konrad Zuse", "3"),
        ("Wer entdeckte die nach ihm benannten X-Strahlen?", "Wilhelm Conrad Röntgen", "2"),
    ]),
    ("Kultur", "LE_KULT.TXT", [
        ("Wer schrieb „Faust“?", "Johann Wolfgang von Goethe", "2"),
        ("Welcher Komponist wurde in Bonn geboren und wurde später taub?", "Ludwig van Beethoven", "2"),
        ("Wer malte die „Mona Lisa“?", "Leonardo da Vinci", "1"),
        ("Welche Brüder sammelten deutsche Märchen?", "Die Brüder Grimm", "1"),
        ("Wer schrieb „Wilhelm Tell“?", "Friedrich Schiller", "3"),
        ("Welcher Komponist schrieb „Die Zauberflöte“?", "Wolfgang Amadeus Mozart", "2"),
    ]),
])

BANK["Natur"] = ("NATUR", "W_NATUR.TXT", False, [
    ("Himmel", "NA_HIMM.TXT", [
        ("Welcher Planet ist der Sonne am nächsten?", "Merkur", "2"),
        ("Wie heißt der Stern, der fast genau über dem Nordpol steht?", "Polarstern", "2"),
        ("Wie viele Planeten hat unser Sonnensystem?", "Acht", "1"),
        ("Aus welchem Sternbild kann man den Polarstern finden?", "Aus dem Großen Wagen", "3"),
        ("Wie lange braucht der Mond ungefähr für einen Umlauf um die Erde?", "Etwa 27 Tage (von Vollmond zu Vollmond etwa 29,5)", "3"),
        ("Welcher ist der größte Planet unseres Sonnensystems?", "Jupiter", "2"),
    ]),
    ("Wasser", "NA_WASS.TXT", [
        ("Bei wie viel Grad Celsius gefriert Wasser?", "0 °C", "1"),
        ("Bei wie viel Grad siedet Wasser auf Meereshöhe?", "100 °C", "1"),
        ("Wie nennt man Wasser in fester Form?", "Eis", "1"),
        ("Wie nennt man den Kreislauf aus Verdunsten, Regen und Abfließen?", "Wasserkreislauf", "2"),
        ("Welcher Anteil der Erdoberfläche ist ungefähr von Wasser bedeckt?", "Etwa 70 Prozent", "2"),
        ("Warum schwimmt Eis auf dem Wasser?", "Eis ist leichter (weniger dicht) als flüssiges Wasser", "3"),
    ]),
])

BANK["Neues Testament"] = ("NT", "W_NT.TXT", False, [
    ("Evangelien", "NT_EVAN.TXT", [
        ("In welcher Stadt wurde Jesus geboren?", "In Betlehem", "1"),
        ("In welchem Ort wuchs Jesus auf?", "In Nazaret", "2"),
        ("Wie viele Jünger berief Jesus?", "Zwölf", "1"),
        ("Mit wie vielen Broten und Fischen wurden die Fünftausend satt?", "Fünf Brote und zwei Fische", "2"),
        ("Welches Gleichnis erzählt von einem Sohn, der sein Erbe verschwendet?", "Der verlorene Sohn", "2"),
        ("Wer half dem Überfallenen im bekannten Gleichnis?", "Der barmherzige Samariter", "2"),
    ]),
    ("Personen", "NT_PERSO.TXT", [
        ("Wie hieß der Fischer, den Jesus „Fels“ nannte?", "Petrus (Simon)", "2"),
        ("Wer taufte Jesus im Jordan?", "Johannes der Täufer", "1"),
        ("Wie hieß der Zöllner, der auf einen Baum stieg, um Jesus zu sehen?", "Zachäus", "2"),
        ("Wie hieß die Mutter von Jesus?", "Maria", "1"),
        ("Welcher Jünger zweifelte an der Auferstehung?", "Thomas", "2"),
    ]),
])

BANK["Pflanzen"] = ("PFLANZEN", "W_PFLANZ.TXT", False, [
    ("Bäume", "PF_BAUM.TXT", [
        ("Welcher Baum hat weiße Rinde mit schwarzen Flecken?", "Die Birke", "1"),
        ("Welcher heimische Nadelbaum verliert im Herbst seine Nadeln?", "Die Lärche", "3"),
        ("Welche Früchte trägt die Eiche?", "Eicheln", "1"),
        ("Wie unterscheidet man Fichte und Tanne an den Zapfen?", "Fichtenzapfen hängen, Tannenzapfen stehen aufrecht", "3"),
        ("Wie kann man das Alter eines gefällten Baumes bestimmen?", "An den Jahresringen", "2"),
        ("Von welchem Baum stammen Bucheckern?", "Von der Rotbuche", "2"),
    ]),
    ("Pilze", "PF_PILZE.TXT", [
        ("Welcher giftige Pilz hat einen roten Hut mit weißen Punkten?", "Fliegenpilz", "1"),
        ("Was gilt für Pilze, die man nicht sicher kennt?", "Nicht sammeln und nicht essen", "1"),
        ("Welcher Pilz ist einer der gefährlichsten Giftpilze Europas?", "Grüner Knollenblätterpilz", "3"),
        ("Wie heißt der unterirdische Teil eines Pilzes aus feinen Fäden?", "Myzel (Pilzgeflecht)", "3"),
        ("Wie heißt ein beliebter Speisepilz mit gelbem Trichterhut?", "Pfifferling", "2"),
    ]),
])

BANK["Sport"] = ("SPORT", "W_SPORT.TXT", False, [
    ("Ballsport", "SP_BALL.TXT", [
        ("Wie viele Spieler einer Mannschaft stehen beim Fußball auf dem Feld?", "Elf", "1"),
        ("Wie viele Spieler hat eine Volleyballmannschaft auf dem Feld?", "Sechs", "2"),
        ("Wie hoch hängt ein Basketballkorb?", "3,05 Meter", "3"),
        ("In welcher Sportart gibt es einen „Siebenmeter“?", "Handball", "2"),
        ("Wie lange dauert ein Fußballspiel ohne Verlängerung?", "90 Minuten", "1"),
        ("Wie viele Punkte zählt ein Korb von jenseits der Dreierlinie?", "Drei", "1"),
    ]),
    ("Olympiade", "SP_OLYMP.TXT", [
        ("Wie viele Ringe hat das olympische Symbol?", "Fünf", "1"),
        ("In welchem Land fanden die antiken Olympischen Spiele statt?", "In Griechenland", "1"),
        ("Alle wie viele Jahre finden Olympische Sommerspiele statt?", "Alle vier Jahre", "1"),
        ("Wie lang ist die Marathonstrecke?", "42,195 Kilometer", "3"),
        ("Was wird zu Beginn der Spiele im Stadion entzündet?", "Das olympische Feuer", "2"),
    ]),
])

BANK["Sprüche"] = ("SPRUECHE", "W_SPRUCH.TXT", False, [
    ("Tiere", "SPR_TIER.TXT", [
        ("Ergänze: „Der frühe Vogel …“", "… fängt den Wurm.", "1"),
        ("Ergänze: „Wenn die Katze aus dem Haus ist, …“", "… tanzen die Mäuse auf dem Tisch.", "1"),
        ("Ergänze: „Hunde, die bellen, …“", "… beißen nicht.", "1"),
        ("Ergänze: „Besser den Spatz in der Hand …“", "… als die Taube auf dem Dach.", "2"),
        ("Ergänze: „Eine Schwalbe …“", "… macht noch keinen Sommer.", "2"),
    ]),
    ("Menschen", "SPR_MENS.TXT", [
        ("Ergänze: „Übung macht …“", "… den Meister.", "1"),
        ("Ergänze: „Wer anderen eine Grube gräbt, …“", "… fällt selbst hinein.", "1"),
        ("Ergänze: „Morgenstund …“", "… hat Gold im Mund.", "1"),
        ("Ergänze: „Viele Köche …“", "… verderben den Brei.", "2"),
        ("Ergänze: „Was du heute kannst besorgen, …“", "… das verschiebe nicht auf morgen.", "2"),
        ("Ergänze: „Aller Anfang …“", "… ist schwer.", "1"),
    ]),
])

BANK["Technik"] = ("TECHNIK", "W_TECH.TXT", False, [
    ("Fahrrad", "TE_FAHR.TXT", [
        ("Welche Farbe hat der Rückstrahler hinten am Fahrrad?", "Rot", "1"),
        ("Welche Farbe haben die Speichenreflektoren oder Reflexstreifen an den Reifen?", "Weiß (oder gelb)", "2"),
        ("Was überträgt die Kraft von den Pedalen auf das Hinterrad?", "Die Kette", "1"),
        ("Wozu dient die Gangschaltung?", "Sie passt die Übersetzung an Steigung und Tempo an", "2"),
        ("Wie viele voneinander unabhängige Bremsen braucht ein Fahrrad?", "Zwei", "2"),
    ]),
    ("Physik", "TE_PHYS.TXT", [
        ("In welcher Einheit misst man elektrische Spannung?", "Volt", "1"),
        ("Was ist schneller: Licht oder Schall?", "Licht", "1"),
        ("Wie heißt die Kraft, die alles zur Erde hin zieht?", "Schwerkraft (Gravitation)", "2"),
        ("Welche Pole eines Magneten ziehen sich an?", "Ungleiche (Nord und Süd)", "2"),
        ("In welcher Einheit misst man die Stromstärke?", "Ampere", "2"),
        ("Wie schnell ist der Schall in der Luft ungefähr?", "Etwa 340 Meter pro Sekunde", "3"),
    ]),
])

BANK["Tiere"] = ("TIERE", "W_TIERE.TXT", False, [
    ("Vögel", "TI_VOGEL.TXT", [
        ("Welcher Vogel klopft Löcher in Baumstämme?", "Der Specht", "1"),
        ("Welcher Vogel legt seine Eier in fremde Nester?", "Der Kuckuck", "2"),
        ("Welcher einheimische Vogel hat eine orangerote Brust?", "Das Rotkehlchen", "1"),
        ("Welcher Vogel ist das Wappentier vieler Länder und jagt aus der Luft?", "Der Adler", "1"),
        ("Welcher Zugvogel baut sein Nest aus Lehm unter Dachvorsprüngen?", "Die Schwalbe (Mehlschwalbe)", "2"),
        ("Welcher Vogel kann rückwärts fliegen?", "Der Kolibri", "3"),
    ]),
    ("Säuger", "TI_SAEUG.TXT", [
        ("Welches ist das größte Säugetier der Erde?", "Der Blauwal", "1"),
        ("Welches Säugetier kann wirklich fliegen?", "Die Fledermaus", "2"),
        ("Wie heißt das männliche Reh?", "Rehbock", "2"),
        ("Welches heimische Tier hält Winterschlaf und frisst gern Insekten?", "Der Igel", "1"),
        ("Welches Säugetier legt Eier?", "Das Schnabeltier", "3"),
        ("Wie heißt die Wohnung eines Fuchses?", "Fuchsbau", "1"),
    ]),
])


def schreiben(pfad, zeilen):
    daten = "".join(z + "\r\n" for z in zeilen).encode("cp1252")
    os.makedirs(os.path.dirname(pfad), exist_ok=True)
    with open(pfad, "wb") as f:
        f.write(daten)


def quote(text):
    return '"' + text.replace('"', '""') + '"'


def main():
    ziel = os.path.normpath(sys.argv[1] if len(sys.argv) > 1 else ZIEL)
    zeilen = ["Wissensgebiete für das Pfiffwerk"] + GEBIETSLISTE
    zeilen += [""] * (21 - len(zeilen))
    schreiben(os.path.join(ziel, "WISSEN.TXT"), zeilen)

    for gebiet, (ordner, index, kommentare, themen) in BANK.items():
        kopf = "Wegfibel - Themen" if ordner == "WF" else gebiet + " - Unterthemen"
        titel = [t[0] for t in themen]
        assert len(titel) <= 20
        items = [quote(kopf)] + [quote(t) for t in titel] + [quote("")] * (20 - len(titel))
        schreiben(os.path.join(ziel, ordner, index), items)

        for (thema, datei, saetze) in themen:
            zeilen = [gebiet + " : " + thema]
            nr = 0
            for s in saetze:
                if s[0] == "'":
                    assert kommentare, (gebiet, thema)
                    zeilen.append(s[1])
                    continue
                nr += 1
                if len(s) == 4:
                    assert kommentare and s[1].startswith("'"), (gebiet, thema)
                    zeilen += [str(nr), s[0], s[1], s[2], s[3]]
                else:
                    zeilen += [str(nr), s[0], s[1], s[2]]
            schreiben(os.path.join(ziel, ordner, datei), zeilen)


if __name__ == "__main__":
    main()
