#pragma once

#include "MainWindowFixture.h"

namespace quarvel::testing {

// The main window driven from page to page by its links as well as by its wizard.
struct BrowseFixture : MainWindowFixture {
    enum class Way { DoubleClick, Enter };

    // The page of a search with an entry picked, as a user reaches it: Next, then the pick.
    void openAt(Table table, const QString& entry) {
        open(table);
        QComboBox* pick = pickList(table);
        pick->setCurrentIndex(pick->findText(entry));
        QCOMPARE(pick->currentText(), entry);
    }

    // Follows a row: with the mouse, or with the keys from the top of the list.
    static void follow(QListWidget* list, int row, Way way) {
        if (way == Way::DoubleClick) {
            doubleClickItem(list, row);
            return;
        }
        list->setFocus(Qt::TabFocusReason);
        QTest::keyClick(list, Qt::Key_Home);
        for (int down = 0; down < row; ++down)
            QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(list->currentRow(), row);
        QTest::keyClick(list, Qt::Key_Return);
    }
    // Follows the row that shows text.
    void follow(const QString& listName, const QString& text, Way way) {
        QListWidget* shown = list(listName);
        follow(shown, rowOf(shown, text), way);
    }

    QAction* action(const char* name) const { return get<QAction>(QLatin1String(name)); }
};

} // namespace quarvel::testing
