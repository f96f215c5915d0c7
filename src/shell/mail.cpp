/*
 * Builds percent-encoded mailto: URLs and asks the desktop to open them with the default mail
 * program.
 */
#include "shell/mail.h"
#include "platform/mauszeiger.h"
#include <QDesktopServices>
#include <QUrl>

namespace SHELL {

namespace {
// Percent-encodes text as UTF-8. Characters listed in frei stay as they are, which is how "@"
// survives in the address.
QString kodiert(const QString& text, const QByteArray& frei = {})
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text, frei));
}
} // namespace

void MailParameter(QString& Abfrage, const QString& Parameter)
{
    if (Abfrage.isEmpty())
        Abfrage = QStringLiteral("?") + Parameter;
    else
        Abfrage += QStringLiteral("&") + Parameter;
}

QString MailAdresseFuer(const QString& Adresse, const QString& Betreff, const QString& Text)
{
    QString Abfrage;
    if (!Betreff.isEmpty()) MailParameter(Abfrage, QStringLiteral("subject=") + kodiert(Betreff));
    if (!Text.isEmpty()) MailParameter(Abfrage, QStringLiteral("body=") + kodiert(Text));
    // Example: subject "Hallo Welt" with an empty text gives the encoded address followed by
    // "?subject=Hallo%20Welt", with no body part.
    return QStringLiteral("mailto:") + kodiert(Adresse, "@") + Abfrage;
}

void SendeMail(QWidget* /*fenster*/, const QString& Adresse, const QString& Betreff, const QString& Text)
{
    // The scheme is fixed, so whatever the address holds, only a mail program is asked.
    const QUrl url = QUrl::fromEncoded(MailAdresseFuer(Adresse, Betreff, Text).toLatin1(), QUrl::StrictMode);
    ZEIGER::Sanduhr();
    QDesktopServices::openUrl(url);
    ZEIGER::Normal();
}

} // namespace SHELL
