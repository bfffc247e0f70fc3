#pragma once

#include "FakeServices.h"
#include "Widgets.h"
#include "ui/main/SortedComboBox.h"
#include "ui/main/frmMain.h"

#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <memory>

namespace quarvel::testing {

// A shown main window over fake services, driven the way a user drives it and read through the
// names of its controls.
struct MainWindowFixture {
    FakeServices fakes;
    std::unique_ptr<ui::frmMain> window;

    MainWindowFixture() {
        window = std::make_unique<ui::frmMain>(fakes.services);
        window->show();
        window->activateWindow();
        static_cast<void>(QTest::qWaitForWindowExposed(window.get()));
    }

    template <typename T> T* get(const QString& name) const { return named<T>(window.get(), name); }
    QWidget* page(const QString& name) const { return get<QWidget>(name); }
    QComboBox* combo(const QString& name) const { return get<QComboBox>(name); }
    QListWidget* list(const QString& name) const { return get<QListWidget>(name); }
    QLabel* label(const QString& name) const { return get<QLabel>(name); }
    QRadioButton* option(int mode) const {
        return get<QRadioButton>(QStringLiteral("optSearch%1").arg(mode));
    }
    QPushButton* back(int index) const {
        return get<QPushButton>(QStringLiteral("cmdBack%1").arg(index));
    }
    QPushButton* next() const { return get<QPushButton>(QStringLiteral("cmdNext")); }
    QPlainTextEdit* stoneDescription() const {
        return get<QPlainTextEdit>(QStringLiteral("txtStoneDesc"));
    }

    // A user clicks the button's circle or caption; the rest of its row does not react.
    void chooseOption(int mode) {
        QRadioButton* button = option(mode);
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(20, button->height() / 2));
    }
    void clickNext() { QTest::mouseClick(next(), Qt::LeftButton); }
    void clickBack(int index) { QTest::mouseClick(back(index), Qt::LeftButton); }
    void open(int mode) {
        chooseOption(mode);
        clickNext();
    }

    // The one page a user sees; the others are hidden, not merely covered.
    QWidget* visiblePage() const {
        QWidget* seen = nullptr;
        for (const char* name : {"picMain", "picSearchByStone", "picSearchByOrgan",
                                 "picSearchByIllness", "picSearchByDisease"}) {
            QWidget* candidate = page(QString::fromLatin1(name));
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
    // Picks an entry of a drop-down list by typing its first letters, as a user would.
    static void typeInto(QComboBox* combo, const QString& text) {
        combo->setFocus();
        QTest::keyClicks(combo, text);
    }
};

} // namespace quarvel::testing
