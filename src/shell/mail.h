#pragma once
// The mail link: opens the user's mail program on a new mail to an address, with a
// subject and a text filled in.
#include <QString>

class QWidget;

namespace SHELL {

// Appends one parameter ("name=value", already encoded) to the query of a URL: the first
// one after "?", every further one after "&".
void MailParameter(QString& Abfrage, const QString& Parameter);

// The "mailto:" address for a mail to Adresse with the subject Betreff and the text Text;
// an empty subject or text is left out. Address, subject and text are percent-encoded
// (UTF-8), so blanks, umlauts, '&', '?' and '#' arrive as they were typed.
QString MailAdresseFuer(const QString& Adresse, const QString& Betreff, const QString& Text);

// Hands the "mailto:" address to the system, which opens the default mail program. The
// pointer shows the hourglass meanwhile. When no mail program starts, nothing is said.
void SendeMail(QWidget* fenster, const QString& Adresse, const QString& Betreff, const QString& Text);

} // namespace SHELL
