#pragma once

#include "platform/Services.h"
#include "shell/Shutdown.h"

#include <QObject>

#include <functional>

namespace quarvel::shell {

// The hidden object that starts the program and stays loaded, unseen, for its whole life.
class Startup : public QObject {
    Q_OBJECT
public:
    // What start-up does with the windows, supplied by whoever owns them.
    struct Steps {
        std::function<void()> updateReminder;
        std::function<void()> showMainWindow;
        std::function<void()> raiseCoBrand;
        std::function<void()> raiseFullBrand;
    };

    // Registers itself as the first of the loaded windows.
    Startup(platform::Services& services, LoadedWindows& loaded, Steps steps);

    // Runs the whole start-up sequence. Returns false when another copy already runs (after the
    // program has been told to end).
    bool run();

    // Puts one of the two promotion labels on top at random.
    void drawPromotion();
    // Maps a draw r in [0, 1) to 1..7: r * 6 + 1 in single precision, rounded half to even.
    static qint16 promotionNumber(float r);

    // The number of the last draw; 0 before the first.
    qint16 promotionDrawn = 0;

private:
    platform::Services& m_services;
    LoadedWindows& m_loaded;
    Steps m_steps;
};

} // namespace quarvel::shell
