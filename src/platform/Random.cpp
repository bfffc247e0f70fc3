#include "platform/Random.h"

#include <QDateTime>

namespace quarvel::platform {

void TimerSeededRandom::seedFromTimer() {
    m_generator.seed(static_cast<quint32>(QDateTime::currentMSecsSinceEpoch()));
}

float TimerSeededRandom::next() {
    // 24 random bits give every single-precision value in [0, 1) with the same spacing.
    return static_cast<float>(m_generator.generate() >> 8) * (1.0f / 16777216.0f);
}

} // namespace quarvel::platform
