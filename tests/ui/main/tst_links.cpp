// Following the names on the result pages: a double-click or Enter on a row opens the page of what
// it names, as choosing it in the wizard would; single clicks and arrows only select; the pointer,
// the tooltip and what screen readers get tell that a row can be followed.

#include "BrowseFixture.h"
#include "catalogue/Catalogue.h"
#include "catalogue/Sheet.h"
#include "ui/main/Links.h"
#include "ui/print/SheetDocument.h"

#include <QAccessible>
#include <QClipboard>

using namespace quarvel;
using catalogue::Entry;
using catalogue::Table;
using testing::MainWindowFixture;
using Way = testing::BrowseFixture::Way;

namespace {

const QMap<QString, Table> kListTables = {{"lstDiseases", Table::Diseases},
                                          {"lstIllness", Table::Illnesses},
                                          {"lstOrgans", Table::Organs}};

// From a page with an entry picked, a row of one of its lists followed, and the page and pick
// it should open.
struct Jump {
    Table from;
    const char* at;
    const char* list;
    const char* row;
    Table to;
    const char* pick;
};
const Jump kJumps[] = {
    {Table::Stones, "Amethyst", "lstDiseases", "Tumors", Table::Diseases, "Tumors"},
    {Table::Stones, "Topaz", "lstIllness", "Insomnia", Table::Illnesses, "Insomnia"},
    {Table::Stones, "Rose Quartz", "lstOrgans", "Hearts", Table::Organs, "Heart"},
    {Table::Stones, "Jade", "lstDiseases", "Kidney stones", Table::Diseases, "Kidney Stones"},
    // Two tables hold these names: the row's own list says which.
    {Table::Stones, "Topaz", "lstDiseases", "Stress", Table::Diseases, "Stress"},
    {Table::Stones, "Chrysocolla", "lstIllness", "Stress", Table::Illnesses, "Stress"},
    {Table::Stones, "Carnelian", "lstDiseases", "Reproductive System", Table::Diseases,
     "Reproductive System"},
    {Table::Stones, "Emerald", "lstOrgans", "Reproductive System", Table::Organs,
     "Reproductive System"},
    {Table::Diseases, "Head Aches", "lstStone_Disease", "Amethyst", Table::Stones, "Amethyst"},
    {Table::Diseases, "Stress", "lstStone_Disease", "Goldstone", Table::Stones, "Goldstone"},
    {Table::Illnesses, "Insomnia", "lstStone_Illness", "Celestite", Table::Stones, "Celestite"},
    {Table::Organs, "Heart", "lstStone_Organ", "Ruby", Table::Stones, "Ruby"},
};

struct LinksFixture : testing::BrowseFixture {
    // The page of table in front with entry picked, exactly as Next and the pick show it, and the
    // keyboard on its drop-down list.
    void verifyOpened(Table table, const QString& entry) {
        QCOMPARE(visiblePage(), searchPage(table));
        QVERIFY(option(table)->isChecked());
        QComboBox* pick = pickList(table);
        QCOMPARE(pick->currentText(), entry);
        QCOMPARE(pick->count(), catalogue::entries(table).size());
        for (const ui::Search& other : ui::kSearches)
            if (other.table != table)
                QCOMPARE(pickList(other.table)->count(), 0);
        QCOMPARE(QApplication::focusWidget(), pick);
        QCOMPARE(window->currentSheet()->title, entry);
        if (table == Table::Stones)
            verifyStoneShown(entry);
        else
            verifyStonesListed(table, entry);
    }

    void verifyStoneShown(const QString& stone) {
        const std::optional<catalogue::Profile> profile = catalogue::stoneProfile(stone);
        QCOMPARE(stoneDescription()->toPlainText(), profile->description);
        const QList<QStringList> lists = {profile->diseases, profile->illnesses, profile->organs};
        const QStringList names = {"lstDiseases", "lstIllness", "lstOrgans"};
        for (qsizetype i = 0; i < names.size(); ++i) {
            QCOMPARE(entries(list(names[i])), lists[i]);
            QCOMPARE(list(names[i])->currentRow(), -1);
        }
    }

    void verifyStonesListed(Table table, const QString& entry) {
        const QStringList stones = catalogue::stonesServing(table, entry);
        QListWidget* shown = searchPage(table)->findChild<QListWidget*>();
        QCOMPARE(entries(shown), stones);
        QCOMPARE(shown->currentRow(), 0);
        QCOMPARE(searchPage(table)
                     ->findChild<QLabel*>(QLatin1String(search(table).ailment->description))
                     ->text(),
                 catalogue::stoneProfile(stones.first())->description);
    }
};

QString hintFor(const QString& entry) {
    return QStringLiteral("Double-click or press Enter to see the stones for ") + entry;
}

QString hintForStone(const QString& stone) {
    return QStringLiteral("Double-click or press Enter to see what %1 helps").arg(stone);
}

// What the row gives screen readers as its description.
QString descriptionOf(const QListWidget* list, int row) {
    return list->item(row)->data(Qt::AccessibleDescriptionRole).toString();
}

// The same as screen readers ask for it. Without a reader the rows' interfaces outlive the rows
// they were made for, so this asks only once per list.
QString accessibleDescription(QListWidget* list, int row) {
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(list);
    QAccessibleInterface* cell = table->tableInterface()->cellAt(row, 0);
    return cell ? cell->text(QAccessible::Description) : QStringLiteral("<no cell>");
}

} // namespace

class LinksTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void followingARowOpensItsPage_data() {
        QTest::addColumn<Table>("from");
        QTest::addColumn<QString>("at");
        QTest::addColumn<QString>("listName");
        QTest::addColumn<QString>("row");
        QTest::addColumn<Table>("to");
        QTest::addColumn<QString>("pick");
        QTest::addColumn<Way>("way");
        for (const Jump& jump : kJumps)
            for (const auto& [way, name] :
                 {std::pair{Way::DoubleClick, "double-click"}, std::pair{Way::Enter, "Enter"}})
                QTest::addRow("%s: %s, %s", jump.at, jump.row, name)
                    << jump.from << jump.at << jump.list << jump.row << jump.to << jump.pick << way;
    }
    void followingARowOpensItsPage() {
        QFETCH(Table, from);
        QFETCH(QString, at);
        QFETCH(QString, listName);
        QFETCH(QString, row);
        QFETCH(Table, to);
        QFETCH(QString, pick);
        QFETCH(Way, way);
        LinksFixture f;
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        f.openAt(from, at);
        QListWidget* list = f.list(listName);
        f.follow(list, MainWindowFixture::rowOf(list, row), way);
        f.verifyOpened(to, pick);
        QVERIFY(f.fakes.messages.shown.isEmpty());
    }

    // A click selects and arrows move, as before: on the stone page nothing else happens, on an
    // ailment page the stone's description follows; the page and its pick stay.
    void clicksAndArrowsOnlySelect_data() {
        QTest::addColumn<Table>("table");
        QTest::addColumn<QString>("at");
        QTest::addColumn<QString>("listName");
        QTest::newRow("stone page") << Table::Stones << "Amethyst"
                                    << "lstIllness";
        QTest::newRow("ailment page") << Table::Organs << "Heart"
                                      << "lstStone_Organ";
    }
    void clicksAndArrowsOnlySelect() {
        QFETCH(Table, table);
        QFETCH(QString, at);
        QFETCH(QString, listName);
        LinksFixture f;
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        f.openAt(table, at);
        QListWidget* list = f.list(listName);
        const QString stoneShown = f.stoneDescription()->toPlainText();
        MainWindowFixture::clickItem(list, 1);
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(list->currentRow(), 2);
        QCOMPARE(f.visiblePage(), f.searchPage(table));
        QCOMPARE(f.pickList(table)->currentText(), at);
        QCOMPARE(QApplication::focusWidget(), list);
        if (table == Table::Stones) {
            QCOMPARE(f.stoneDescription()->toPlainText(), stoneShown);
        } else {
            const QString stone = list->item(2)->text();
            QCOMPARE(f.label(QStringLiteral("lblOrgans"))->text(),
                     catalogue::stoneProfile(stone)->description);
        }
    }

    // Every name on every stone's page leads somewhere, and says where: as its tooltip and, once,
    // as what screen readers read on the row.
    void everyRowOfTheStonePageTellsWhereItLeads() {
        LinksFixture f;
        f.open(Table::Stones);
        QComboBox* stones = f.pickList(Table::Stones);
        for (int stone = 0; stone < stones->count(); ++stone) {
            stones->setCurrentIndex(stone);
            for (auto it = kListTables.begin(); it != kListTables.end(); ++it) {
                QListWidget* list = f.list(it.key());
                for (int row = 0; row < list->count(); ++row) {
                    const QString name = list->item(row)->text();
                    const std::optional<Entry> meant = ui::entryMeant(it.value(), name);
                    QVERIFY2(meant, qPrintable(name));
                    const QString hint = hintFor(catalogue::entryText(*meant));
                    QCOMPARE(list->item(row)->toolTip(), hint);
                    QCOMPARE(descriptionOf(list, row), hint);
                }
            }
        }
    }

    // Once on the row: the row says it, the list around it does not.
    void readersGetTheHintOnTheRow() {
        LinksFixture f;
        f.openAt(Table::Stones, QStringLiteral("Topaz"));
        QListWidget* illnesses = f.list(QStringLiteral("lstIllness"));
        const int insomnia = MainWindowFixture::rowOf(illnesses, QStringLiteral("Insomnia"));
        const QString hint =
            QStringLiteral("Double-click or press Enter to see the stones for Insomnia");
        QCOMPARE(illnesses->item(insomnia)->toolTip(), hint);
        QCOMPARE(accessibleDescription(illnesses, insomnia), hint);
        QCOMPARE(QAccessible::queryAccessibleInterface(illnesses)->text(QAccessible::Description),
                 QString());
    }

    void everyStoneOfAnAilmentPageTellsWhereItLeads_data() {
        QTest::addColumn<Table>("table");
        QTest::newRow("diseases") << Table::Diseases;
        QTest::newRow("mental illnesses") << Table::Illnesses;
        QTest::newRow("organs") << Table::Organs;
    }
    void everyStoneOfAnAilmentPageTellsWhereItLeads() {
        QFETCH(Table, table);
        LinksFixture f;
        f.open(table);
        QComboBox* pick = f.pickList(table);
        QListWidget* list = f.searchPage(table)->findChild<QListWidget*>();
        for (int entry = 0; entry < pick->count(); ++entry) {
            pick->setCurrentIndex(entry);
            for (int row = 0; row < list->count(); ++row) {
                const QString hint = hintForStone(list->item(row)->text());
                QCOMPARE(list->item(row)->toolTip(), hint);
                QCOMPARE(descriptionOf(list, row), hint);
            }
        }
    }

    // A hand over a row that leads somewhere; the usual pointer below the last row.
    void thePointerShowsWhatCanBeFollowed() {
        LinksFixture f;
        f.openAt(Table::Organs, QStringLiteral("Bladder"));
        QListWidget* list = f.list(QStringLiteral("lstStone_Organ"));
        QCOMPARE(list->count(), 1);
        const QRect row = list->visualItemRect(list->item(0));
        QTest::mouseMove(list->viewport(), row.center());
        QTRY_COMPARE(list->viewport()->cursor().shape(), Qt::PointingHandCursor);
        const QPoint below(row.center().x(), row.bottom() + 8);
        QVERIFY(list->viewport()->rect().contains(below));
        QTest::mouseMove(list->viewport(), below);
        QTRY_COMPARE(list->viewport()->cursor().shape(), Qt::ArrowCursor);
    }

    // The names as a stone's lists spell them lead to the entries they mean, in the list's own
    // table only.
    void namesMeanTheirEntries_data() {
        QTest::addColumn<Table>("table");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("entry"); // empty: none
        QTest::newRow("as spelled") << Table::Illnesses << "Insomnia"
                                    << "Insomnia";
        QTest::newRow("letter case") << Table::Diseases << "Blood pressure(low Or high)"
                                     << "Blood Pressure(low Or High)";
        QTest::newRow("Hearts") << Table::Organs << "Hearts"
                                << "Heart";
        QTest::newRow("Depressions, a disease") << Table::Diseases << "Depressions"
                                                << "Depression";
        QTest::newRow("Depressions, an illness") << Table::Illnesses << "Depressions"
                                                 << "Depression";
        QTest::newRow("Inflammations") << Table::Diseases << "Inflammations"
                                       << "Inflammation";
        QTest::newRow("Muscular Sprains & pains") << Table::Diseases << "Muscular Sprains & pains"
                                                  << "Muscular Sprains";
        QTest::newRow("another table's") << Table::Diseases << "Hearts"
                                         << "";
        QTest::newRow("no entry") << Table::Organs << "Wings"
                                  << "";
        QTest::newRow("a stone") << Table::Stones << "Cat's Eye"
                                 << "Cat's Eye";
    }
    void namesMeanTheirEntries() {
        QFETCH(Table, table);
        QFETCH(QString, name);
        QFETCH(QString, entry);
        const std::optional<Entry> meant = ui::entryMeant(table, name);
        QCOMPARE(meant ? catalogue::entryText(*meant) : QString(), entry);
        if (meant)
            QCOMPARE(meant->table, table);
    }

    // Print and copy take the page in front: the one a row led to, then the one Back returns to.
    void copyTakesThePageInFront() {
        LinksFixture f;
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        f.open(Table::Stones);
        f.follow(QStringLiteral("lstDiseases"), QStringLiteral("Tumors"), Way::Enter);
        QClipboard* clipboard = QGuiApplication::clipboard();
        QTest::keyClick(f.window.get(), Qt::Key_C, Qt::ControlModifier);
        const QString firstStone = catalogue::stonesServing(Table::Diseases, u"Tumors").first();
        QCOMPARE(clipboard->text(),
                 ui::sheetText(*catalogue::ailmentSheet(Table::Diseases, u"Tumors", firstStone)));
        QTest::keyClick(f.window.get(), Qt::Key_Left, Qt::AltModifier);
        QCOMPARE(f.visiblePage(), f.searchPage(Table::Stones));
        QTest::keyClick(f.window.get(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(clipboard->text(), ui::sheetText(*catalogue::stoneSheet(u"Amethyst")));
    }
};

QTEST_MAIN(LinksTest)
#include "tst_links.moc"
