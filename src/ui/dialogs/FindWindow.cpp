/*
 * Searches the catalogue on every change of the field. findAsTyped fills the entries tree with one
 * group per term and its entries below, fills the stone ranking, and sets the note that readers
 * hear. Each entry row and ranking row keeps its entry packed in one int, and activating such a
 * row emits entryChosen. Print, preview, PDF and copy share one set of actions, reached through
 * window shortcuts, both lists' context menus and the buttons. An event filter on the field lets
 * Down or Enter jump into the results.
 */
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

// Rows store their entry under this role in column 0. Group headings in the entries list store
// nothing, so they unpack to no entry.
constexpr int kEntryRole = Qt::UserRole;

// The table goes in the upper bits and the position in the lower 16, so a position must stay below
// 65536. For example, table 2 and position 5 pack to 0x20005.
QVariant packed(Entry entry) {
    return QVariant::fromValue(static_cast<int>(entry.table) << 16 | entry.position);
}

// A row with nothing stored gives an invalid variant and so no entry. Otherwise the shift and mask
// undo packed: 0x20005 gives table 2 and position 5.
std::optional<Entry> unpacked(const QVariant& data) {
    if (!data.isValid())
        return std::nullopt;
    const int value = data.toInt();
    return Entry{static_cast<Table>(value >> 16), value & 0xffff};
}

} // namespace

FindWindow::FindWindow(platform::Services& services, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_ui(std::make_unique<Ui::FindWindow>()) {
    installAccessibleInterfaces();
    m_ui->setupUi(this);
    // The same headings as the sheet of a search.
    m_ui->lblEntries->setText(u'&' + QLatin1String(catalogue::kEntriesHeading));
    m_ui->lstEntries->setAccessibleName(QLatin1String(catalogue::kEntriesHeading));
    m_ui->lblStones->setText(u'&' + QLatin1String(catalogue::kRankingHeading));
    // What was found is told to readers through the note under the field.
    setAccessibleRole(m_ui->lblNote, QAccessible::Notification);
    applyLooks(this);
    setWindowTitle(QLatin1String("Find - ") + config::windowTitle());
    setWindowIcon(programIcon());
    fixColumns();

    connect(m_ui->txtFind, &QLineEdit::textChanged, this, &FindWindow::findAsTyped);
    for (QTreeWidget* list : {m_ui->lstEntries, m_ui->lstStones})
        connect(list, &QTreeWidget::itemActivated, this,
                [this](const QTreeWidgetItem* item) { choose(item); });
    connect(m_ui->cmdClose, &QPushButton::clicked, this, &QWidget::close);
    addSheetCommands(services);
    m_ui->txtFind->installEventFilter(this);
    // Fills both lists once for the empty field, since textChanged fires only on later edits.
    findAsTyped();
}

// Fixed columns: sizing them to their contents on every keystroke would cost more than the search
// itself.
void FindWindow::fixColumns() {
    // In the entries list, the name column takes all the width the fixed 150-pixel kind column
    // leaves over.
    QHeaderView* entries = m_ui->lstEntries->header();
    entries->setStretchLastSection(false);
    entries->setSectionResizeMode(0, QHeaderView::Stretch);
    entries->setSectionResizeMode(1, QHeaderView::Fixed);
    entries->resizeSection(1, 150);
    // In the stones list, name and terms are fixed at 130 and 70 pixels, and the third column is
    // left to the header's stretching of its last section.
    QHeaderView* stones = m_ui->lstStones->header();
    stones->setSectionResizeMode(0, QHeaderView::Fixed);
    stones->setSectionResizeMode(1, QHeaderView::Fixed);
    stones->resizeSection(0, 130);
    stones->resizeSection(1, 70);
}

void FindWindow::addSheetCommands(platform::Services& services) {
    // The sheet is built from the field's text at the moment a command runs, so it follows the
    // current search.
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
}

FindWindow::~FindWindow() = default;

void FindWindow::findAsTyped() {
    const catalogue::FoundTexts found =
        catalogue::foundTexts(catalogue::findInCatalogue(m_ui->txtFind->text()));
    showTerms(found.terms);
    showStones(found.ranking);
    m_ui->lblNote->setText(found.note);
    // Readers speak a notification as it shows; Qt 6.4 has no announcement of its own, and a
    // change of the field's description reaches them without its text.
    m_ui->lblNote->setAccessibleName(found.summary);
    m_ui->lblNote->setAccessibleDescription(found.note);
    // The show event is sent only when there is a summary to speak and an accessibility client is
    // active.
    if (!found.summary.isEmpty() && QAccessible::isActive()) {
        QAccessibleEvent shown(m_ui->lblNote, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&shown);
    }
}

void FindWindow::showTerms(const std::vector<catalogue::FoundTerm>& terms) {
    QTreeWidget* list = m_ui->lstEntries;
    // Painting is held off while the list is cleared and rebuilt, and all groups go in with a
    // single call.
    list->setUpdatesEnabled(false);
    list->clear();
    QList<QTreeWidgetItem*> groups;
    groups.reserve(static_cast<qsizetype>(terms.size()));
    for (const catalogue::FoundTerm& term : terms) {
        auto* group = new QTreeWidgetItem({term.heading, term.count});
        for (const catalogue::FoundEntry& entry : term.entries) {
            auto* item = new QTreeWidgetItem(group, {entry.name, entry.kind});
            item->setData(0, kEntryRole, packed(entry.entry));
        }
        groups << group;
    }
    // Groups are added before they are expanded, since Qt requires an item to be in its tree
    // before setExpanded takes effect.
    list->addTopLevelItems(groups);
    // expandAll() would mark the entries too as expanded branches, and readers say so.
    for (QTreeWidgetItem* group : std::as_const(groups))
        group->setExpanded(true);
    list->setUpdatesEnabled(true);
}

void FindWindow::showStones(const std::vector<catalogue::FoundStone>& ranking) {
    QTreeWidget* list = m_ui->lstStones;
    list->setUpdatesEnabled(false);
    list->clear();
    QList<QTreeWidgetItem*> rows;
    rows.reserve(static_cast<qsizetype>(ranking.size()));
    for (const catalogue::FoundStone& stone : ranking) {
        // The columns are name, terms and what the stone serves. The tooltip on the last cell
        // shows that text where the column is too narrow.
        auto* row = new QTreeWidgetItem({stone.name, stone.terms, stone.serves});
        row->setData(0, kEntryRole, packed(stone.stone));
        row->setToolTip(2, stone.serves);
        rows << row;
    }
    list->addTopLevelItems(rows);
    list->setUpdatesEnabled(true);
}

void FindWindow::choose(const QTreeWidgetItem* item) {
    // A null item, or one with no stored entry such as a group heading, emits nothing.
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
    // Down, Return and Enter go to the first group's first entry, or to the group itself when it
    // has no entries. With no results the key stays with the field.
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

// Escape with no modifier closes the window. Every other key, Escape with a modifier included,
// goes to the base handler.
void FindWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace quarvel::ui
