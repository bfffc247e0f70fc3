#pragma once

#include <QRandomGenerator>

namespace quarvel::platform {

// Pseudo-random numbers in [0, 1), reseeded from the system timer on request.
class Random {
public:
    virtual ~Random() = default;
    virtual void seedFromTimer() = 0;
    virtual float next() = 0;
};

class TimerSeededRandom final : public Random {
public:
    void seedFromTimer() override;
    float next() override;

private:
    QRandomGenerator m_generator;
};

} // namespace quarvel::platform
