/*
 * Checks the five refer-a-friend fields held for the process and, once all are filled, opens the
 * referral page with them encoded in its query.
 */
#include "ui/aux/TellAFriend.h"

#include "platform/Browser.h"
#include "platform/MessageBoxes.h"
#include "shell/Text.h"
#include "ui/aux/WebLinks.h"

#include <QUrl>

namespace quarvel::ui {

namespace {

// Everything but the unreserved characters (letters, digits, "-", ".", "_", "~") is encoded:
// blanks become %20 rather than "+", which some servers would keep as a plus sign.
QString queryValue(const QString& value) {
    // Example: "Jo Ann & co" becomes "Jo%20Ann%20%26%20co"; characters beyond ASCII are first
    // turned into UTF-8 bytes.
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

// A field left holding its placeholder text is treated as never filled in.
bool missing(const QString& field, QLatin1String placeholder) {
    return field.isEmpty() || field == placeholder;
}

QString referralPage() {
    return QLatin1String("http://") + mainSiteHost() + QLatin1String("/orvs-refer-a-friend.php");
}

QString programFolderAddress() {
    return QLatin1String("http://") + mainSiteHost() + QLatin1String("/quarvel/");
}

} // namespace

ReferralFields& referralFields() {
    // Created on the first call and shared by every later caller.
    static ReferralFields fields;
    return fields;
}

// The parameters go out as taf1 to taf6 in the order of the form, and the sixth is always the
// program's folder address.
QString referralAddress(const ReferralFields& fields) {
    return referralPage() + QLatin1String("?taf1=") + queryValue(fields.yourName) +
           QLatin1String("&taf2=") + queryValue(fields.yourEmail) + QLatin1String("&taf3=") +
           queryValue(fields.message) + QLatin1String("&taf4=") + queryValue(fields.friendName) +
           QLatin1String("&taf5=") + queryValue(fields.friendEmail) + QLatin1String("&taf6=") +
           queryValue(programFolderAddress());
}

bool SubmitReferral(platform::MessageBoxes& messages, platform::Browser& browser) {
    const ReferralFields& fields = referralFields();
    // Returns false, so that each check below can return its result directly.
    const auto complain = [&](const char* text) {
        messages.show(QString::fromLatin1(text), platform::MessageBoxes::Icon::Critical,
                      platform::MessageBoxes::Buttons::Ok, shell::applicationTitle());
        return false;
    };
    // Checked top to bottom, so only the first missing field is reported even when several are
    // empty.
    if (missing(fields.yourName, kYourNamePlaceholder))
        return complain("Please Enter Your Name");
    if (missing(fields.yourEmail, kYourEmailPlaceholder))
        return complain("Please Enter Your Email");
    if (missing(fields.message, kMessagePlaceholder))
        return complain("Please Enter Your Message");
    if (missing(fields.friendName, kFriendNamePlaceholder))
        return complain("Please Enter Your Friend's Name");
    if (missing(fields.friendEmail, kFriendEmailPlaceholder))
        return complain("Please Enter Your Friend's Email");
    // Whether a browser took the address is not the user's concern here, as with every link.
    static_cast<void>(browser.open(referralAddress(fields)));
    return true;
}

} // namespace quarvel::ui
