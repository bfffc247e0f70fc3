// Print, Print Preview, Save as PDF and Copy, driven through the real windows. The PDFs are read
// back with poppler's tools, as a person's viewer would read them.

#include "MainWindowFixture.h"
#include "catalogue/Sheet.h"
#include "ui/dialogs/FindWindow.h"
#include "ui/print/SheetCommands.h"
#include "ui/print/SheetDocument.h"

#include "QuarvelConfig.h"

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QLineEdit>
#include <QMimeData>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <cmath>

using namespace quarvel;
using catalogue::Entry;
using catalogue::Table;
using testing::MainWindowFixture;
using testing::named;

namespace {

// A poppler tool's standard output; fails the test when it does not run.
QString poppler(const QString& tool, const QStringList& arguments) {
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        qWarning("%s %s failed: %s", qPrintable(tool), qPrintable(arguments.join(u' ')),
                 process.readAllStandardError().constData());
        return QString();
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

int pageCount(const QString& pdf) {
#ifdef Q_OS_WIN
    // No poppler here; Qt's writer leaves each page's dictionary in plain text.
    QFile file(pdf);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    int pages = 0;
    auto found = QRegularExpression(QStringLiteral("/Type\\s*/Page(?![A-Za-z])"))
                     .globalMatch(QString::fromLatin1(file.readAll()));
    for (; found.hasNext(); found.next())
        ++pages;
    return pages;
#endif
    const QString info = poppler(QStringLiteral("pdfinfo"), {pdf});
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("^Pages: +(\\d+)$"), QRegularExpression::MultilineOption)
            .match(info);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// The first of texts that text does not hold after the ones before it; empty when it holds them
// all, in order. Blanks are compared as one: line breaks are where paper wrapped.
QString firstMissingIn(const QString& whole, const QStringList& texts) {
    const QString text = whole.simplified();
    qsizetype at = 0;
    for (const QString& expected : texts) {
        const qsizetype found = text.indexOf(expected.simplified(), at);
        if (found < 0)
            return expected;
        at = found + expected.simplified().size();
    }
    return QString();
}

// The same for the text that poppler reads out of a PDF. Poppler joins a word broken at its hyphen
// at the end of a line ("honey-" "colored" reads "honeycolored"), so hyphens are not compared.
[[maybe_unused]] QString firstMissing(const QString& pdf, const QStringList& texts) {
    QStringList unhyphened = texts;
    unhyphened.replaceInStrings(QStringLiteral("-"), QString());
    return firstMissingIn(
        poppler(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).remove(u'-'), unhyphened);
}

// What every sheet ends with, as a person reads it.
QString expectedFooter() {
    return QStringLiteral("Quarvel v" QUARVEL_VERSION " \u00b7 The information provided by "
                          "Quarvel can be used as a guideline; it is not meant to replace any "
                          "conventional medical treatment.");
}

QStringList items(const QListWidget* list) {
    return MainWindowFixture::entries(list);
}

// Where poppler cannot run beside the test (the Windows build under Wine), the PDFs and what they
// must hold go to the folder QUARVEL_PDF_CHECKS names, and the host-side test tst_print_pdfs reads
// them with poppler once this test is done: check.pdf, check.texts (one text a line, in order)
// and, for a picture, check.picture.
[[maybe_unused]] QString deferredCheck(const QString& pdf, const QString& check,
                                       const QStringList& texts) {
    const QDir folder(qEnvironmentVariable("QUARVEL_PDF_CHECKS"));
    if (folder.path().isEmpty() || !folder.exists())
        return QStringLiteral("QUARVEL_PDF_CHECKS names no folder");
    const QString base = folder.filePath(check);
    QFile::remove(base + QLatin1String(".pdf"));
    QFile list(base + QLatin1String(".texts"));
    if (!QFile::copy(pdf, base + QLatin1String(".pdf")) || !list.open(QIODevice::WriteOnly))
        return QStringLiteral("cannot write to ") + folder.path();
    for (const QString& text : texts)
        list.write(text.simplified().toUtf8() + '\n');
    return QString();
}

// Whether the PDF is one page that holds texts in order; empty when it is, else what is wrong.
QString pdfProblem(const QString& pdf, const QString& check, const QStringList& texts) {
#ifdef Q_OS_WIN
    return deferredCheck(pdf, check, texts);
#else
    Q_UNUSED(check)
    if (const int pages = pageCount(pdf); pages != 1)
        return QStringLiteral("%1 pages").arg(pages);
    if (const QString missing = firstMissing(pdf, texts); !missing.isEmpty())
        return QStringLiteral("lacks \"%1\"").arg(missing);
    return QString();
#endif
}

#ifndef Q_OS_WIN
// Every font of the PDF is embedded: it reads the same on any machine.
void verifyFontsEmbedded(const QString& pdf) {
    const QStringList fonts = poppler(QStringLiteral("pdffonts"), {pdf})
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                                  .mid(2);
    QVERIFY(!fonts.isEmpty());
    for (const QString& font : fonts) {
        // name, type (two words), encoding, emb, sub, uni, object, generation
        const QStringList columns = font.simplified().split(QLatin1Char(' '));
        QVERIFY2(columns.size() >= 8 && columns[columns.size() - 5] == QLatin1String("yes"),
                 qPrintable(font));
    }
}
#endif

struct PrintFixture : MainWindowFixture {
    QTemporaryDir folder;

    PrintFixture() {
        fakes.printing.printToFile = [](QPrinter& printer, const QString& file) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(file);
        };
    }

    QString path(const QString& name) const { return folder.filePath(name); }

    // Shows an entry as a user reaches it, and picks one of its stones.
    void show(Entry entry, const QString& stone = QString()) {
        window->showEntry(entry);
        if (stone.isEmpty())
            return;
        QListWidget* stones = nullptr;
        for (const char* name : {"lstStone_Disease", "lstStone_Illness", "lstStone_Organ"})
            if (QListWidget* list = get<QListWidget>(QLatin1String(name)); list->isVisible())
                stones = list;
        QVERIFY(stones);
        const QList<QListWidgetItem*> found = stones->findItems(stone, Qt::MatchExactly);
        QCOMPARE(found.size(), 1);
        clickItem(stones, stones->row(found.first()));
    }

    ui::FindWindow* openFind(const QString& query) {
        QTest::keyClick(window.get(), Qt::Key_F, Qt::ControlModifier);
        ui::FindWindow* find = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<ui::FindWindow*>(w); f && f->isVisible())
                find = f;
        if (find) {
            static_cast<void>(QTest::qWaitForWindowActive(find));
            QTest::keyClicks(named<QLineEdit>(find, QStringLiteral("txtFind")), query);
        }
        return find;
    }

