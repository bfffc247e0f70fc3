#pragma once

#include <QString>

namespace quarvel::platform {

// The running executable's file name without folder and extension ("Quarvel" for Quarvel.exe): the
// name the settings store and the guard know the program by.
QString executableBaseName();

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
