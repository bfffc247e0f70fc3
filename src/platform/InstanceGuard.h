#pragma once

#include <QString>
#include <QStringList>

namespace quarvel::platform {

// Tells whether another copy of the program already runs for this user.
class InstanceGuard {
public:
    virtual ~InstanceGuard() = default;
    // The first call decides; the answer stays the same for the life of the process.
    virtual bool previousInstanceRunning() = 0;
};

// What each system's guard shares: it asks the system once and keeps the answer, and where no way
// of telling can be had, the program runs unguarded and says why on standard error, once: a user
// is never locked out of their own program.
class SystemInstanceGuard : public InstanceGuard {
public:
    enum class Answer { NotAskedYet, NoOtherCopy, OtherCopyRuns };

    bool previousInstanceRunning() final;

protected:
    // programName empty: the executable's base name.
    explicit SystemInstanceGuard(QString programName);
    const QString& program() const { return m_program; }
    // Asks the system. NotAskedYet: no way could tell, and problems says why each failed.
    virtual Answer ask(QStringList& problems) = 0;

private:
    QString m_program;
    Answer m_answer = Answer::NotAskedYet;
};

} // namespace quarvel::platform
