#pragma once

#include <QString>

namespace quarvel::platform {

// The running process itself.
class Process {
public:
    virtual ~Process() = default;
    // The executable's file name without folder and extension, read afresh on every call.
    virtual QString executableBaseName() = 0;
    // Ends the process at once: no more event handling, no destructors.
    virtual void exitNow(int status) = 0;
};

class RealProcess final : public Process {
public:
    QString executableBaseName() override;
    [[noreturn]] void exitNow(int status) override;
};

} // namespace quarvel::platform
