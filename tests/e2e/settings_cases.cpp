// The hostile settings files of tests/support/HostileSettings.h for the end-to-end test:
//   settings_cases count
//   settings_cases name  <case>
//   settings_cases plant <case> <config folder> <program>
//   settings_cases check <case> <config folder> <program> <date text the program remembered>
// "check" succeeds when what is there is exactly what the case expects: untouched (compared with
// a fresh copy of the case), or only the reminder's value changed to the given date.

#include "HostileSettings.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <cstdio>

using namespace quarvel::testing;

namespace {

int check(const HostileCase& c, const QString& dir, const QString& app, const QString& date) {
    QTemporaryDir reference;
    const QString refDir = reference.filePath(QStringLiteral("config"));
    if (!plantHostile(c, refDir, app))
        return 2;
    const auto stateIn = [&](const QString& folder, const QString& name) {
        return pathState(folder + QLatin1Char('/') + name);
    };
    const QString file = app + QStringLiteral(".conf");
    const QString lock = file + QStringLiteral(".lock");
    const bool linked = c.kind == HostileKind::LinkToFile;
    const QString content = linked ? QStringLiteral("elsewhere/target.conf") : file;
    int failures = 0;
    const auto expect = [&](const QByteArray& actual, const QByteArray& expected,
                            const char* what) {
        if (actual == expected)
            return;
        std::fprintf(stderr, "%s: expected %s\n  found    %s\n", what,
                     expected.left(300).toPercentEncoding(" /=[];:,.-_").constData(),
                     actual.left(300).toPercentEncoding(" /=[];:,.-_").constData());
        ++failures;
    };
    expect(stateIn(dir, lock), stateIn(refDir, lock), "lock");
    if (c.after.isEmpty()) {
        expect(stateIn(dir, file), stateIn(refDir, file), "file");
        expect(stateIn(dir, content), stateIn(refDir, content), "content");
    } else {
        if (linked)
            expect(stateIn(dir, file), stateIn(refDir, file), "link");
        QByteArray after = c.after;
        after.replace("{new}", scrambled(date).toUtf8());
        QFile actual(dir + QLatin1Char('/') + content);
        expect(actual.open(QIODevice::ReadOnly) ? actual.readAll() : QByteArray("<unreadable>"),
               after, "bytes");
    }
    return failures == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments().mid(1);
    const QList<HostileCase> cases = hostileCases();
    if (args.value(0) == QLatin1String("count")) {
        std::printf("%lld\n", static_cast<long long>(cases.size()));
        return 0;
    }
    bool ok = false;
    const int index = args.value(1).toInt(&ok);
    if (!ok || index < 0 || index >= cases.size())
        return 2;
    const HostileCase& c = cases[index];
    if (args.value(0) == QLatin1String("name") && args.size() == 2) {
        std::printf("%s\n", c.name);
        return 0;
    }
    if (args.value(0) == QLatin1String("plant") && args.size() == 4)
        return plantHostile(c, args[2], args[3]) ? 0 : 1;
    if (args.value(0) == QLatin1String("check") && args.size() == 5)
        return check(c, args[2], args[3], args[4]);
    return 2;
}
