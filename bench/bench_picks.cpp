// Times each pick chain of the main window in-process, over fake operating-system services, and
// the search behind the Find window alone; checks that long use does not make the process grow.
// Run by bench/run.sh; ctest runs it briefly with small counts (bench_smoke).
//
//   bench_picks [--samples N] [--picks N | --no-growth]

#include "MainWindowFixture.h"
#include "catalogue/Find.h"
#include "ui/dialogs/FindWindow.h"
#include "ui/main/MainWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QtTest>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

namespace {

using namespace quarvel;
using catalogue::Table;

// --samples N and --no-growth make a short run, e.g. under callgrind.
int g_warmUp = 100;
int g_samples = 1001;
int g_cycles = 10000; // --picks N: N Next/Back cycles and N picks for the growth check
int g_picks = 10000;
constexpr double kPickBudgetUs = 500.0;
// A tenth of what a keystroke may cost the Find window with both of its lists.
constexpr double kFindBudgetUs = 100.0;
constexpr double kFindWindowBudgetUs = 1000.0;
constexpr long kGrowthBudgetKiB = 1024;

bool g_allPass = true;

void report(const char* figure, const QString& value, const QString& budget, bool pass) {
    g_allPass = g_allPass && pass;
    std::printf("%-48s %-34s budget %-12s %s\n", figure, qPrintable(value), qPrintable(budget),
                pass ? "PASS" : "MISS");
    std::fflush(stdout);
}

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "bench_picks: %s\n", what);
    std::exit(2);
}

double quantile(std::vector<double> values, double q) {
    const auto k = static_cast<std::size_t>(q * static_cast<double>(values.size() - 1));
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(k), values.end());
    return values[k];
}

long vmRssKiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        fail("cannot read /proc/self/status");
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').front().toLong();
    fail("no VmRSS in /proc/self/status");
}

// Lets the window catch up (repaints, deferred deletions) outside the timed part, as it would
// between two user actions.
void settle() {
    QCoreApplication::processEvents();
}

// The main window driven by its controls, found through the searches' tables. Choosing an
// option and pressing Next go straight to the widgets, so that only the program's own work is
// timed.
struct Driver : testing::MainWindowFixture {
    Driver() {
        if (!QTest::qWaitForWindowExposed(window.get()))
            fail("the main window was never exposed");
        m_next = next();
    }

    // The list of the stones serving what is picked on an ailment's page; none on the crystal's.
    QListWidget* stoneList(Table table) const {
        const auto& ailment = search(table).ailment;
        return ailment ? list(QLatin1String(ailment->stones)) : nullptr;
    }
    void toOptions() {
        if (window->currentPage() == optionsPage())
            return;
        for (const ui::Search& s : ui::kSearches)
            if (window->currentPage() == searchPage(s.table)) {
                clickBack(s.table);
                return;
            }
        fail("the page in front is no search's");
    }
    void choose(Table table) { option(table)->setChecked(true); }
    // The clicked signal, as the mouse release delivers it; left out are the two repaints that
    // QAbstractButton makes of its own pressed look before the program hears of the click.
    void goNext() { m_next->click(); }
    void openSearch(Table table) {
        toOptions();
        settle();
        choose(table);
        goNext();
        settle();
    }
    // What the drop-down does when the user chooses an entry in its list.
    static void pick(QComboBox* combo, int index) { combo->setCurrentIndex(index); }
    static void clickRow(QListWidget* list, int row) {
        QListWidgetItem* item = list->item(row);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(item).center());
    }

private:
    QPushButton* m_next = nullptr;
};

