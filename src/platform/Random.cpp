#include "platform/Random.h"

#include <QDateTime>

namespace quarvel::platform {

void TimerSeededRandom::seedFromTimer() {
    m_generator.seed(static_cast<quint32>(QDateTime::currentMSecsSinceEpoch()));
}

float TimerSeededRandom::next() {
    // 24 random bits: the multiples of 2^-24 in [0, 1), all equally likely and all exact in
    // single precision.
    return static_cast<float>(m_generator.generate() >> 8) * (1.0f / 16777216.0f);
}

} // namespace quarvel::platform
