#pragma once

#include "FakeServices.h"
#include "ui/main/SortedComboBox.h"
#include "ui/main/frmMain.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <memory>

namespace quarvel::testing {

// A shown main window over fake services, driven the way a user drives it.
struct MainWindowFixture {
    FakeServices fakes;
    std::unique_ptr<ui::frmMain> window;

    MainWindowFixture() {
        window = std::make_unique<ui::frmMain>(fakes.services);
        window->show();
        window->activateWindow();
        static_cast<void>(QTest::qWaitForWindowExposed(window.get()));
    }

    // A user clicks the button's circle or caption; the rest of its row does not react.
    void chooseOption(int mode) {
        QRadioButton* option = window->optSearch[mode];
        QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(20, option->height() / 2));
    }
    void clickNext() { QTest::mouseClick(window->cmdNext, Qt::LeftButton); }
    void clickBack(int index) { QTest::mouseClick(window->cmdBack[index], Qt::LeftButton); }
    void open(int mode) {
        chooseOption(mode);
        clickNext();
    }

    // The page a user sees: the one whose content is under the middle of the page area.
    QWidget* visiblePage() const {
        QWidget* area = window->picMain->parentWidget();
        QWidget* hit = area->childAt(area->rect().center());
        while (hit && hit->parentWidget() != area)
            hit = hit->parentWidget();
        return hit;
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
    // Picks an entry of a drop-down list by typing its first letters, as a user would.
    static void typeInto(QComboBox* combo, const QString& text) {
        combo->setFocus();
        QTest::keyClicks(combo, text);
    }
};

} // namespace quarvel::testing