// Only act is timed; prepare and the repaints after each step are not part of a pick.
std::vector<double> timeIt(const std::function<void(int)>& prepare,
                           const std::function<void(int)>& act) {
    std::vector<double> samples;
    samples.reserve(g_samples);
    for (int i = 0; i < g_warmUp + g_samples; ++i) {
        prepare(i);
        settle();
        const auto start = std::chrono::steady_clock::now();
        act(i);
        const auto end = std::chrono::steady_clock::now();
        settle();
        if (i >= g_warmUp)
            samples.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
    return samples;
}

void reportPick(const char* figure, const std::vector<double>& samples,
                double budgetUs = kPickBudgetUs, bool sane = true) {
    const double median = quantile(samples, 0.5);
    report(figure,
           QStringLiteral("median %1 us (p10 %2, p90 %3)")
               .arg(median, 0, 'f', 1)
               .arg(quantile(samples, 0.1), 0, 'f', 1)
               .arg(quantile(samples, 0.9), 0, 'f', 1),
           QStringLiteral("<= %1 us").arg(budgetUs, 0, 'f', 0), median <= budgetUs && sane);
}

void timeNext(Driver& d) {
    const std::pair<Table, const char*> figures[] = {
        {Table::Stones, "Next, by crystal (first stone shown)"},
        {Table::Diseases, "Next, by physical disease (first pick)"},
        {Table::Illnesses, "Next, by mental illness (first pick)"},
        {Table::Organs, "Next, by organ (first pick)"}};
    for (const auto& [table, figure] : figures) {
        const auto samples = timeIt(
            [&](int) {
                d.toOptions();
                d.choose(table);
            },
            [&](int) { d.goNext(); });
        reportPick(figure, samples);
    }
}

void timeStonePick(Driver& d) {
    d.openSearch(Table::Stones);
    QComboBox* combo = d.pickList(Table::Stones);
    const int count = combo->count();
    // Consecutive picks are always different stones, so every one runs the whole chain.
    const auto samples = timeIt([](int) {}, [&](int i) { Driver::pick(combo, (i + 1) % count); });
    if (d.list(QStringLiteral("lstOrgans"))->count() == 0)
        fail("a stone pick showed no organs");
    reportPick("stone pick in the crystal drop-down", samples);
}

void timeOrganPick(Driver& d) {
    d.openSearch(Table::Organs);
    QComboBox* combo = d.pickList(Table::Organs);
    const int heart = combo->findText(QStringLiteral("Heart"));
    if (heart < 0)
        fail("no Heart among the organs");
    const auto samples = timeIt(
        [&](int) {
            const QSignalBlocker blocker(combo);
            combo->setCurrentIndex(-1);
        },
        [&](int) { Driver::pick(combo, heart); });
    if (d.stoneList(Table::Organs)->count() != 9)
        fail("Heart did not list nine stones");
    reportPick("organ pick, Heart with its nine stones", samples);
}

void timeListClick(Driver& d) {
    QListWidget* list = d.stoneList(Table::Organs); // Heart's nine stones, from the organ pick
    const int count = list->count();
    const auto samples = timeIt([&](int i) { list->scrollToItem(list->item((i + 1) % count)); },
                                [&](int i) { Driver::clickRow(list, (i + 1) % count); });
    if (list->currentRow() != (g_warmUp + g_samples) % count)
        fail("a click in the stone list did not select its row");
    reportPick("click in a stone list", samples);
}

// One search per keystroke while "insomnia, headaches" is typed, the first letter to the last.
void timeFind() {
    const QString typed = QStringLiteral("insomnia, headaches");
    std::vector<QString> queries;
    for (qsizetype length = 1; length <= typed.size(); ++length)
        queries.push_back(typed.left(length));
    const auto count = queries.size();
    std::size_t found = 0;
    const auto samples =
        timeIt([](int) {},
               [&](int i) {
                   found += catalogue::findInCatalogue(queries[static_cast<std::size_t>(i) % count])
                                .stones.size();
               });
    if (catalogue::findLines(typed).size() != 6)
        fail("\"insomnia, headaches\" did not rank six stones");
    reportPick("Find search per keystroke, \"insomnia, headaches\"", samples, kFindBudgetUs,
               found > 0);
}

// A keystroke in the Find window, as it types "insomnia, headaches" again and again: the key
// event, the search and both lists filled anew. Painting follows untimed, as for the picks.
void timeFindWindow(Driver& d) {
    ui::FindWindow find(d.fakes.services);
    find.show();
    if (!QTest::qWaitForWindowExposed(&find))
        fail("the Find window was never exposed");
    auto* field = find.findChild<QLineEdit*>(QStringLiteral("txtFind"));
    auto* stones = find.findChild<QTreeWidget*>(QStringLiteral("lstStones"));
    if (!field || !stones)
        fail("the Find window lacks its field or its lists");
    const QString typed = QStringLiteral("insomnia, headaches");
    const auto count = static_cast<int>(typed.size());
    field->setFocus();
    const auto samples = timeIt(
        [&](int i) {
            if (i % count == 0)
                field->clear();
        },
        [&](int i) { QTest::keyClick(field, typed.at(i % count).toLatin1()); });
    if (field->text().isEmpty() || stones->topLevelItemCount() == 0)
        fail("typing in the Find window listed no stones");
    reportPick("Find window, one keystroke (search and both lists)", samples, kFindWindowBudgetUs);
}

void nextBackCycles(Driver& d, int cycles) {
    for (int i = 0; i < cycles; ++i)
        d.openSearch(ui::kSearches[static_cast<std::size_t>(i) % ui::kSearches.size()].table);
    d.toOptions();
    settle();
}

// Picks spread over the four pages: every entry of each drop-down in turn, and on the pages of
// an ailment every other pick is a click in its stone list.
void picks(Driver& d, int total) {
    const int perPage = total / static_cast<int>(ui::kSearches.size());
    for (const ui::Search& search : ui::kSearches) {
        QComboBox* combo = d.pickList(search.table);
        QListWidget* stones = d.stoneList(search.table);
        d.openSearch(search.table);
        int entry = 0;
        int row = 0;
        for (int i = 0; i < perPage; ++i) {
            if (stones && i % 2 == 1 && stones->count() > 0) {
                row = (row + 1) % stones->count();
                stones->scrollToItem(stones->item(row));
                Driver::clickRow(stones, row);
            } else {
                entry = (entry + 1) % combo->count();
                Driver::pick(combo, entry);
            }
            settle();
        }
    }
    d.toOptions();
    settle();
}

void measureGrowth(Driver& d) {
    // Every picture decoded and every entry shown once, so that only growth with use is left.
    nextBackCycles(d, 200);
    picks(d, 4 * 100);
    const long before = vmRssKiB();
    nextBackCycles(d, g_cycles);
    picks(d, g_picks);
    const long after = vmRssKiB();
    const long growth = after - before;
    const QByteArray figure = QStringLiteral("resident growth, %1 Next/Back + %2 picks")
                                  .arg(g_cycles)
                                  .arg(g_picks)
                                  .toUtf8();
    report(figure.constData(),
           QStringLiteral("%1 KiB (%2 -> %3 KiB)").arg(growth).arg(before).arg(after),
           QStringLiteral("< %1 KiB").arg(kGrowthBudgetKiB), growth < kGrowthBudgetKiB);
}

// The count given after option, at least 1; 0 when the option is not given.
int countAfter(const QStringList& args, const char* option) {
    const qsizetype at = args.indexOf(QLatin1String(option));
    if (at < 0)
        return 0;
    if (at + 1 >= args.size())
        fail("an option lacks its count");
    return std::max(1, args[at + 1].toInt());
}

} // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_QPA_FONTDIR"))
        qputenv("QT_QPA_FONTDIR", "/usr/share/fonts/truetype/dejavu");
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    if (const int samples = countAfter(args, "--samples"); samples > 0) {
        g_samples = samples;
        g_warmUp = std::min(g_warmUp, g_samples);
    }
    if (const int count = countAfter(args, "--picks"); count > 0)
        g_cycles = g_picks = count;

    Driver d;
    timeNext(d);
    timeStonePick(d);
    timeOrganPick(d);
    timeListClick(d);
    timeFind();
    timeFindWindow(d);
    if (!args.contains(QStringLiteral("--no-growth")))
        measureGrowth(d);
    return g_allPass ? EXIT_SUCCESS : EXIT_FAILURE;
}
