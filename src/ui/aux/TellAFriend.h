#pragma once

#include <QString>

namespace quarvel::platform {
class Browser;
class MessageBoxes;
} // namespace quarvel::platform

namespace quarvel::ui {

// Each box of the refer-a-friend form holds one of these until the user types over it; a field
// that still equals its placeholder counts as empty.
inline constexpr QLatin1String kYourNamePlaceholder("Your Name");
inline constexpr QLatin1String kYourEmailPlaceholder("Your Email Address");
inline constexpr QLatin1String kMessagePlaceholder("Your Message");
inline constexpr QLatin1String kFriendNamePlaceholder("Friend's Name");
inline constexpr QLatin1String kFriendEmailPlaceholder("Friend's Email Address");

// The form as last submitted, blanks at both ends removed.
struct ReferralFields {
    QString yourName;
    QString yourEmail;
    QString message;
    QString friendName;
    QString friendEmail;
};

// Kept for the life of the process; every submission overwrites all five.
ReferralFields& referralFields();

// The referral page with the five fields and the program's folder as its query. Every value is
// percent-encoded (UTF-8), so nothing typed into the form can add, drop or change a parameter.
QString referralAddress(const ReferralFields& fields);

// Sends the referral held in referralFields() by opening its address in the browser, unless a
// field is missing: then the first complaint is shown and nothing is sent. True when sent.
bool SubmitReferral(platform::MessageBoxes& messages, platform::Browser& browser);

} // namespace quarvel::ui
