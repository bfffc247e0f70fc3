#include "ui/main/frmMain.h"

#include "shell/Text.h"
#include "ui/aux/WebLinks.h"
#include "ui/aux/frmAbout.h"
#include "ui/main/AppIcon.h"
#include "ui/main/Colours.h"
#include "ui/main/Fonts.h"
#include "ui/main/LinkLabel.h"
#include "ui/main/SortedComboBox.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace quarvel::ui {

using catalogue::ResultList;
using catalogue::StonePane;

namespace {

const QColor kTeal(0, 128, 128);
const QColor kDarkGreen(0, 128, 0);
const QColor kPurple(128, 0, 128);
const QColor kBlue(0, 0, 255);

// Qt shapes a paragraph again each time it places the caret or paints unless the layout keeps the
// glyphs; shaping is most of what showing a stone's description costs.
class GlyphKeepingLayout final : public QPlainTextDocumentLayout {
public:
    using QPlainTextDocumentLayout::QPlainTextDocumentLayout;

protected:
    void documentChanged(int from, int charsRemoved, int charsAdded) override {
        const QTextBlock end = document()->findBlock(from + charsAdded).next();
        for (QTextBlock block = document()->findBlock(from); block.isValid() && block != end;
             block = block.next())
            block.layout()->setCacheEnabled(true);
        QPlainTextDocumentLayout::documentChanged(from, charsRemoved, charsAdded);
    }
};

// What setPlainText does for a read-only box, with the paragraph laid out once instead of two or
// three times: the text replaced in place, the caret and view back at the start.
void replaceText(QPlainTextEdit* edit, const QString& text) {
    QTextDocument* document = edit->document();
    QTextCursor all(document);
    all.beginEditBlock(); // nothing is laid out until the edit ends
    all.setPosition(document->characterCount() - 1, QTextCursor::KeepAnchor);
    all.insertText(text);
    all.endEditBlock();
    edit->setTextCursor(QTextCursor(document));
}

QLabel* makeLabel(QWidget* parent, const QString& text, const QRect& geometry) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(geometry);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    return label;
}

// A bold purple heading, sized to its text, with its top-left corner at the given point.
QLabel* makeHeading(QWidget* parent, const QString& text, int x, int y, bool underline = false) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    QFont font = verdana(8.25, true);
    font.setUnderline(underline);
    label->setFont(font);
    setTextColour(label, kPurple);
    label->move(x, y);
    label->adjustSize();
    return label;
}

QListWidget* makeList(QWidget* parent, const QString& name, const QString& heading,
                      const QRect& geometry) {
    auto* list = new QListWidget(parent);
    list->setObjectName(name);
    list->setAccessibleName(heading);
    list->setGeometry(geometry);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setSortingEnabled(false);
    return list;
}

SortedComboBox* makeCombo(QWidget* parent, const QString& name, const QString& heading, int x,
                          int y, int width) {
    auto* combo = new SortedComboBox(parent);
    combo->setObjectName(name);
    combo->setAccessibleName(heading);
    combo->setFont(verdana(9));
    combo->setGeometry(x, y, width, combo->sizeHint().height());
    return combo;
}

QLabel* makePicture(QWidget* parent, const QString& name, const QRect& geometry) {
    auto* picture = new QLabel(parent);
    picture->setObjectName(name);
    picture->setGeometry(geometry);
    picture->setScaledContents(true);
    return picture;
}

QPushButton* makeBack(QWidget* parent, int index, const QRect& geometry) {
    auto* back = new QPushButton(QStringLiteral("&Back"), parent);
    back->setObjectName(QStringLiteral("cmdBack%1").arg(index));
    back->setGeometry(geometry);
    back->setAutoDefault(false);
    return back;
}

