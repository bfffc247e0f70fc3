#pragma once

#include <QLatin1String>
#include <QString>

namespace quarvel::ui {

// Each box of the refer-a-friend form holds one of these until the user types over it; a field
// that still equals its placeholder counts as empty.
inline constexpr QLatin1String kYourNamePlaceholder("Your Name");
inline constexpr QLatin1String kYourEmailPlaceholder("Your Email Address");
inline constexpr QLatin1String kMessagePlaceholder("Your Message");
inline constexpr QLatin1String kFriendNamePlaceholder("Friend's Name");
inline constexpr QLatin1String kFriendEmailPlaceholder("Friend's Email Address");

// How much each box takes. The whole referral address stays far below what the browser can be
// handed in one program argument (128 KiB), whatever characters are typed.
inline constexpr int kNameLength = 100;
inline constexpr int kEmailLength = 254; // the longest address mail can carry
inline constexpr int kMessageLength = 1000;

// The five boxes as the user left them.
struct ReferralForm {
    QString yourName;
    QString yourEmail;
    QString message;
    QString friendName;
    QString friendEmail;
};

// What submitting the form leads to: the first complaint about it, or, when there is none, the
// address that carries the referral to the maker's site.
struct Referral {
    QString complaint;
    QString address;
};

// Blanks at both ends of every box are removed first. Every value is percent-encoded (UTF-8) in
// the address, so nothing typed into the form can add, drop or change a parameter.
Referral referralFrom(const ReferralForm& form);

} // namespace quarvel::ui
