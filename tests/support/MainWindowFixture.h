#pragma once

#include "FakeServices.h"
#include "Widgets.h"
#include "ui/main/MainWindow.h"
#include "ui/main/Searches.h"
#include "ui/main/SortedComboBox.h"

#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <memory>

namespace quarvel::testing {

using catalogue::Table;

// A shown main window over fake services, driven the way a user drives it and read through the
// names of its controls.
struct MainWindowFixture {
    FakeServices fakes;
    std::unique_ptr<ui::MainWindow> window;

    MainWindowFixture() {
        window = std::make_unique<ui::MainWindow>(fakes.services);
        window->show();
        window->activateWindow();
        static_cast<void>(QTest::qWaitForWindowExposed(window.get()));
    }

    template <typename T> T* get(const QString& name) const { return named<T>(window.get(), name); }
    QWidget* page(const QString& name) const { return get<QWidget>(name); }
    QComboBox* combo(const QString& name) const { return get<QComboBox>(name); }
    QListWidget* list(const QString& name) const { return get<QListWidget>(name); }
    QLabel* label(const QString& name) const { return get<QLabel>(name); }
    // The search over a table, its option button, its page and its drop-down list.
    static const ui::Search& search(Table table) { return ui::kSearches[ui::searchOf(table)]; }
    QRadioButton* option(Table table) const {
        return get<QRadioButton>(QStringLiteral("optSearch%1").arg(ui::searchOf(table)));
    }
    QWidget* searchPage(Table table) const { return page(QLatin1String(search(table).page)); }
    QComboBox* pickList(Table table) const { return combo(QLatin1String(search(table).pick)); }
    QWidget* optionsPage() const { return page(QStringLiteral("picMain")); }
    QPushButton* next() const { return get<QPushButton>(QStringLiteral("cmdNext")); }
    // The Back button of a search's page.
    QPushButton* back(Table table) const {
        auto* button = searchPage(table)->findChild<QPushButton*>();
        if (!button || !button->objectName().startsWith(QLatin1String("cmdBack")))
            qFatal("a search page without its Back button");
        return button;
    }
    QPlainTextEdit* stoneDescription() const {
        return get<QPlainTextEdit>(QStringLiteral("txtStoneDesc"));
    }

    // A user clicks the button's circle or caption; the rest of its row does not react.
    void chooseOption(Table table) {
        QRadioButton* button = option(table);
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(20, button->height() / 2));
    }
    void clickNext() { QTest::mouseClick(next(), Qt::LeftButton); }
    void clickBack(Table table) { QTest::mouseClick(back(table), Qt::LeftButton); }
    void open(Table table) {
        chooseOption(table);
        clickNext();
    }

    // The one page a user sees; the others are hidden, not merely covered.
    QWidget* visiblePage() const {
        QWidget* seen = nullptr;
        QList<QWidget*> pages{optionsPage()};
        for (const ui::Search& search : ui::kSearches)
            pages << page(QLatin1String(search.page));
        for (QWidget* candidate : pages) {
            if (!candidate->isVisible())
                continue;
            if (seen)
                qFatal("two pages are visible at once");
            seen = candidate;
        }
        if (seen != window->currentPage())
            qFatal("the page seen is not the page in front");
        return seen;
    }

    static QStringList entries(const QComboBox* combo) {
        QStringList out;
        for (int i = 0; i < combo->count(); ++i)
            out << combo->itemText(i);
        return out;
    }
    static QStringList entries(const QListWidget* list) {
        QStringList out;
        for (int i = 0; i < list->count(); ++i)
            out << list->item(i)->text();
        return out;
    }
    static void clickItem(QListWidget* list, int row) {
        QListWidgetItem* item = list->item(row);
        list->scrollToItem(item);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(item).center());
    }
    // A real double click: a click, then the second press that makes it double.
    static void doubleClickItem(QListWidget* list, int row) {
        QListWidgetItem* item = list->item(row);
        list->scrollToItem(item);
        const QPoint at = list->visualItemRect(item).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    }
    // The row of the list that shows text exactly; fails when there is not exactly one.
    static int rowOf(const QListWidget* list, const QString& text) {
        const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
        if (found.size() != 1)
            qFatal("%s is not in the list %s once", qPrintable(text),
                   qPrintable(list->objectName()));
        return list->row(found.first());
    }
    // Picks an entry of a drop-down list by typing its first letters, as a user would.
    static void typeInto(QComboBox* combo, const QString& text) {
        combo->setFocus();
        QTest::keyClicks(combo, text);
    }
};

// One row per search for a _data() function, named after its option, with its table in the column
// "table".
inline void addSearchRows() {
    QTest::addColumn<Table>("table");
    for (const ui::Search& search : ui::kSearches)
        QTest::newRow(search.option) << search.table;
}

} // namespace quarvel::testing
