#pragma once

#include <QDate>
#include <QLocale>

namespace quarvel::platform {

// Today's calendar date and the user's date conventions.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDate today() = 0;
    // The locale whose short date format the user has chosen.
    virtual QLocale locale() = 0;
};

class SystemClock final : public Clock {
public:
    QDate today() override { return QDate::currentDate(); }
    QLocale locale() override { return QLocale::system(); }
};

} // namespace quarvel::platform