    // What the page in front shows, top to bottom and left to right.
    QStringList shownTexts() const {
        const QWidget* page = visiblePage();
        if (page->objectName() == QLatin1String("picSearchByStone")) {
            QStringList texts{combo(QStringLiteral("cboStone"))->currentText(),
                              stoneDescription()->toPlainText()};
            for (const auto& [heading, list] : {std::pair{"lblRemedyDiseases", "lstDiseases"},
                                                {"lblRemedyIllness", "lstIllness"},
                                                {"lblRemedyOrgans", "lstOrgans"}}) {
                texts << named<QLabel>(page, QLatin1String(heading))->text()
                      << items(named<QListWidget>(page, QLatin1String(list)));
            }
            return texts;
        }
        const QListWidget* stones = page->findChild<QListWidget*>();
        const QMap<QString, QString> descriptions = {{"picSearchByDisease", "lblDisease"},
                                                     {"picSearchByIllness", "lblIllness"},
                                                     {"picSearchByOrgan", "lblOrgans"}};
        return QStringList{page->findChild<QComboBox*>()->currentText(),
                           named<QLabel>(page, QStringLiteral("lblStonesHeading"))->text()}
               << items(stones) << stones->currentItem()->text()
               << named<QLabel>(page, descriptions.value(page->objectName()))->text();
    }

