// The least Qt window that shows what Quarvel shows at start: a main window of the same size with
// the same menu bar and one line of text. Quarvel's start-up is measured against it.

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

namespace {

// Quarvel's menu bar as it stands on the options page, where the sheet's commands are off.
void addMenus(QMainWindow& window) {
    QMenu* file = window.menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("&Find..."))
        ->setShortcut(QKeySequence(QStringLiteral("Ctrl+F")));
    QAction* print = file->addAction(QStringLiteral("&Print..."));
    print->setShortcut(QKeySequence::Print);
    QAction* preview = file->addAction(QStringLiteral("Print Pre&view..."));
    QAction* savePdf = file->addAction(QStringLiteral("Save as P&DF..."));
    file->addSeparator();
    file->addAction(QStringLiteral("E&xit"), &window, &QWidget::close);
    QMenu* edit = window.menuBar()->addMenu(QStringLiteral("&Edit"));
    QAction* copy = edit->addAction(QStringLiteral("&Copy"));
    copy->setShortcut(QKeySequence::Copy);
    QMenu* go = window.menuBar()->addMenu(QStringLiteral("&Go"));
    QAction* back = go->addAction(QStringLiteral("&Back"));
    back->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Left));
    QAction* forward = go->addAction(QStringLiteral("&Forward"));
    forward->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Right));
    for (QAction* action : {print, preview, savePdf, copy, back, forward})
        action->setEnabled(false);

    QMenu* help = window.menuBar()->addMenu(QStringLiteral("&Help"));
    help->addAction(QStringLiteral("&Online Help"));
    help->addAction(QStringLiteral("&Visit Us Online"));
    help->addSeparator();
    help->addAction(QStringLiteral("Check for Software &Update"));
    help->addSeparator();
    help->addAction(QStringLiteral("&About Software"));
    window.menuBar()->addAction(QStringLiteral("&Donate"));
    window.menuBar()->addAction(QStringLiteral("Make Money &Online"))->setEnabled(false);
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Quarvel floor"));

    auto* client = new QWidget(&window);
    client->setFixedSize(589, 513);
    window.setCentralWidget(client);
    auto* text = new QLabel(QStringLiteral("Quarvel"), client);
    text->move(8, 8);
    addMenus(window);

    window.show();
    return QApplication::exec();
}
