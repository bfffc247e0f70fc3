/*
 * Turns the five boxes of the refer-a-friend form into either a complaint or the address of the
 * maker's referral page. Blanks are trimmed and the fields are checked in a fixed order. Every
 * value is then percent-encoded into the query parameters taf1 to taf6.
 */
#include "ui/dialogs/Referral.h"

#include "shell/Text.h"

#include "QuarvelConfig.h"

#include <QUrl>

namespace quarvel::ui {

namespace {

// Everything but the unreserved characters (letters, digits, "-", ".", "_", "~") is encoded:
// blanks become %20 rather than "+", which some servers would keep as a plus sign.
QString queryValue(const QString& value) {
    // For example, "a b&c" gives "a%20b%26c", and "é" gives its UTF-8 bytes as "%C3%A9".
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

bool missing(const QString& field, QLatin1String placeholder) {
    return field.isEmpty() || field == placeholder;
}

QString address(const ReferralForm& fields) {
    // taf6 carries the program's own page on the same host, encoded like the typed values.
    const QString site = QLatin1String("http://") + config::mainHost();
    return site + QLatin1String("/orvs-refer-a-friend.php?taf1=") + queryValue(fields.yourName) +
           QLatin1String("&taf2=") + queryValue(fields.yourEmail) + QLatin1String("&taf3=") +
           queryValue(fields.message) + QLatin1String("&taf4=") + queryValue(fields.friendName) +
           QLatin1String("&taf5=") + queryValue(fields.friendEmail) + QLatin1String("&taf6=") +
           queryValue(site + QLatin1String("/quarvel/"));
}

// Checks run in order and the first failing one wins. With both e-mail boxes empty, the complaint
// is about distinct addresses, not missing ones. With both boxes still on their placeholders,
// which lack "@", it is about proper addresses.
const char* complaint(const ReferralForm& f) {
    if (f.yourEmail == f.friendEmail)
        return "Please Enter Distinct Email Addresses";
    for (const QChar c : {QLatin1Char('@'), QLatin1Char('.')})
        if (!f.yourEmail.contains(c) || !f.friendEmail.contains(c))
            return "Please Enter Proper Email Address";
    if (missing(f.yourName, kYourNamePlaceholder))
        return "Please Enter Your Name";
    if (missing(f.yourEmail, kYourEmailPlaceholder))
        return "Please Enter Your Email";
    if (missing(f.message, kMessagePlaceholder))
        return "Please Enter Your Message";
    if (missing(f.friendName, kFriendNamePlaceholder))
        return "Please Enter Your Friend's Name";
    if (missing(f.friendEmail, kFriendEmailPlaceholder))
        return "Please Enter Your Friend's Email";
    return nullptr;
}

} // namespace

Referral referralFrom(const ReferralForm& form) {
    const ReferralForm fields{shell::trimBlanks(form.yourName), shell::trimBlanks(form.yourEmail),
                              shell::trimBlanks(form.message), shell::trimBlanks(form.friendName),
                              shell::trimBlanks(form.friendEmail)};
    // The result holds either a complaint and no address, or an address and no complaint.
    if (const char* text = complaint(fields))
        return {QString::fromLatin1(text), {}};
    return {{}, address(fields)};
}

} // namespace quarvel::ui
