/*
 * Runs the real start-up against a real INI store whose folder is put into each damaged state. It
 * checks that the user sees no message, no page opens, every file under the temporary root keeps
 * its bytes, and the main window still shows. DamagedStore prepares the folder, and only the store
 * is real; the other services are fakes.
 */
#include "DamagedStore.h"
#include "FakeServices.h"
#include "platform/linux/IniFileStore.h"
#include "shell/Startup.h"
#include "shell/UpdateReminder.h"

#include <QTemporaryDir>
#include <QTest>

using namespace quarvel;
using testing::StoreDamage;

// Registers StoreDamage as a metatype so QTest can keep it in a data column.
Q_DECLARE_METATYPE(StoreDamage)

// A real store in a folder the user cannot use must cost the user nothing: no message, no
// change to what is there, and the main window as usual.
class TestStartupStore : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void brokenStoreStillShowsMainWindow_data() {
        QTest::addColumn<StoreDamage>("damage");
        QTest::newRow("garbage file") << StoreDamage::GarbageFile;
        QTest::newRow("folder in the file's place") << StoreDamage::FolderInFilesPlace;
        QTest::newRow("unreadable file") << StoreDamage::UnreadableFile;
        QTest::newRow("read-only folder") << StoreDamage::ReadOnlyFolder;
        QTest::newRow("file in the folder's place") << StoreDamage::FileInFoldersPlace;
    }
    void brokenStoreStillShowsMainWindow() {
        QFETCH(StoreDamage, damage);
        QTemporaryDir root;
        QVERIFY(root.isValid());
        testing::FakeServices fakes;
        testing::DamagedStore store(root.path(), fakes.process.name, damage);
        // Skips the case when this user's rights make the damage have no effect, such as reading a
        // file that has no read permission.
        if (!store.skipReason.isEmpty())
            QSKIP(qPrintable(store.skipReason));
        // This snapshot covers the whole temporary root, folders included, and is compared with a
        // second one taken after the run.
        const auto before = testing::DamagedStore::snapshot(root.path());

        // The config folder handed over holds the damage; the file inside it is the process name
        // from FakeProcess plus .conf.
        platform::IniFileStore settings(store.configDir);
        platform::Services services{fakes.messages, fakes.browser, fakes.instance, settings,
                                    fakes.clock,    fakes.random,  fakes.process,  fakes.printing};
        bool mainWindowShown = false;
        shell::Startup::Steps steps;
        // The real reminder runs here, and its Yes callback opens a page through the fake browser,
        // so an empty opened list shows that no page opened.
        steps.updateReminder = [&] {
            shell::remindOfUpdate(services, [&] { fakes.browser.open(QStringLiteral("page")); });
        };
        steps.showMainWindow = [&] { mainWindowShown = true; };
        shell::LoadedWindows loaded;
        shell::Startup startup(services, loaded, std::move(steps));

        QVERIFY(startup.run());
        QVERIFY(mainWindowShown);
        QCOMPARE(fakes.messages.shown.size(), 0);
        QCOMPARE(fakes.browser.opened, QStringList());
        QCOMPARE(testing::DamagedStore::snapshot(root.path()), before);
    }
};

// No widget is shown, so an application object without a GUI is enough.
QTEST_GUILESS_MAIN(TestStartupStore)
#include "tst_startup_store.moc"