// The window's links are bold and underlined.
LinkLabel* makeLink(QWidget* parent, const QString& name, const QString& text,
                    const QRect& geometry) {
    auto* label = new LinkLabel(text, parent);
    label->setObjectName(name);
    QFont font = verdana(8.25, true);
    font.setUnderline(true);
    label->setFont(font);
    label->setGeometry(geometry);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

// Program selections run the same Click handling as the user's: exactly once, even when the entry
// was already current.
void selectEntry(QListWidget* list, int row) {
    if (row < 0 || row >= list->count())
        return;
    {
        const QSignalBlocker blocker(list);
        list->setCurrentRow(-1);
    }
    list->setCurrentRow(row);
}

void selectEntry(QComboBox* combo, int index) {
    if (index < 0 || index >= combo->count())
        return;
    {
        const QSignalBlocker blocker(combo);
        combo->setCurrentIndex(-1);
    }
    combo->setCurrentIndex(index);
}

void emptyCombo(QComboBox* combo) {
    const QSignalBlocker blocker(combo);
    combo->clear();
}

QString selectedText(const QListWidget* list) {
    const QListWidgetItem* item = list->currentItem();
    return item ? shell::trimBlanks(item->text()) : QString{};
}

} // namespace

frmMain::frmMain(platform::Services& services, QWidget* parent)
    : QMainWindow(parent)
    , m_services(services) {
    setObjectName(QStringLiteral("frmMain"));
    buildWindow();
    buildMenus();
    Form_Load();
}

frmMain::~frmMain() = default;

void frmMain::buildWindow() {
    setWindowTitle(QStringLiteral("Quarvel v1.65"));
    setWindowIcon(programIcon());
    setFont(verdana(8.25));

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(589, 513);
    setCentralWidget(client);

    Label14 = makeLink(client, QStringLiteral("Label14"),
                       QLatin1String("The Most Popular Online Orvanta Discussion Forum. Click "
                                     "Here To Visit ") +
                           mainSiteHost() + QLatin1String(" Now."),
                       QRect(131, 0, 326, 26));
    Label14->setAlignment(Qt::AlignCenter);
    connect(Label14, &LinkLabel::clicked, this, &frmMain::Label14_Click);

    auto* title = makeLabel(client, QStringLiteral("Quarvel"), QRect(154, 27, 281, 25));
    title->setFont(verdana(15.75, true));
    title->setAlignment(Qt::AlignCenter);
    setTextColour(title, kTeal);

    auto* welcome = makeLabel(
        client,
        QStringLiteral(
            "Orvanta welcomes you all to take a journey into the wonderland of the crystals and "
            "gemstones. In this journey you will come to know about the healing and magical "
            "properties of the different crystals and their association with your body parts and "
            "different ailments. Quarvel aims to teach you how to bring about true changes to your "
            "life. Energize and heal yourself, get rid of bad habits and change your entire "
            "lifestyle!"),
        QRect(3, 56, 583, 65));
    setTextColour(welcome, kDarkGreen);

    auto* area = new QWidget(client);
    area->setGeometry(3, 128, 583, 267);
    picMain = buildOptionsPage(area);
    picSearchByStone = buildStonePage(area);
    picSearchByOrgan = buildAilmentPage(area, QStringLiteral("picSearchByOrgan"),
                                        QStringLiteral("Select An Organ / Body Part"),
                                        QStringLiteral("Related Crystal(s)"), cboOrgans,
                                        lstStone_Organ, imgStone_Organ, lblOrgans, 1);
    picSearchByIllness = buildAilmentPage(
        area, QStringLiteral("picSearchByIllness"), QStringLiteral("Select A Mental Illness"),
        QStringLiteral("Crystal(s) that can be used as Remedy"), cboIllness, lstStone_Illness,
        imgStone_Illness, lblIllness, 2);
    picSearchByDisease = buildAilmentPage(
        area, QStringLiteral("picSearchByDisease"), QStringLiteral("Select A Disease"),
        QStringLiteral("Crystal(s) that can be used as Remedy"), cboDiseases, lstStone_Disease,
        imgStone_Disease, lblDisease, 3);
    cboOrgans->setObjectName(QStringLiteral("cboOrgans"));
    cboIllness->setObjectName(QStringLiteral("cboIllness"));
    cboDiseases->setObjectName(QStringLiteral("cboDiseases"));
    lstStone_Organ->setObjectName(QStringLiteral("lstStone_Organ"));
    lstStone_Illness->setObjectName(QStringLiteral("lstStone_Illness"));
    lstStone_Disease->setObjectName(QStringLiteral("lstStone_Disease"));
    imgStone_Organ->setObjectName(QStringLiteral("imgStone_Organ"));
    imgStone_Illness->setObjectName(QStringLiteral("imgStone_Illness"));
    imgStone_Disease->setObjectName(QStringLiteral("imgStone_Disease"));
    lblOrgans->setObjectName(QStringLiteral("lblOrgans"));
    lblIllness->setObjectName(QStringLiteral("lblIllness"));
    lblDisease->setObjectName(QStringLiteral("lblDisease"));

    auto* disclaimer = makeLabel(
        client,
        QStringLiteral(
            "Crystal healing is all about the use of crystals and their healing effect that bring "
            "about positive changes in human health. It is arguably one of the best methods of "
            "spiritual healing. The information provided by Quarvel can be used as a guideline; it "
            "is not meant to replace any conventional medical treatment."),
        QRect(3, 400, 583, 57));
    setTextColour(disclaimer, kDarkGreen);

    fraFullBrand = new QFrame(client);
    fraFullBrand->setObjectName(QStringLiteral("fraFullBrand"));
    fraFullBrand->setFrameShape(QFrame::Box);
    fraFullBrand->setGeometry(3, 456, 583, 57);
    const auto promotion = [this](const QString& name, const QString& text) {
        auto* label = makeLink(fraFullBrand, name, text, QRect(8, 11, 567, 41));
        setTextColour(label, kBlue);
        label->setAutoFillBackground(true); // opaque: only the label on top is seen
        return label;
    };
    lblFullBrand = promotion(
        QStringLiteral("lblFullBrand"),
        QStringLiteral("Home Business Opportunity. Start your own Internet business and make money "
                       "online. Get this software fully branded for your website. Click here for "
                       "more details."));
    lblCobrand =
        promotion(QStringLiteral("lblCobrand"),
                  QStringLiteral(
                      "Co-brand this software for your site.  Increase loyalty and traffic to your "
                      "site. Put your site's name &  link here. See \"Help\" for details.    Click "
                      "Here for more info on co-branding."));
    connect(lblFullBrand, &LinkLabel::clicked, this, &frmMain::lblFullBrand_Click);
    connect(lblCobrand, &LinkLabel::clicked, this, &frmMain::lblCobrand_Click);

    // The label of whichever promotion is on top is the one a keyboard user reaches.
    setTabOrder(lblCobrand, lblFullBrand);
}

