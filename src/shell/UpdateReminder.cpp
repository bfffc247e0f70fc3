#include "shell/UpdateReminder.h"

#include "shell/Settings.h"
#include "shell/Text.h"

namespace quarvel::shell {

namespace {

// The user's short date pattern with two-digit years widened to four: "yy" reads back as
// 19yy, which would put every remembered date a century away.
QString fourDigitYearPattern(const QLocale& locale) {
    const QString pattern = locale.dateFormat(QLocale::ShortFormat);
    QString result;
    result.reserve(pattern.size() + 2);
    bool quoted = false;
    for (qsizetype i = 0; i < pattern.size();) {
        const QChar c = pattern.at(i);
        if (c == QLatin1Char('\'')) {
            quoted = !quoted;
            result.append(c);
            ++i;
            continue;
        }
        if (quoted || c != QLatin1Char('y')) {
            result.append(c);
            ++i;
            continue;
        }
        qsizetype run = 0;
        while (i + run < pattern.size() && pattern.at(i + run) == QLatin1Char('y'))
            ++run;
        result.append(QString(run == 2 ? 4 : run, QLatin1Char('y')));
        i += run;
    }
    return result;
}

QString isoPattern() {
    return QStringLiteral("yyyy-MM-dd");
}

QString questionText() {
    return QStringLiteral("There maybe an update to this software available") + QChar(13) +
           QStringLiteral("Do you want to check for an update?");
}

} // namespace

QString reminderDateText(QDate date, const QLocale& locale) {
    const QString pattern = fourDigitYearPattern(locale);
    const QString text = locale.toString(date, pattern);
    // Native digits and letters beyond Latin-1 do not survive the scrambling.
    if (decodeSetting(encodeSetting(text)) == text && locale.toDate(text, pattern) == date)
        return text;
    return QLocale::c().toString(date, isoPattern());
}

QDate reminderDateFromText(const QString& text, const QLocale& locale) {
    const QDate date = locale.toDate(text, fourDigitYearPattern(locale));
    if (date.isValid())
        return date;
    return QLocale::c().toDate(text, isoPattern());
}

void remindOfUpdate(platform::Services& services, const std::function<void()>& openDownloadPage) {
    const std::optional<QString> remembered = readSetting(services, durationKey());
    if (!remembered)
        return;
    const QDate today = services.clock.today();
    const QLocale locale = services.clock.locale();
    const QString todayText = reminderDateText(today, locale);

    // Empty on the first run. A value that does not read as a date (edited by hand, damaged,
    // written under other settings) starts the window afresh too, rather than silencing the
    // reminder for good.
    const QDate rememberedDate = reminderDateFromText(*remembered, locale);
    if (!rememberedDate.isValid()) {
        static_cast<void>(writeSetting(services, durationKey(), todayText));
        return;
    }
    if (qAbs(today.daysTo(rememberedDate)) <= reminderWindowDays)
        return;

    const auto answer =
        services.messages.show(nullptr, questionText(), platform::MessageBoxes::Icon::Information,
                               platform::MessageBoxes::Buttons::YesNo, applicationTitle());
    // A store that will not keep the date means the question comes back next start; the user's
    // answer still stands.
    static_cast<void>(writeSetting(services, durationKey(), todayText));
    if (answer == platform::MessageBoxes::Answer::Yes && openDownloadPage)
        openDownloadPage();
}

} // namespace quarvel::shell
