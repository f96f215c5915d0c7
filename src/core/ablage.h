#pragma once
// Decisions of saving and opening forms that need no window: the extension rule of a new
// name, the recent-file list, and the texts the form picker and the save questions show.
#include <QString>
#include <array>

namespace ABLAGE {

// A new form name gets its extension: when the last four characters, upper-cased, are not
// `endung` (".PWK"), it is appended ("TEST1" -> "TEST1.PWK", "TEST1.TXT" -> "TEST1.TXT.PWK";
// "test1.pwk" stays). An empty name stays empty.
QString EndungAnhaengen(const QString& pfad, const QString& endung = QStringLiteral(".PWK"));

// The recent-file list, newest first. A path already in it (compared exactly) keeps its
// place and nothing changes (false); otherwise everything moves down one place, the last
// entry drops out and the path comes first (true).
bool DateilisteEintragen(std::array<QString, 4>& liste, const QString& pfad);

// The overwrite question for an existing file (Modus 1 names the settings file).
QString UeberschreibenText(const QString& pfad, int Modus = 0);

// The form picker's info text for the counts of a previewed form (lines joined by "\n").
QString PickerInfo(int gesamt, int wissen, int proWissen);
// The picker's info text when no file has been chosen yet.
QString PickerInfoStart();

// Help line text of a preview: " Ich lade ...  " and the last 12 characters of the path.
QString VorschauHilfe(const QString& pfad);

} // namespace ABLAGE