QWidget* frmMain::buildOptionsPage(QWidget* area) {
    auto* page = new QWidget(area);
    page->setObjectName(QStringLiteral("picMain"));
    page->setGeometry(0, 0, 583, 267);
    page->setAutoFillBackground(true);
    makeHeading(page, QStringLiteral("How to Use Crystal Healing"), 4, 4, true);
    makeLabel(
        page,
        QStringLiteral(
            "Crystals are a unique part of human life. These sparkling small gemstones possess "
            "healing properties that help in balancing the human body, mind and soul. Crystal "
            "healing is mostly guided by the spiritual healers who suggest the wearer as to which "
            "crystal is best suited for him, the patterns on which the crystals should be laid on "
            "and much more. But while undergoing crystal healing, be sure to carry the crystal "
            "along with you wherever you go. Wear the crystals on the right finger and be very "
            "specific about the weight (ratti) of the stone, as this is one of the most important "
            "factors to balance the human body. At times people also relate the color of a "
            "specific chakra with that of the stone. For instance if healing is related to the "
            "throat chakra, then people prefer to use one or more blue stones placed on the throat "
            "chakra alone."),
        QRect(4, 24, 573, 121));

    Frame1 = new QGroupBox(QStringLiteral("Search Options"), page);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(58, 153, 473, 100);
    m_searchOptions = new QButtonGroup(this);
    m_searchOptions->setExclusive(true);
    const QStringList captions = {
        QStringLiteral("Search By Crystal"), QStringLiteral("Search By Physical Disease"),
        QStringLiteral("Search By Mental Illness"), QStringLiteral("Search By Organ / Body Part")};
    for (int i = 0; i < 4; ++i) {
        auto* option = new QRadioButton(captions[i], Frame1);
        option->setObjectName(QStringLiteral("optSearch%1").arg(i));
        option->setGeometry(24, 24 + 17 * i, 337, 17);
        m_searchOptions->addButton(option, i);
        optSearch[static_cast<std::size_t>(i)] = option;
    }
    cmdNext = new QPushButton(QStringLiteral("&Next"), Frame1);
    cmdNext->setObjectName(QStringLiteral("cmdNext"));
    cmdNext->setGeometry(392, 67, 73, 25);
    connect(cmdNext, &QPushButton::clicked, this, &frmMain::cmdNext_Click);
    return page;
}