    static QStringList shownTexts(const ui::FindWindow* find) {
        QStringList texts{named<QLineEdit>(find, QStringLiteral("txtFind"))->text(),
                          named<QLabel>(find, QStringLiteral("lblNote"))->text()};
        const auto* ranking = named<QTreeWidget>(find, QStringLiteral("lstStones"));
        for (int r = 0; r < ranking->topLevelItemCount(); ++r)
            for (int c = 0; c < 3; ++c)
                texts << ranking->topLevelItem(r)->text(c);
        const auto* entries = named<QTreeWidget>(find, QStringLiteral("lstEntries"));
        for (int g = 0; g < entries->topLevelItemCount(); ++g) {
            const QTreeWidgetItem* group = entries->topLevelItem(g);
            texts << group->text(0) << group->text(1);
            for (int i = 0; i < group->childCount(); ++i)
                texts << group->child(i)->text(0) << group->child(i)->text(1);
        }
        texts.removeAll(QString());
        return texts;
    }

    QAction* action(QWidget* owner, const char* name) const {
        return named<QAction>(owner, QLatin1String(name));
    }
};

// The mean colour and the spread of an image's region.
struct Colours {
    double red = 0, green = 0, blue = 0, spread = 0;
};
Colours measure(const QImage& image, const QRect& region) {
    Colours c;
    double sum2 = 0;
    int n = 0;
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            c.red += qRed(p);
            c.green += qGreen(p);
            c.blue += qBlue(p);
            sum2 += qGray(p) * qGray(p);
            ++n;
        }
    c.red /= n;
    c.green /= n;
    c.blue /= n;
    const double grey = 0.299 * c.red + 0.587 * c.green + 0.114 * c.blue;
    c.spread = std::sqrt(std::max(0.0, sum2 / n - grey * grey));
    return c;
}

// Whether the stone's picture shows inside, in the colours it was drawn in, with white paper in
// margin (rectangles in points); empty when it does, else what is wrong.
QString pictureProblem(const QString& pdf, const QRect& inside, const QRect& margin,
                       const Colours& drawn, const QString& scratch) {
#ifdef Q_OS_WIN
    Q_UNUSED(scratch)
    if (QString problem = deferredCheck(pdf, QStringLiteral("picture"), {}); !problem.isEmpty())
        return problem;
    QFile picture(QDir(qEnvironmentVariable("QUARVEL_PDF_CHECKS"))
                      .filePath(QStringLiteral("picture.picture")));
    if (!picture.open(QIODevice::WriteOnly))
        return picture.errorString();
    QStringList numbers;
    for (const int n : {inside.x(), inside.y(), inside.width(), inside.height(), margin.x(),
                        margin.y(), margin.width(), margin.height()})
        numbers << QString::number(n);
    numbers << QString::number(drawn.red) << QString::number(drawn.green)
            << QString::number(drawn.blue);
    picture.write(numbers.join(u' ').toUtf8() + '\n');
    return QString();
#else
    verifyFontsEmbedded(pdf);
    poppler(QStringLiteral("pdftoppm"),
            {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-png"),
             QStringLiteral("-singlefile"), pdf, scratch});
    const QImage page(scratch + QLatin1String(".png"));
    if (page.isNull())
        return QStringLiteral("no page drawn");
    const Colours printed = measure(page, inside);
    if (printed.spread <= 10)
        return QStringLiteral("the picture's place is blank");
    for (const auto& [a, b] : {std::pair{printed.red, drawn.red},
                               {printed.green, drawn.green},
                               {printed.blue, drawn.blue}})
        if (std::abs(a - b) >= 12)
            return QStringLiteral("colour %1 against %2").arg(a).arg(b);
    const Colours paper = measure(page, margin);
    if (paper.red <= 250 || paper.spread >= 1)
        return QStringLiteral("the paper beside the picture is not white");
    return QString();
#endif
}
} // namespace

class PrintTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() {
#ifdef Q_OS_WIN
        // The checks left for poppler are this run's only.
        QDir checks(qEnvironmentVariable("QUARVEL_PDF_CHECKS"));
        QVERIFY2(!checks.path().isEmpty() && checks.exists(), "QUARVEL_PDF_CHECKS names no folder");
        for (const QString& file : checks.entryList(QDir::Files))
            QVERIFY(checks.remove(file));
        return;
#endif
        for (const char* tool : {"pdftotext", "pdfinfo", "pdffonts", "pdftoppm"})
            if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
                QFAIL(qPrintable(QStringLiteral("%1 is missing: scripts/deps.sh --tests installs "
                                                "poppler-utils")
                                     .arg(QLatin1String(tool))));
    }

    // What Save as PDF writes is what the window shows, every text of it in order, on one page,
    // with the footer.
    void savedPdfHoldsWhatTheWindowShows_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("stone");
        QTest::addColumn<QString>("fileName");
        const auto row = [](const char* name, Table kind, const char* entry, const char* stone,
                            const char* file) {
            QTest::newRow(name) << static_cast<int>(kind) << QString::fromUtf8(entry)
                                << QString::fromUtf8(stone) << QString::fromUtf8(file);
        };
        row("Citrine, the longest", Table::Stones, "Citrine", "", "Citrine.pdf");
        row("Cat's Eye", Table::Stones, "Cat's Eye", "", "Cat's Eye.pdf");
        row("Stress, a disease", Table::Diseases, "Stress", "Topaz", "Stress.pdf");
        row("Stress, a condition", Table::Illnesses, "Stress", "", "Stress.pdf");
        row("Heart, nine stones", Table::Organs, "Heart", "Ruby", "Heart.pdf");
        row("Muscular Sprains", Table::Diseases, "Muscular Sprains", "", "Muscular Sprains.pdf");
    }
    void savedPdfHoldsWhatTheWindowShows() {
        QFETCH(int, kind);
        QFETCH(QString, entry);
        QFETCH(QString, stone);
        QFETCH(QString, fileName);
        PrintFixture f;
        const auto table = static_cast<Table>(kind);
        const auto at = catalogue::position(table, entry);
        QVERIFY(at);
        f.show(Entry{static_cast<Table>(kind), static_cast<int>(*at)}, stone);
        const QString pdf = f.path(QStringLiteral("saved.pdf"));
        f.fakes.printing.savePath = pdf;
        f.action(f.window.get(), "mnuSavePdf")->trigger();

        QCOMPARE(
            f.fakes.printing.proposed,
            QStringList{QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                            .filePath(fileName)});
        QVERIFY(f.fakes.messages.shown.isEmpty());
        QCOMPARE(pdfProblem(pdf,
                            QStringLiteral("saved %1").arg(QLatin1String(QTest::currentDataTag())),
                            f.shownTexts() << expectedFooter()),
                 QString());
    }

    void savedFindPdfHoldsWhatTheWindowShows_data() {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("fileName");
        QTest::newRow("two terms") << "insomnia, headaches"
                                   << "Find insomnia, headaches.pdf";
        QTest::newRow("a slip and a miss") << "anxiety, insomina, zzz"
                                           << "Find anxiety, insomina, zzz.pdf";
        QTest::newRow("Stress in two tables") << "stress"
                                              << "Find stress.pdf";
    }
    void savedFindPdfHoldsWhatTheWindowShows() {
        QFETCH(QString, query);
        QFETCH(QString, fileName);
        PrintFixture f;
        ui::FindWindow* find = f.openFind(query);
        QVERIFY(find);
        const QString pdf = f.path(QStringLiteral("find.pdf"));
        f.fakes.printing.savePath = pdf;
        QTest::mouseClick(named<QPushButton>(find, QStringLiteral("cmdSavePdf")), Qt::LeftButton);
        QCOMPARE(f.fakes.printing.owners, QList<QWidget*>{find});
        QCOMPARE(QFileInfo(f.fakes.printing.proposed.value(0)).fileName(), fileName);
        QCOMPARE(pdfProblem(pdf,
                            QStringLiteral("find %1").arg(QLatin1String(QTest::currentDataTag())),
                            PrintFixture::shownTexts(find) << expectedFooter()),
                 QString());
    }

    // Real text in embedded fonts, and the stone's picture where the layout put it.
    void pdfIsRealTextAndPicture() {
        PrintFixture f;
        f.show(Entry{Table::Stones, catalogue::Citrine});
        const QString pdf = f.path(QStringLiteral("Citrine.pdf"));
        f.fakes.printing.savePath = pdf;
        f.action(f.window.get(), "mnuSavePdf")->trigger();

        const auto sheet = catalogue::stoneSheet(u"Citrine");
        const QRectF where = ui::layOutSheet(*sheet, ui::localePaper(QLocale())).picture;
        QVERIFY(!where.isEmpty());
        // At 72 dots an inch a pixel is a point. The printed picture is as large as the window's.
        QCOMPARE(qRound(where.width()), qRound(120 * 72 / 96.0));
        const QRect inside = where.toAlignedRect().adjusted(3, 3, -3, -3);
        // Left of the picture, the paper.
        const QRect margin(2, inside.top(), 20, inside.height());
        const QImage source = catalogue::stonePrintPicture(catalogue::Citrine);
        const Colours drawn = measure(source, source.rect());
        QCOMPARE(pictureProblem(pdf, inside, margin, drawn, f.path(QStringLiteral("page"))),
                 QString());
    }

    // Every stone and every entry, whichever of its stones is selected, fits one page of either
    // paper.
    void everySheetFitsOnePage_data() {
        QTest::addColumn<QPageSize>("paper");
        QTest::newRow("A4") << QPageSize(QPageSize::A4);
        QTest::newRow("US Letter") << QPageSize(QPageSize::Letter);
    }
    void everySheetFitsOnePage() {
        QFETCH(QPageSize, paper);
        int sheets = 0;
        const auto check = [&](const std::optional<catalogue::Sheet>& sheet) {
            QVERIFY(sheet);
            QVERIFY2(ui::layOutSheet(*sheet, paper).pages == 1, qPrintable(sheet->title));
            ++sheets;
        };
        for (const QString& stone : catalogue::entries(Table::Stones))
            check(catalogue::stoneSheet(stone));
        for (const auto table : {Table::Diseases, Table::Illnesses, Table::Organs})
            for (const QString& entry : catalogue::entries(table)) {
                const auto ailment = catalogue::ailmentSheet(table, entry, QString());
                for (const QString& stone :
                     std::get<catalogue::AilmentSheet>(ailment->content).stones.items)
                    check(catalogue::ailmentSheet(table, entry, stone));
            }
        QVERIFY(sheets > 33 + 91 + 66 + 49); // each entry has a stone, some have nine
    }

    // The commands are there on the search pages and in the Find window, not on the options page.
    void availability() {
        PrintFixture f;
        const char* names[] = {"mnuPrint", "mnuPrintPreview", "mnuSavePdf", "mnuCopy"};
        const auto available = [&](QWidget* owner) {
            int enabled = 0;
            for (const char* name : names)
                enabled += f.action(owner, name)->isEnabled();
            return enabled == 4 ? 1 : enabled == 0 ? 0 : -1;
        };
        QCOMPARE(available(f.window.get()), 0);
        for (const Table table :
             {Table::Stones, Table::Diseases, Table::Illnesses, Table::Organs}) {
            f.open(table);
            QCOMPARE(available(f.window.get()), 1);
            f.clickBack(table);
            QCOMPARE(available(f.window.get()), 0);
        }
        // Chosen while unavailable, they do nothing.
        QTest::keyClick(f.window.get(), Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(f.fakes.printing.printDialogs, 0);
        ui::FindWindow* find = f.openFind(QStringLiteral("heart"));
        QVERIFY(find);
        QCOMPARE(available(find), 1);
    }

    // Ctrl+P prints what the page shows; Preview draws the same page.
    void ctrlPPrints() {
        PrintFixture f;
        f.show(
            Entry{Table::Organs, static_cast<int>(*catalogue::position(Table::Organs, u"Heart"))},
            QStringLiteral("Ruby"));
        f.fakes.printing.printInto = f.path(QStringLiteral("printed.pdf"));
        QTest::keyClick(f.window.get(), Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(f.fakes.printing.printDialogs, 1);
        QCOMPARE(pdfProblem(f.fakes.printing.printInto, QStringLiteral("printed"), f.shownTexts()),
                 QString());

        f.fakes.printing.printInto = f.path(QStringLiteral("previewed.pdf"));
        f.action(f.window.get(), "mnuPrintPreview")->trigger();
        QCOMPARE(f.fakes.printing.previews, 1);
        QCOMPARE(
            pdfProblem(f.fakes.printing.printInto, QStringLiteral("previewed"), f.shownTexts()),
            QString());

        // Cancelled: nothing is printed.
        f.fakes.printing.print = false;
        f.fakes.printing.printInto = f.path(QStringLiteral("cancelled.pdf"));
        QTest::keyClick(f.window.get(), Qt::Key_P, Qt::ControlModifier);
        QVERIFY(!QFile::exists(f.fakes.printing.printInto));
    }

    // With no printer installed, Ctrl+P says so and offers the PDF instead of a print dialog that
    // would offer nothing: Yes saves the page as Save as PDF does, No leaves it. Preview still
    // draws the page.
    void noPrinterOffersPdf_data() {
        QTest::addColumn<bool>("inFind");
        QTest::addColumn<bool>("yes");
        QTest::newRow("main window, Yes") << false << true;
        QTest::newRow("main window, No") << false << false;
        QTest::newRow("Find window, Yes") << true << true;
        QTest::newRow("Find window, No") << true << false;
    }
    void noPrinterOffersPdf() {
        QFETCH(bool, inFind);
        QFETCH(bool, yes);
        PrintFixture f;
        f.fakes.printing.printers = false;
        QWidget* owner = f.window.get();
        if (inFind)
            owner = f.openFind(QStringLiteral("insomnia, headaches"));
        else
            f.show(Entry{Table::Stones, catalogue::Citrine});
        QVERIFY(owner);
        const QString pdf = f.path(QStringLiteral("saved.pdf"));
        f.fakes.printing.savePath = pdf;
        f.fakes.messages.answers = {yes ? platform::MessageBoxes::Answer::Yes
                                        : platform::MessageBoxes::Answer::No};
        QTest::keyClick(owner, Qt::Key_P, Qt::ControlModifier);

        QCOMPARE(f.fakes.printing.printDialogs, 0);
        QCOMPARE(f.fakes.messages.shown.size(), 1);
        const testing::ShownMessage& message = f.fakes.messages.shown.first();
        QCOMPARE(message.text, QStringLiteral("No printer is installed. Do you want to save the "
                                              "page as a PDF document instead?"));
        QCOMPARE(message.buttons, platform::MessageBoxes::Buttons::YesNo);
        QCOMPARE(message.caption, QStringLiteral("Quarvel"));
        QCOMPARE(message.owner, owner);
        QCOMPARE(f.fakes.printing.captions,
                 yes ? QStringList{QStringLiteral("Save as PDF")} : QStringList());
        QCOMPARE(QFile::exists(pdf), yes);
        if (yes) {
            QCOMPARE(f.fakes.printing.owners, QList<QWidget*>{owner});
            QCOMPARE(f.fakes.printing.proposed.value(0),
                     ui::SheetCommands::proposedPath(
                         inFind ? catalogue::findSheet(u"insomnia, headaches")
                                : *catalogue::stoneSheet(u"Citrine")));
            QCOMPARE(
                pdfProblem(
                    pdf,
                    QStringLiteral("no printer %1").arg(QLatin1String(QTest::currentDataTag())),
                    inFind ? PrintFixture::shownTexts(static_cast<ui::FindWindow*>(owner))
                           : f.shownTexts()),
                QString());
        }

        f.fakes.printing.printInto = f.path(QStringLiteral("previewed.pdf"));
        f.action(owner, "mnuPrintPreview")->trigger();
        QCOMPARE(f.fakes.printing.previews, 1);
        QCOMPARE(pageCount(f.fakes.printing.printInto), 1);
        QCOMPARE(f.fakes.messages.shown.size(), 1);
    }

    // Ctrl+C copies the sheet as text and as rich text; a selection in the description is copied
    // as it is.
    void ctrlCCopies() {
        PrintFixture f;
        f.show(Entry{Table::Stones, catalogue::Citrine});
        QClipboard* clipboard = QGuiApplication::clipboard();
        clipboard->clear();
        QTest::keyClick(f.window.get(), Qt::Key_C, Qt::ControlModifier);
        const QMimeData* copied = clipboard->mimeData();
        // What the window shows, in its order, a line each, and the footer last.
        const QStringList lines = copied->text().split(u'\n');
        QCOMPARE(lines.first(), QStringLiteral("Citrine"));
        QCOMPARE(firstMissingIn(copied->text(), f.shownTexts()), QString());
        QCOMPARE(lines.value(lines.size() - 2), expectedFooter());
        QVERIFY(copied->hasHtml());
        QVERIFY(copied->html().contains(QLatin1String("<img src=\"data:image/jpeg;base64,")));
        QVERIFY(copied->html().contains(QLatin1String("Urinary System")));
        QTextDocument rich;
        rich.setHtml(copied->html());
        QCOMPARE(rich.toPlainText().remove(QChar(0xfffc)).simplified(),
                 copied->text().simplified());

        QPlainTextEdit* description = f.stoneDescription();
        description->setFocus();
        const QString sheet = copied->text(); // the clipboard's data goes with the next copy
        QTest::keyClick(description, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(clipboard->text(), sheet); // nothing selected: the sheet again
        QTextCursor cursor = description->textCursor();
        cursor.setPosition(0);
        cursor.setPosition(7, QTextCursor::KeepAnchor);
        description->setTextCursor(cursor);
        QTest::keyClick(description, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(clipboard->text(), QStringLiteral("Citrine"));

        // In the Find window, with the search field in focus.
        ui::FindWindow* find = f.openFind(QStringLiteral("insomnia"));
        QTest::keyClick(named<QLineEdit>(find, QStringLiteral("txtFind")), Qt::Key_C,
                        Qt::ControlModifier);
        QVERIFY(clipboard->text().startsWith(QStringLiteral("Find\nSearched for: insomnia\n")));
        QCOMPARE(firstMissingIn(clipboard->text(), PrintFixture::shownTexts(find)), QString());
    }

    // A file that cannot be written: a clear message, and nothing left behind.
    void failedSaveLeavesNothing() {
        PrintFixture f;
        f.show(Entry{Table::Stones, catalogue::Citrine});
        QDir folder(f.path(QStringLiteral("read-only")));
        QVERIFY(folder.mkpath(QStringLiteral(".")));
        QVERIFY(QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner));
        auto restore = qScopeGuard([&] {
            QFile::setPermissions(folder.path(),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        });
        // Permissions do not stop root: there the folder is one no one can write to.
        QFile probe(folder.filePath(QStringLiteral("probe")));
        if (probe.open(QIODevice::WriteOnly)) {
            probe.remove();
            folder.setPath(QStringLiteral("/proc/self"));
        }
        const QString target = folder.filePath(QStringLiteral("Citrine.pdf"));
        const QStringList before = folder.entryList(QDir::AllEntries | QDir::Hidden);
        f.fakes.printing.savePath = target;
        f.action(f.window.get(), "mnuSavePdf")->trigger();

        QCOMPARE(f.fakes.messages.shown.size(), 1);
        const testing::ShownMessage& message = f.fakes.messages.shown.first();
        QCOMPARE(message.icon, platform::MessageBoxes::Icon::Critical);
        QCOMPARE(message.caption, QStringLiteral("Quarvel"));
        QCOMPARE(message.owner, f.window.get());
        QVERIFY2(message.text.startsWith(QStringLiteral("The page could not be saved as \"%1\": ")
                                             .arg(QDir::toNativeSeparators(target))),
                 qPrintable(message.text));
        QCOMPARE(folder.entryList(QDir::AllEntries | QDir::Hidden), before);

        // Cancelled: neither file nor message.
        f.fakes.printing.savePath.clear();
        f.action(f.window.get(), "mnuSavePdf")->trigger();
        QCOMPARE(f.fakes.messages.shown.size(), 1);
    }

    // A disk too small for the sheet (the small file system ctest mounts): a message naming the
    // cause, no new file, and an older file of that name kept byte for byte.
    void fullDiskLeavesNothing_data() {
        QTest::addColumn<QByteArray>("older");
        QTest::newRow("new file") << QByteArray();
        QTest::newRow("over an older file") << QByteArray(6000, 'o');
    }
    void fullDiskLeavesNothing() {
        QFETCH(QByteArray, older);
        const QString disk = qEnvironmentVariable("QUARVEL_SMALL_DISK");
        if (disk.isEmpty() || QStorageInfo(disk).bytesTotal() > 64 * 1024)
            QSKIP("no small file system mounted (that needs root)");
        PrintFixture f;
        f.show(Entry{Table::Stones, catalogue::Citrine});
        const QString target = QDir(disk).filePath(QStringLiteral("Citrine.pdf"));
        QFile::remove(target);
        if (!older.isEmpty()) {
            QFile file(target);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(older), older.size());
        }
        auto tidy = qScopeGuard([&] { QFile::remove(target); });
        f.fakes.printing.savePath = target;
        f.action(f.window.get(), "mnuSavePdf")->trigger();

        QCOMPARE(f.fakes.messages.shown.size(), 1);
        QVERIFY2(f.fakes.messages.shown.first().text.startsWith(
                     QStringLiteral("The page could not be saved as \"%1\": ")
                         .arg(QDir::toNativeSeparators(target))),
                 qPrintable(f.fakes.messages.shown.first().text));
        QCOMPARE(QDir(disk).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 older.isEmpty() ? QStringList() : QStringList{QStringLiteral("Citrine.pdf")});
        if (!older.isEmpty()) {
            QFile file(target);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), older);
        }
    }

    // A saved file replaces an older one only whole; a name without an extension gets ".pdf".
    void savingReplacesAndNames() {
        PrintFixture f;
        f.show(Entry{Table::Stones, catalogue::Jade});
        QFile old(f.path(QStringLiteral("Jade.pdf")));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old");
        old.close();
        f.fakes.printing.savePath = f.path(QStringLiteral("Jade"));
        f.action(f.window.get(), "mnuSavePdf")->trigger();
        QCOMPARE(pageCount(old.fileName()), 1);
        QCOMPARE(QDir(f.folder.path()).entryList(QDir::Files), QStringList{"Jade.pdf"});
    }
};

QTEST_MAIN(PrintTest)
#include "tst_print.moc"
