/*
 * Runs start-up: a second running copy ends the program at once; otherwise the random source is
 * seeded, the supplied steps update the reminder and show the main window, and a promotion label
 * is raised at random. The object joins the loaded windows when it is constructed.
 */
#include "shell/Startup.h"

#include "shell/Text.h"

#include <cfenv>
#include <cmath>

namespace quarvel::shell {

Startup::Startup(platform::Services& services, LoadedWindows& loaded, Steps steps)
    : m_services(services)
    , m_loaded(loaded)
    , m_steps(std::move(steps)) {
    setObjectName(QStringLiteral("Startup"));
    m_loaded.add(this);
}

bool Startup::run() {
    if (m_services.instance.previousInstanceRunning()) {
        m_services.messages.show(nullptr, QStringLiteral("Application is already running"),
                                 platform::MessageBoxes::Icon::Information,
                                 platform::MessageBoxes::Buttons::Ok, applicationTitle());
        m_loaded.endProgram(m_services.process);
        return false;
    }
    m_services.random.seedFromTimer();
    if (m_steps.updateReminder)
        m_steps.updateReminder();
    if (m_steps.showMainWindow)
        m_steps.showMainWindow();
    // Drawn last, because the raise steps may act on the window that the previous step showed.
    drawPromotion();
    return true;
}

qint16 Startup::promotionNumber(float r) {
    // Worked: r = 0.25 gives 2.5, which rounds to 2, and r = 0.95 gives 6.7, which rounds to 7. So
    // 7 comes only from draws just above 0.9167, since exactly 6.5 rounds to 6.
    const float scaled = r * 6.0f;
    const float x = scaled + 1.0f;
    // nearbyint rounds half to even in the default rounding mode, which we make sure of.
    const int saved = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const float rounded = std::nearbyint(x);
    // The saved mode is put back so that the rest of the program rounds as it did before.
    std::fesetround(saved);
    return static_cast<qint16>(rounded);
}

void Startup::drawPromotion() {
    promotionDrawn = promotionNumber(m_services.random.next());
    switch (promotionDrawn) {
    case 1:
    case 3:
    case 5:
        if (m_steps.raiseCoBrand)
            m_steps.raiseCoBrand();
        break;
    case 2:
    case 4:
    case 6:
        if (m_steps.raiseFullBrand)
            m_steps.raiseFullBrand();
        break;
    default: // 7: the labels keep the order they were laid out in
        break;
    }
}

} // namespace quarvel::shell