QWidget* frmMain::buildStonePage(QWidget* area) {
    auto* page = new QWidget(area);
    page->setObjectName(QStringLiteral("picSearchByStone"));
    page->setGeometry(0, 0, 583, 267);
    page->setAutoFillBackground(true);

    const QString pick = QStringLiteral("Select A Crystal");
    makeHeading(page, pick, 11, 38);
    cboStone = makeCombo(page, QStringLiteral("cboStone"), pick, 11, 56, 167);
    imgStone = makePicture(page, QStringLiteral("imgStone"), QRect(28, 87, 133, 120));

    const QString more = QStringLiteral("More About Crystal");
    makeHeading(page, more, 181, 38);
    txtStoneDesc = new QPlainTextEdit(page);
    txtStoneDesc->setObjectName(QStringLiteral("txtStoneDesc"));
    auto* description = new QTextDocument(txtStoneDesc);
    description->setDocumentLayout(new GlyphKeepingLayout(description));
    description->setDefaultFont(txtStoneDesc->font());
    txtStoneDesc->setDocument(description);
    txtStoneDesc->setUndoRedoEnabled(false);
    txtStoneDesc->setAccessibleName(more);
    txtStoneDesc->setGeometry(181, 56, 161, 165);
    txtStoneDesc->setReadOnly(true);
    txtStoneDesc->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtStoneDesc->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtStoneDesc->setLineWrapMode(QPlainTextEdit::WidgetWidth);

    const struct {
        QString heading;
        QString name;
        int top;
        QListWidget** list;
    } lists[] = {
        {QStringLiteral("Remedy for Physical Disease(s)"), QStringLiteral("lstDiseases"), 23,
         &lstDiseases},
        {QStringLiteral("Remedy for Mental Illness(es)"), QStringLiteral("lstIllness"), 95,
         &lstIllness},
        {QStringLiteral("Remedy for Organ(s) / Body Part(s)"), QStringLiteral("lstOrgans"), 167,
         &lstOrgans},
    };
    for (const auto& entry : lists) {
        makeHeading(page, entry.heading, 344, entry.top - 18);
        *entry.list = makeList(page, entry.name, entry.heading, QRect(344, entry.top, 233, 54));
    }
    cmdBack[0] = makeBack(page, 0, QRect(504, 232, 73, 25));

    connect(cboStone, &QComboBox::currentIndexChanged, this, &frmMain::cboStone_Click);
    connect(cmdBack[0], &QPushButton::clicked, this, [this] { cmdBack_Click(0); });
    return page;
}

QWidget* frmMain::buildAilmentPage(QWidget* area, const QString& name, const QString& pickHeading,
                                   const QString& stonesHeading, SortedComboBox*& combo,
                                   QListWidget*& stones, QLabel*& picture, QLabel*& description,
                                   int backIndex) {
    auto* page = new QWidget(area);
    page->setObjectName(name);
    page->setGeometry(0, 0, 583, 267);
    page->setAutoFillBackground(true);

    makeHeading(page, pickHeading, 8, 9);
    combo = makeCombo(page, QString{}, pickHeading, 8, 27, 241);
    makeHeading(page, stonesHeading, 8, 57);
    stones = makeList(page, QString{}, stonesHeading, QRect(8, 75, 241, 54));
    picture = makePicture(page, QString{}, QRect(62, 136, 133, 120));
    const QString more = QStringLiteral("More About Crystal");
    makeHeading(page, more, 273, 56);
    description = makeLabel(page, QString{}, QRect(273, 75, 300, 160));
    description->setAccessibleName(more);
    cmdBack[static_cast<std::size_t>(backIndex)] =
        makeBack(page, backIndex, QRect(500, 232, 73, 25));
    connect(cmdBack[static_cast<std::size_t>(backIndex)], &QPushButton::clicked, this,
            [this, backIndex] { cmdBack_Click(backIndex); });
    return page;
}

