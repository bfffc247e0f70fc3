#include "ui/dialogs/FindWindow.h"

#include "ui/common/Accessibility.h"
#include "ui/common/AppIcon.h"
#include "ui/common/Looks.h"
#include "ui/print/SheetCommands.h"

#include "QuarvelConfig.h"
#include "ui_FindWindow.h"

#include <QAction>
#include <QKeyEvent>

namespace quarvel::ui {

namespace {

using catalogue::Entry;
using catalogue::Table;

constexpr int kEntryRole = Qt::UserRole;

QVariant packed(Entry entry) {
    return QVariant::fromValue(static_cast<int>(entry.table) << 16 | entry.position);
}

std::optional<Entry> unpacked(const QVariant& data) {
    if (!data.isValid())
        return std::nullopt;
    const int value = data.toInt();
    return Entry{static_cast<Table>(value >> 16), value & 0xffff};
}

QString nameOf(Entry entry) {
    const std::u16string_view name = catalogue::entryName(entry);
    return QString::fromUtf16(name.data(), static_cast<qsizetype>(name.size()));
}

// What typing found, for readers: the lists themselves change out of their sight.
QString foundSummary(const catalogue::FindResult& result) {
    if (result.terms.empty())
        return {};
    std::size_t entries = 0;
    for (const catalogue::TermMatch& term : result.terms)
        entries += term.entries.size();
    if (entries == 0 && result.stones.empty())
        return QStringLiteral("Nothing found");
    return catalogue::entryCount(entries) + QStringLiteral(" and ") +
           catalogue::stoneCount(result.stones.size()) + QStringLiteral(" found");
}

} // namespace

FindWindow::FindWindow(platform::Services& services, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_ui(std::make_unique<Ui::FindWindow>()) {
    installAccessibleInterfaces();
    m_ui->setupUi(this);
    // What was found is told to readers through the note under the field.
    setAccessibleRole(m_ui->lblNote, QAccessible::Notification);
    applyLooks(this);
    setWindowTitle(QLatin1String("Find - ") + config::windowTitle());
    setWindowIcon(programIcon());
    // Fixed columns: sizing them to their contents on every keystroke would cost more than the
    // search itself.
    QHeaderView* entries = m_ui->lstEntries->header();
    entries->setStretchLastSection(false);
    entries->setSectionResizeMode(0, QHeaderView::Stretch);
    entries->setSectionResizeMode(1, QHeaderView::Fixed);
    entries->resizeSection(1, 150);
    QHeaderView* stones = m_ui->lstStones->header();
    stones->setSectionResizeMode(0, QHeaderView::Fixed);
    stones->setSectionResizeMode(1, QHeaderView::Fixed);
    stones->resizeSection(0, 130);
    stones->resizeSection(1, 70);

    connect(m_ui->txtFind, &QLineEdit::textChanged, this, &FindWindow::findAsTyped);
    for (QTreeWidget* list : {m_ui->lstEntries, m_ui->lstStones})
        connect(list, &QTreeWidget::itemActivated, this,
                [this](const QTreeWidgetItem* item) { choose(item); });
    connect(m_ui->cmdClose, &QPushButton::clicked, this, &QWidget::close);

    m_sheets = new SheetCommands(services, this, [this] {
        return std::optional(catalogue::findSheet(m_ui->txtFind->text()));
    });
    const QList<QAction*> commands = {m_sheets->printAction(), m_sheets->previewAction(),
                                      m_sheets->savePdfAction(), m_sheets->copyAction()};
    addActions(commands); // their shortcuts, in the whole window
    for (QTreeWidget* list : {m_ui->lstEntries, m_ui->lstStones}) {
        list->setContextMenuPolicy(Qt::ActionsContextMenu);
        list->addActions(commands);
    }
    connect(m_ui->cmdPrint, &QPushButton::clicked, m_sheets, &SheetCommands::printSheet);
    connect(m_ui->cmdPreview, &QPushButton::clicked, m_sheets, &SheetCommands::previewSheet);
    connect(m_ui->cmdSavePdf, &QPushButton::clicked, m_sheets, &SheetCommands::saveSheet);
    m_ui->txtFind->installEventFilter(this);
    findAsTyped();
}

FindWindow::~FindWindow() = default;

void FindWindow::findAsTyped() {
    const catalogue::FindResult result = catalogue::findInCatalogue(m_ui->txtFind->text());
    showTerms(result);
    showStones(result);
    const QString note = catalogue::findNote(result);
    m_ui->lblNote->setText(note);
    // Readers speak a notification as it shows; Qt 6.4 has no announcement of its own, and a
    // change of the field's description reaches them without its text.
    const QString found = foundSummary(result);
    m_ui->lblNote->setAccessibleName(found);
    m_ui->lblNote->setAccessibleDescription(note);
    if (!found.isEmpty() && QAccessible::isActive()) {
        QAccessibleEvent shown(m_ui->lblNote, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&shown);
    }
}

void FindWindow::showTerms(const catalogue::FindResult& result) {
    QTreeWidget* list = m_ui->lstEntries;
    list->setUpdatesEnabled(false);
    list->clear();
    QList<QTreeWidgetItem*> groups;
    groups.reserve(static_cast<qsizetype>(result.terms.size()));
    for (const catalogue::TermMatch& term : result.terms) {
        auto* group = new QTreeWidgetItem(
            {catalogue::termHeading(term), catalogue::entryCount(term.entries.size())});
        for (const Entry entry : term.entries) {
            auto* item =
                new QTreeWidgetItem(group, {nameOf(entry), catalogue::kindName(entry.table)});
            item->setData(0, kEntryRole, packed(entry));
        }
        groups << group;
    }
    list->addTopLevelItems(groups);
    // expandAll() would mark the entries too as expanded branches, and readers say so.
    for (QTreeWidgetItem* group : std::as_const(groups))
        group->setExpanded(true);
    list->setUpdatesEnabled(true);
}

void FindWindow::showStones(const catalogue::FindResult& result) {
    QTreeWidget* list = m_ui->lstStones;
    list->setUpdatesEnabled(false);
    list->clear();
    QList<QTreeWidgetItem*> rows;
    rows.reserve(static_cast<qsizetype>(result.stones.size()));
    for (const catalogue::RankedStone& stone : result.stones) {
        QStringList serves;
        for (const Entry entry : stone.entries)
            serves << catalogue::entryLabel(entry);
        const Entry crystal{Table::Stones, static_cast<int>(stone.stone)};
        auto* row = new QTreeWidgetItem(
            {nameOf(crystal), catalogue::termCount(static_cast<std::size_t>(stone.termsServed)),
             serves.join(QStringLiteral("; "))});
        row->setData(0, kEntryRole, packed(crystal));
        row->setToolTip(2, row->text(2));
        rows << row;
    }
    list->addTopLevelItems(rows);
    list->setUpdatesEnabled(true);
}

void FindWindow::choose(const QTreeWidgetItem* item) {
    if (const auto entry = item ? unpacked(item->data(0, kEntryRole)) : std::nullopt)
        Q_EMIT entryChosen(*entry);
}

// Down or Enter in the search field goes on to the first entry found. Ctrl+C there copies the
// text selected, and the sheet when none is.
bool FindWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_ui->txtFind && event->type() == QEvent::ShortcutOverride &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy) &&
        !m_ui->txtFind->hasSelectedText())
        return true; // not taken by the field: the window's Copy runs
    if (watched == m_ui->txtFind && event->type() == QEvent::KeyPress) {
        const int key = static_cast<const QKeyEvent*>(event)->key();
        QTreeWidgetItem* first = m_ui->lstEntries->topLevelItem(0);
        if ((key == Qt::Key_Down || key == Qt::Key_Return || key == Qt::Key_Enter) && first) {
            m_ui->lstEntries->setCurrentItem(first->childCount() ? first->child(0) : first);
            m_ui->lstEntries->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FindWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace quarvel::ui
