#pragma once

#include "platform/Services.h"

#include <QDate>
#include <QLocale>
#include <QString>

#include <functional>

namespace quarvel::shell {

// How far, in whole days either way, the remembered date may lie from today without a question.
inline constexpr qint64 reminderWindowDays = 14;

// The date as it is remembered: the user's short date form with a four-digit year when that text
// survives the scrambling and reads back as the same date, otherwise yyyy-MM-dd.
QString reminderDateText(QDate date, const QLocale& locale);
// Reads either form back; an invalid date when the text is neither.
QDate reminderDateFromText(const QString& text, const QLocale& locale);

// Once per start: asks whether to look for an update when the remembered date lies more than the
// window away from today, and remembers today whenever it asks or had nothing usable to go on.
// A store that cannot be read or written shows nothing and never stops start-up.
void remindOfUpdate(platform::Services& services, const std::function<void()>& openDownloadPage);

} // namespace quarvel::shell
