#pragma once
// Text boxes whose text goes into one of the program's files show at once what the file
// will hold: a character that the file's code page (Windows-1252) cannot hold becomes '?' as
// it is typed, pasted or dropped, as the text boxes of the program's home platform did. So
// what the user sees is what is saved, and no save changes a text behind the user's back.
class QLineEdit;
class QPlainTextEdit;

namespace DATEITEXT {

void Angleichen(QLineEdit* box);
void Angleichen(QPlainTextEdit* box);

} // namespace DATEITEXT
