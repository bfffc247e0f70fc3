// The least Qt window that shows what Quarvel shows at start: a main window of the same size with
// the same menu bar and one line of text. Quarvel's start-up is measured against it.

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Quarvel floor"));

    auto* client = new QWidget(&window);
    client->setFixedSize(589, 513);
    window.setCentralWidget(client);
    auto* text = new QLabel(QStringLiteral("Quarvel"), client);
    text->move(8, 8);

    QMenu* file = window.menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("E&xit"), &window, &QWidget::close);
    QMenu* help = window.menuBar()->addMenu(QStringLiteral("&Help"));
    help->addAction(QStringLiteral("&Online Help"));
    help->addAction(QStringLiteral("&Visit Us Online"));
    help->addSeparator();
    help->addAction(QStringLiteral("Check for Software &Update"));
    help->addSeparator();
    help->addAction(QStringLiteral("&About Software"));
    window.menuBar()->addAction(QStringLiteral("&Donate"));
    window.menuBar()->addAction(QStringLiteral("Make Money &Online"))->setEnabled(false);

    window.show();
    return QApplication::exec();
}
