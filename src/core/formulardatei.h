#pragma once
// The form file (*.PWK): the magic item "Pfiffwerk", the kind "PW" (quiz form) or "Test"
// (test form), then the sections of that kind, each a header item and a fixed number of
// items without keys.
//
// Reading parses into a separate record; only a complete, valid file is applied to the
// program's tables (Anwenden). Writing builds the whole file from a record.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <array>
#include <optional>
#include "core/zustand.h"

namespace FORMULARDATEI {

inline const QString Kennung = QStringLiteral("Pfiffwerk");
inline const QString ArtPW = QStringLiteral("PW");
inline const QString ArtTest = QStringLiteral("Test");

// Files larger than this are no form files (a full form is a few kilobytes).
constexpr qsizetype kMaxDateigroesse = 4 * 1024 * 1024;

// "[PWINI]": the kind once more and the layout counts.
struct PWIni {
    QString FormularTyp;
    int FragenGesamt = 0, FragenProWissen = 0, AnzahlWissen = 0;
};
// "[ALLGEMEINES]": the quiz header.
struct Allgemeines {
    QString PWNr, PWDatum, PWZeit;
};
// "[PWPUNKTE]": rule values of the quiz form. Held here in Spezialart order; the file keeps
// its own order of kinds.
struct PWPunkte {
    std::array<int, PW::ARTEN> Felder{};
    std::array<int, PW::ARTEN> Punkte{};
    float FeldAbstand = 0.0f;
    int FormularFarbe = 0;
};
// "[FRAGEN]": the quiz board.
struct Fragen {
    std::array<QString, PW::WISSEN + 1> PWWissen;
    std::array<QString, PW::FELDER + 1> PWFrage, PWAntwort, PWSpezial;
};
// "[WF-ALLGEMEINES]": the test header captions.
struct WFAllgemeines {
    QString Titel, Fach, Gruppe;
};
// "[WF-FRAGEN]": the test rows.
struct WFFragen {
    QString WFFach;
    std::array<QString, PW::WFZEILEN + 1> WFFrage, WFAntwort;
    std::array<int, PW::WFZEILEN + 1> WFPunkte{};
    int WFGesamtpunkte = 0;
};

// One form file. Sections a file does not hold stay empty; applying the record leaves the
// values of a missing section as they were.
struct Formulardaten {
    QString Formularart;   // "PW" or "Test"
    std::optional<PWIni> pwIni;
    std::optional<Allgemeines> allgemeines;
    std::optional<PWPunkte> pwPunkte;
    std::optional<Fragen> fragen;
    std::optional<WFAllgemeines> wfAllgemeines;
    std::optional<WFFragen> wfFragen;
    std::optional<std::array<QString, 6>> hilfe;   // "[HILFE]", read but never written, 1..5
    std::optional<QString> bemerkung;              // "[BEMERKUNG]", read but never written
};

enum class Stand {
    Leer,           // empty file: nothing to read
    KeineKennung,   // not a form file: wrong magic, unknown kind, or bytes that are not text
    Gelesen,        // the whole file was read
    Fehler,         // damaged: `fehler` holds the number (62 short, 6 out of range, 13 no number)
};

struct Leseergebnis {
    Stand stand = Stand::Leer;
    int fehler = 0;
    Formulardaten daten;   // Formularart is set as soon as the kind item was read
};

bool BekannteArt(const QString& art);

// Parses a whole file, as it lies on disk: UTF-8 is read as such (CP1252::AusDatei).
// Touches no program state.
Leseergebnis Lesen(QByteArrayView bytes);

// The bytes of the file for d.Formularart ("PW" or "Test"); empty for any other kind.
// *verlustfrei tells whether every character fitted the code page.
QByteArray Schreiben(const Formulardaten& d, bool* verlustfrei = nullptr);

// A record of the open form's tables for the kind `art`. The header texts come from the
// tables' header values (PWNr..., WF...Geladen); the caller puts in the editor's texts.
Formulardaten AusTabellen(const QString& art);

// Applies a record that was read whole: every section it holds goes into the tables, the
// kind into FormularTyp, then the defaults for zero values.
void Anwenden(const Formulardaten& d);

// Defaults after reading a form file: points Aktion 0 -> 5, Ereignis 0 -> 10, Glück 0 -> 10,
// Joker 0 -> 5 (Risiko keeps 0), editor colour 0 -> 7.
void StandardwerteNachLesen();

} // namespace FORMULARDATEI