void frmMain::buildMenus() {
    mnuFile = menuBar()->addMenu(QStringLiteral("&File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    mnuExit = mnuFile->addAction(QStringLiteral("E&xit"), this, &frmMain::mnuExit_Click);
    mnuExit->setObjectName(QStringLiteral("mnuExit"));

    mnuHelp = menuBar()->addMenu(QStringLiteral("&Help"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    mnuOnline = mnuHelp->addAction(QStringLiteral("&Online Help"), this, &frmMain::mnuOnline_Click);
    mnuOnline->setObjectName(QStringLiteral("mnuOnline"));
    mnuVisit =
        mnuHelp->addAction(QStringLiteral("&Visit Us Online"), this, &frmMain::mnuVisit_Click);
    mnuVisit->setObjectName(QStringLiteral("mnuVisit"));
    mnuHelp->addSeparator()->setObjectName(QStringLiteral("mnuSep1"));
    mnuUpdate = mnuHelp->addAction(QStringLiteral("Check for Software &Update"), this,
                                   &frmMain::mnuUpdate_Click);
    mnuUpdate->setObjectName(QStringLiteral("mnuUpdate"));
    mnuHelp->addSeparator()->setObjectName(QStringLiteral("mnuSep2"));
    mnuAbout =
        mnuHelp->addAction(QStringLiteral("&About Software"), this, &frmMain::mnuAbout_Click);
    mnuAbout->setObjectName(QStringLiteral("mnuAbout"));

    mnuDonate = menuBar()->addAction(QStringLiteral("&Donate"), this, &frmMain::mnuDonate_Click);
    mnuDonate->setObjectName(QStringLiteral("mnuDonate"));
    mnuMakeMoney = menuBar()->addAction(QStringLiteral("Make Money &Online"), this,
                                        &frmMain::mnuMakeMoney_Click);
    mnuMakeMoney->setObjectName(QStringLiteral("mnuMakeMoney"));
    mnuMakeMoney->setEnabled(false); // offered, but never available
}

void frmMain::Form_Load() {
    connect(cboOrgans, &QComboBox::currentIndexChanged, this, &frmMain::cboOrgans_Click);
    connect(cboIllness, &QComboBox::currentIndexChanged, this, &frmMain::cboIllness_Click);
    connect(cboDiseases, &QComboBox::currentIndexChanged, this, &frmMain::cboDiseases_Click);
    connect(lstStone_Organ, &QListWidget::currentRowChanged, this, &frmMain::lstStone_Organ_Click);
    connect(lstStone_Illness, &QListWidget::currentRowChanged, this,
            &frmMain::lstStone_Illness_Click);
    connect(lstStone_Disease, &QListWidget::currentRowChanged, this,
            &frmMain::lstStone_Disease_Click);
    showPage(picMain);
}

QWidget* frmMain::currentPage() const {
    return m_front;
}

void frmMain::showPage(QWidget* page) {
    page->raise();
    m_front = page;
}

void frmMain::cmdNext_Click() {
    const int mode = m_searchOptions->checkedId();
    if (mode < 0) {
        m_services.messages.show(QStringLiteral("Please Select A Search Option"),
                                 platform::MessageBoxes::Icon::Critical,
                                 platform::MessageBoxes::Buttons::Ok, shell::applicationTitle());
        return;
    }
    catalogue::FillCatalogueTables();
    const auto fill = [](SortedComboBox* combo, const auto& table) {
        const QSignalBlocker blocker(combo);
        combo->clear();
        QStringList entries;
        for (std::size_t i = 0; i + 1 < table.size(); ++i) // the spare last slot stays out
            entries.append(table[i]);
        combo->addSorted(std::move(entries));
    };
    SortedComboBox* combo = nullptr;
    QWidget* page = nullptr;
    switch (mode) {
    case 0:
        fill(cboStone, catalogue::StoneTable);
        combo = cboStone;
        page = picSearchByStone;
        break;
    case 1:
        fill(cboDiseases, catalogue::DiseaseTable);
        combo = cboDiseases;
        page = picSearchByDisease;
        break;
    case 2:
        fill(cboIllness, catalogue::IllnessTable);
        combo = cboIllness;
        page = picSearchByIllness;
        break;
    default:
        fill(cboOrgans, catalogue::OrganTable);
        combo = cboOrgans;
        page = picSearchByOrgan;
        break;
    }
    selectEntry(combo, 0);
    showPage(page);
}

void frmMain::cmdBack_Click(int index) {
    Q_UNUSED(index);
    emptyCombo(cboStone);
    emptyCombo(cboOrgans);
    emptyCombo(cboIllness);
    emptyCombo(cboDiseases);
    showPage(picMain);
}

void frmMain::cboStone_Click() {
    catalogue::ShowStoneProfile(*this, shell::trimBlanks(cboStone->currentText()));
}

void frmMain::cboOrgans_Click() {
    catalogue::ListStonesForOrgan(*this, shell::trimBlanks(cboOrgans->currentText()));
    selectEntry(lstStone_Organ, 0);
}

void frmMain::cboIllness_Click() {
    catalogue::ListStonesForIllness(*this, shell::trimBlanks(cboIllness->currentText()));
    selectEntry(lstStone_Illness, 0);
}

void frmMain::cboDiseases_Click() {
    catalogue::ListStonesForDisease(*this, shell::trimBlanks(cboDiseases->currentText()));
    selectEntry(lstStone_Disease, 0);
}

void frmMain::lstStone_Organ_Click() {
    if (lstStone_Organ->currentItem())
        catalogue::ShowStoneProfile(*this, selectedText(lstStone_Organ));
}

void frmMain::lstStone_Illness_Click() {
    if (lstStone_Illness->currentItem())
        catalogue::ShowStoneProfile(*this, selectedText(lstStone_Illness));
}

void frmMain::lstStone_Disease_Click() {
    if (lstStone_Disease->currentItem())
        catalogue::ShowStoneProfile(*this, selectedText(lstStone_Disease));
}

QListWidget* frmMain::listFor(ResultList list) const {
    switch (list) {
    case ResultList::Diseases:
        return lstDiseases;
    case ResultList::Illness:
        return lstIllness;
    case ResultList::Organs:
        return lstOrgans;
    case ResultList::StoneOrgan:
        return lstStone_Organ;
    case ResultList::StoneIllness:
        return lstStone_Illness;
    case ResultList::StoneDisease:
        return lstStone_Disease;
    }
    return nullptr;
}

void frmMain::clearList(ResultList list) {
    QListWidget* widget = listFor(list);
    // Emptying a list is not a pick.
    const QSignalBlocker blocker(widget);
    widget->clear();
}

void frmMain::addToList(ResultList list, const QString& text) {
    QListWidget* widget = listFor(list);
    const QSignalBlocker blocker(widget);
    widget->addItem(text);
}

void frmMain::setDescription(StonePane pane, const QString& text) {
    switch (pane) {
    case StonePane::Stone:
        replaceText(txtStoneDesc, text);
        break;
    case StonePane::Organ:
        lblOrgans->setText(text);
        break;
    case StonePane::Illness:
        lblIllness->setText(text);
        break;
    case StonePane::Disease:
        lblDisease->setText(text);
        break;
    }
}

void frmMain::setPicture(StonePane pane, const QPixmap& picture) {
    QLabel* const targets[] = {imgStone, imgStone_Organ, imgStone_Illness, imgStone_Disease};
    targets[static_cast<int>(pane)]->setPixmap(picture);
}

void frmMain::closeEvent(QCloseEvent* event) {
    event->accept();
    if (m_unload)
        m_unload();
}

void frmMain::mnuExit_Click() {
    close();
}
void frmMain::mnuOnline_Click() {
    OpenWebLink(m_services.browser, WebLink::OnlineHelpLink);
}
void frmMain::mnuVisit_Click() {
    OpenWebLink(m_services.browser, WebLink::HomePageLink);
}
void frmMain::mnuUpdate_Click() {
    OpenWebLink(m_services.browser, WebLink::DownloadPageLink);
}
void frmMain::mnuDonate_Click() {
    OpenWebLink(m_services.browser, WebLink::DonationPageLink);
}
void frmMain::mnuMakeMoney_Click() {
    OpenWebLink(m_services.browser, WebLink::FullBrandLink);
}
void frmMain::Label14_Click() {
    OpenWebLink(m_services.browser, WebLink::HomePageLink);
}
void frmMain::lblFullBrand_Click() {
    OpenWebLink(m_services.browser, WebLink::FullBrandLink);
}
void frmMain::lblCobrand_Click() {
    OpenWebLink(m_services.browser, WebLink::CoBrandLink);
}

void frmMain::mnuAbout_Click() {
    if (!m_about)
        m_about = std::make_unique<frmAbout>(m_services);
    m_about->exec();
}

} // namespace quarvel::ui
