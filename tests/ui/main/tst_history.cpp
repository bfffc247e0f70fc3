// The history of steps on its own, as Back and Forward walk it: where each step leads, what a new
// step drops, and how many are kept.

#include "ui/main/History.h"

#include <QtTest>

using namespace quarvel;
using catalogue::Entry;
using catalogue::Table;
using ui::History;
using ui::Place;

namespace {

// The n-th disease as a place; 0 stands for the options page.
Place place(int n, QList<int> rows = {}) {
    Place p;
    if (n > 0)
        p.pick = Entry{Table::Diseases, n - 1};
    p.rows = std::move(rows);
    return p;
}

// Where a step lands, as the number place() was given; -1 for no step.
int landed(const std::optional<Place>& p) {
    return !p ? -1 : p->pick ? p->pick->position + 1 : 0;
}

} // namespace

class HistoryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void backAndForwardRetraceTheSteps() {
        History history;
        QVERIFY(!history.current());
        QVERIFY(!history.canGoBack() && !history.canGoForward());
        QCOMPARE(landed(history.back()), -1);
        for (const int n : {0, 3, 5, 2})
            history.visit(place(n));
        QVERIFY(history.canGoBack() && !history.canGoForward());
        QCOMPARE(landed(history.forward()), -1);
        QCOMPARE(landed(history.back()), 5);
        QCOMPARE(landed(history.back()), 3);
        QCOMPARE(landed(history.back()), 0);
        QVERIFY(!history.canGoBack() && history.canGoForward());
        QCOMPARE(landed(history.back()), -1); // no step, and no move
        QCOMPARE(landed(*history.current()), 0);
        QCOMPARE(landed(history.forward()), 3);
        QCOMPARE(landed(history.forward()), 5);
        QCOMPARE(landed(history.forward()), 2);
        QCOMPARE(landed(history.forward()), -1);
        QCOMPARE(history.size(), std::size_t(4));
    }

    // As in a browser: a new step after going back drops the ones ahead.
    void aNewStepDropsTheStepsAhead() {
        History history;
        for (const int n : {0, 1, 2, 3})
            history.visit(place(n));
        history.back();
        history.back();
        history.visit(place(7));
        QVERIFY(!history.canGoForward());
        QCOMPARE(history.size(), std::size_t(3));
        QCOMPARE(landed(history.back()), 1);
        QCOMPARE(landed(history.forward()), 7);
    }

    // The same page and pick again is no new step; where its lists stand is kept with the step.
    void theSamePlaceOnlyUpdatesTheStep() {
        History history;
        history.visit(place(0));
        history.visit(place(4, {2}));
        history.visit(place(4, {5}));
        QCOMPARE(history.size(), std::size_t(2));
        QCOMPARE(history.current()->rows, QList<int>{5});
        history.update(place(4, {6}));
        history.update(place(9, {1})); // another page: not this step's
        QCOMPARE(history.current()->rows, QList<int>{6});
        QCOMPARE(history.size(), std::size_t(2));
        history.visit(place(8));
        QCOMPARE(history.back()->rows, QList<int>{6});
    }

    void keepsTheLatestSteps_data() {
        QTest::addColumn<int>("limit");
        QTest::addColumn<int>("visits");
        QTest::newRow("100 of 150") << 100 << 150;
        QTest::newRow("100 of 101") << 100 << 101;
        QTest::newRow("all 100") << 100 << 100;
        QTest::newRow("3 of 5") << 3 << 5;
    }
    void keepsTheLatestSteps() {
        QFETCH(int, limit);
        QFETCH(int, visits);
        History history(static_cast<std::size_t>(limit));
        for (int n = 1; n <= visits; ++n)
            history.visit(place(n));
        QCOMPARE(history.size(), std::size_t(limit));
        int backs = 0;
        int oldest = visits;
        while (history.canGoBack()) {
            oldest = landed(history.back());
            ++backs;
        }
        QCOMPARE(backs, limit - 1);
        QCOMPARE(oldest, visits - limit + 1);
        int forwards = 0;
        while (history.canGoForward()) {
            history.forward();
            ++forwards;
        }
        QCOMPARE(forwards, limit - 1);
        QCOMPARE(landed(*history.current()), visits);
    }

    void theDefaultLimitIsAHundred() {
        History history;
        for (int n = 1; n <= 130; ++n)
            history.visit(place(n));
        QCOMPARE(history.size(), std::size_t(100));
    }
};

QTEST_APPLESS_MAIN(HistoryTest)
#include "tst_history.moc"
