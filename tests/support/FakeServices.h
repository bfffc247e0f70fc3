#pragma once

// Stand-ins for the operating system's services, recording what the program asked of them.

#include "platform/Services.h"

#include <QList>
#include <QMap>
#include <QStringList>

#include <deque>
#include <functional>
#include <optional>

namespace quarvel::testing {

struct ShownMessage {
    QWidget* owner;
    QString text;
    platform::MessageBoxes::Icon icon;
    platform::MessageBoxes::Buttons buttons;
    QString caption;
};

class FakeMessageBoxes final : public platform::MessageBoxes {
public:
    QList<ShownMessage> shown;
    std::deque<Answer> answers;   // for Yes/No questions; No when exhausted
    std::function<void()> onShow; // runs while the box would be up

    Answer show(QWidget* owner, const QString& text, Icon icon, Buttons buttons,
                const QString& caption) override {
        shown.append({owner, text, icon, buttons, caption});
        if (onShow)
            onShow();
        if (buttons == Buttons::Ok)
            return Answer::Ok;
        if (answers.empty())
            return Answer::No;
        const Answer answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

class FakeBrowser final : public platform::Browser {
public:
    QStringList opened;
    bool succeed = true;
    bool open(const QString& address) override {
        opened.append(address);
        return succeed;
    }
};

class FakeInstanceGuard final : public platform::InstanceGuard {
public:
    bool running = false;
    bool previousInstanceRunning() override { return running; }
};

class FakeSettingsStore final : public platform::SettingsStore {
public:
    // application / section / key -> value
    QMap<QString, QString> values;
    bool readable = true;
    bool writable = true;
    int writes = 0;
    std::function<void(const QString& key, const QString& value)> onWrite;

    static QString path(const QString& a, const QString& s, const QString& k) {
        return a + QLatin1Char('/') + s + QLatin1Char('/') + k;
    }
    std::optional<QString> read(const QString& a, const QString& s, const QString& k) override {
        if (!readable)
            return std::nullopt;
        return values.value(path(a, s, k));
    }
    bool write(const QString& a, const QString& s, const QString& k, const QString& v) override {
        if (!writable)
            return false;
        ++writes;
        values.insert(path(a, s, k), v);
        if (onWrite)
            onWrite(k, v);
        return true;
    }
};

class FakeClock final : public platform::Clock {
public:
    QDate date{2026, 12, 12};
    QLocale userLocale{QLocale::English, QLocale::UnitedStates};
    QDate today() override { return date; }
    QLocale locale() override { return userLocale; }
};

class FakeRandom final : public platform::Random {
public:
    std::deque<float> draws; // 0 when exhausted
    int seeds = 0;
    void seedFromTimer() override { ++seeds; }
    float next() override {
        if (draws.empty())
            return 0.0f;
        const float r = draws.front();
        draws.pop_front();
        return r;
    }
};

class FakeProcess final : public platform::Process {
public:
    QString name = QStringLiteral("quarvel");
    QList<int> exits;
    QString executableBaseName() override { return name; }
    void exitNow(int status) override { exits.append(status); }
};

// Prints into a PDF file instead of a printer, and answers the save dialog with a set path.
class FakePrintDialogs final : public platform::PrintDialogs {
public:
    QList<QWidget*> owners;
    int printDialogs = 0;
    int previews = 0;
    bool printers = true; // whether a printer is installed
    bool print = true;    // the user's answer in the print dialog
    QString printInto;    // the PDF file a print goes to; set before printing
    QString savePath;     // the save dialog's answer; empty: cancelled
    QStringList proposed; // the paths the save dialog was opened at
    QStringList captions;
    // Points the printer at the file printInto, as a PDF: set by the window tests, which link Qt's
    // printing; the shell's tests have no use for it.
    std::function<void(QPrinter& printer, const QString& file)> printToFile;

    bool printerInstalled() override { return printers; }
    bool choosePrinter(QWidget* owner, QPrinter& printer) override {
        owners << owner;
        ++printDialogs;
        if (printToFile)
            printToFile(printer, printInto);
        return print;
    }
    void preview(QWidget* owner, QPrinter& printer, const Paint& paint) override {
        owners << owner;
        ++previews;
        if (printToFile)
            printToFile(printer, printInto);
        paint(&printer);
    }
    QString saveFileName(QWidget* owner, const QString& caption, const QString& proposedPath,
                         const QString&) override {
        owners << owner;
        captions << caption;
        proposed << proposedPath;
        return savePath;
    }
};

// One of each, wired into a Services bundle.
struct FakeServices {
    FakeMessageBoxes messages;
    FakeBrowser browser;
    FakeInstanceGuard instance;
    FakeSettingsStore settings;
    FakeClock clock;
    FakeRandom random;
    FakeProcess process;
    FakePrintDialogs printing;
    platform::Services services{messages, browser, instance, settings,
                                clock,    random,  process,  printing};
};

} // namespace quarvel::testing
