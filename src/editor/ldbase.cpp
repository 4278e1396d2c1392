// SPDX-License-Identifier: GPL-3.0-or-later
#include "ldbase.h"

#include "dateadvance.h"
#include "distribution.h"
#include "drawedit.h"
#include "inrecnum.h"
#include "platform/recordgrid.h"
#include "quickhelp.h"
#include "setupboxes.h"

#include "core/commafields.h"
#include "core/helpmessage.h"
#include "core/programstate.h"
#include "core/sortrank.h"
#include "core/textforms.h"
#include "history/pastewatch.h"
#include "lotteries/lotterychoice.h"
#include "platform/buttons.h"
#include "platform/dialogshape.h"
#include "platform/grid.h"
#include "platform/helppane.h"
#include "platform/inputbox.h"
#include "platform/labels.h"
#include "platform/services.h"
#include "platform/twips.h"
#include "platform/typedkey.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {

// The entry row's date box lets through what a date is written with.
int DateKeyFilter(int code, Services& services)
{
    // The filter returns the code itself to let a key through, and 0 to refuse it after a beep.
    if (code == KeyCode::Backspace || code == KeyCode::Delete || code == '.' || code == '-' || code == '/'
        || (code >= '0' && code <= '9'))
        return code;
    services.beep();
    return 0;
}

InputBox::KeyFilter DigitsOnly(Services& services)
{
    return [&services](int code) { return DigitKeyFilter(code, services); };
}

}  // namespace

// The draws as the record grid shows them, newest first: formatted only when a cell is
// painted or read, so that opening or adding to a large database writes no cell texts.
class RecordRows final : public GridRowSource {
public:
    explicit RecordRows(const ProgramState& state) : m_state(state) {}

    // Draws shown and the columns they fill, as when the grid was last filled: the main
    // numbers' columns, then the second pool's from the table's SecondColumn.
    int shown = 0;
    int columns = 0;
    int mainColumns = 0;

    QString rowText(int row, int col) const override
    {
        const CellTable& table = m_state.DrawTable;
        const int n = shown - row;
        if (n < 1 || n >= table.rows() || col >= columns)
            return QString();
        const int column = col < mainColumns ? col : Limits::SecondColumn + col - mainColumns;
        if (column >= table.columns())
            return QString();
        if (column == 0)
            return RecordNumberText(table(0, n));
        if (column == 1)
            return DrawDateText(table(1, n));
        if (column >= Limits::SecondColumn)
            return SecondNumberText(table(column, n));
        return DrawNumberText(table(column, n));
    }

private:
    const ProgramState& m_state;
};

// The controls must exist before load() writes to them. load() also runs again after a pasted
// history, so it has to work on a screen that is already filled.
LDbase::LDbase(ProgramState& state, Services& services, QWidget* parent)
    : QWidget(parent), m_state(state), m_services(services), m_records(std::make_unique<RecordRows>(state))
{
    buildControls();
    // Draws pasted as a history come in through the import window, then show as after an open.
    WatchPastedHistory(this, m_state, m_services, [this] { load(); });
    load();
}

// m_records is freed as soon as this body ends, while the grid is a child widget that goes later,
// in the QWidget destructor. Without the detaching, the grid would hold a dangling pointer in
// between.
LDbase::~LDbase()
{
    // The grid outlives the rows it was shown.
    m_grid1->showRows(nullptr, 0, 0);
}

void LDbase::load()
{
    // Window load.
    m_fileName->setText(TitleBoxText(m_state));
    m_numCol->setText(TwoDigits(m_state.DefaultPicks));
    m_highNum->setText(QString::number(m_state.DefaultHighNum));
    if (IsShapedDatabase(m_state)) {
        // A game chosen for the empty database stays chosen; the personal settings know none.
        m_numCol->setText(TwoDigits(m_state.NumColumns - 2));
        m_highNum->setText(TwoDigits(m_state.HighestNumber));
    }
    m_ada1->setText(QString::number(m_state.Ada1Days));
    m_ada2->setText(QString::number(m_state.Ada2Days));
    m_state.Ada1Days = WholeValue(m_ada1->text());
    m_state.Ada2Days = 7 - m_state.Ada1Days;
    if (m_state.AdaNextDays == 0)
        m_state.AdaNextDays = 7 - m_state.Ada1Days;
    if (m_state.RecordCount > 0) {
        // A database with draws keeps its own shape, whatever the personal settings say.
        FillRecordGrid();
        m_ada1->setText(QString::number(m_state.Ada1Days));
        m_ada2->setText(QString::number(m_state.Ada2Days));
    }
    SetUpRecordGrid();
    SetUpDistribution();
    if (m_state.RecordCount == 0)
        ProposeNextDate();
    // With the entry row empty this only says so when the database is already full.
    AddRec();
    m_services.setBusy(false);
    m_showNxtAdv->setText(NextAdvanceText(m_state.AdaShownDays));
    m_focusWhenHidden = m_numbers[0];
}

void LDbase::buildControls()
{
    ShapeBlueScreen(*this, QStringLiteral("LDbase"), QStringLiteral("Database"));
    // Creation order is stacking order, and tab order where none is set.
    buildSetupFrame();
    buildEntryRow();
    buildGrids();
    buildButtons();
    chainFocus();
    connectControls();
}

InputBox* LDbase::addBox(QWidget* parent, const char* name, QRect place, int maxLength)
{
    auto* input = new InputBox(m_state.EditPending, parent);
    input->setObjectName(QString::fromLatin1(name));
    input->setGeometry(place);
    input->setMaxLength(maxLength);
    return input;
}

void LDbase::buildSetupFrame()
{
    QGroupBox* frame = WhiteTitledFrame(this, "Frame1", TwipsRect(0, 0, 9480, 1095),
                                        QStringLiteral(" Database setup "));
    m_frame = frame;

    BoxedLabel(frame, "Label5", TwipsRect(225, 330, 3525, 285),
               QStringLiteral(" Number of Picks to select in the lottery"));
    m_numCol = addBox(frame, "NumCol", TwipsRect(3750, 330, 330, 285), 2);
    NameAfterLabel(m_numCol, "Label5");
    BoxedLabel(frame, "Label6", TwipsRect(225, 630, 3525, 285),
               QStringLiteral(" Numbers in the lottery Range from 1 to"));
    m_highNum = addBox(frame, "HighNum", TwipsRect(3750, 630, 330, 285), 2);
    NameAfterLabel(m_highNum, "Label6");
    BoxedLabel(frame, "Label1", TwipsRect(5400, 330, 555, 285), QStringLiteral(" Title"));
    m_fileName = addBox(frame, "InFileName", TwipsRect(4200, 630, 2835, 285), Limits::TitleLength);
    NameAfterLabel(m_fileName, "Label1");
    m_fileName->setAlignment(Qt::AlignCenter);
    BoxedLabel(frame, "Label2", TwipsRect(7200, 150, 2085, 285), QStringLiteral(" Auto Date Advanced"));
    m_ada1 = addBox(frame, "ADA1", TwipsRect(7200, 450, 225, 285), 1);
    NameAfterLabel(m_ada1, "Label2");
    m_ada1->setText(QStringLiteral("0"));
    BoxedLabel(frame, "Label7", TwipsRect(7440, 450, 285, 285), QStringLiteral(" +"));
    m_ada2 = BoxedLabel(frame, "ADA2", TwipsRect(7740, 450, 225, 285), QStringLiteral("7"));
    m_ada2->setAlignment(Qt::AlignCenter);
    BoxedLabel(frame, "Label8", TwipsRect(7980, 450, 1305, 285), QStringLiteral(" days weekly"));
    m_showNxtAdv = BoxedLabel(frame, "ShowNxtAdv", TwipsRect(7200, 750, 2085, 285), QString());
    // In the free place between the pick count and the title: only an empty database takes a game.
    m_lottery = ScreenButton(frame, "DLottery", QStringLiteral("&Lottery..."), TwipsRect(4200, 330, 1185, 285));
    m_lottery->setAccessibleName(QStringLiteral("Lottery"));

    for (InputBox* setup : {m_numCol, m_highNum, m_ada1}) {
        setup->setClick(InputBox::Click::Empties);
        setup->setFirstKey(InputBox::FirstKey::EmptiesAlways);
        setup->setKeyFilter(DigitsOnly(m_services));
    }
    m_fileName->setClick(InputBox::Click::MarksPending);
    m_fileName->setFirstKey(InputBox::FirstKey::EmptiesIfAllowed);
    m_fileName->setKeyFilter(&FileTextKeyFilter);
}

void LDbase::buildEntryRow()
{
    // The entry row, lined up with the record grid's columns.
    m_inNew = new QLabel(QStringLiteral("New"), this);
    m_inNew->setObjectName(QStringLiteral("InNew"));
    m_inNew->setGeometry(TwipsRect(240, 1140, 900, 285));
    m_inNew->setAlignment(Qt::AlignCenter);
    m_inNew->setFrameStyle(QFrame::Box | QFrame::Plain);
    m_inNew->setAutoFillBackground(true);
    QPalette newPalette = m_inNew->palette();
    newPalette.setColor(QPalette::Window, Colours::Grey);
    newPalette.setColor(QPalette::WindowText, Colours::Red);
    m_inNew->setPalette(newPalette);

    m_inDate = addBox(this, "InDate", TwipsRect(1140, 1140, 1350, 285), 10);
    NameAfterLabel(m_inDate, m_inNew, QStringLiteral("Date"));
    m_inDate->setAlignment(Qt::AlignCenter);
    m_inDate->setKeyFilter([this](int code) { return DateKeyFilter(code, m_services); });
    for (int i = 0; i < 10; ++i) {
        InputBox* number = addBox(this, "", TwipsRect(2490 + 600 * i, 1140, 600, 285), 2);
        number->setObjectName(QStringLiteral("DYourNumIn(%1)").arg(i));
        NameAfterLabel(number, m_inNew, QStringLiteral("number %1").arg(i + 1));
        number->setAlignment(Qt::AlignCenter);
        number->setKeyFilter(DigitsOnly(m_services));
        number->hide();
        m_numbers[size_t(i)] = number;
    }
    for (size_t i = 0; i < m_second.size(); ++i) {
        InputBox* number = addBox(this, "", TwipsRect(2490, 1140, 600, 285), 2);
        number->setObjectName(QStringLiteral("DSecondIn(%1)").arg(i));
        number->setAlignment(Qt::AlignCenter);
        number->setKeyFilter(DigitsOnly(m_services));
        number->hide();
        m_second[i] = number;
    }
}

void LDbase::buildGrids()
{
    m_grid1 = new Grid(1, 1, this);
    m_grid1->setObjectName(QStringLiteral("DGrid1"));
    m_grid1->setAccessibleName(QStringLiteral("Records"));
    m_grid1->setGeometry(TwipsRect(240, 1430, 8340, 2670));
    m_grid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_grid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    m_label4 = BoxedLabel(this, "Label4", TwipsRect(240, 4110, 9000, 285),
                          QStringLiteral("Distribution of numbers in the database"));
    m_label4->setAlignment(Qt::AlignCenter);
    const char* names[3] = {"DGrid2", "DGrid3", "DGrid4"};
    for (int g = 0; g < 3; ++g) {
        auto* grid = new Grid(1, 0, this);
        grid->setObjectName(QString::fromLatin1(names[g]));
        NameAfterLabel(grid, m_label4, QStringLiteral("%1 to %2").arg(20 * g + 1).arg(20 * g + 20));
        m_classicNames[size_t(g)] = grid->accessibleName();
        grid->setGeometry(TwipsRect(225, 4410 + 510 * g, 9015, 525));
        grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        grid->setFocusPolicy(Qt::NoFocus);
        // A count of four digits reaches into the cell's text margins; it is never shortened.
        grid->setTextElideMode(Qt::ElideNone);
        // Counts are only read here: no cell is shown as chosen.
        QPalette countPalette = grid->palette();
        countPalette.setColor(QPalette::Highlight, Colours::White);
        countPalette.setColor(QPalette::HighlightedText, Colours::Black);
        grid->setPalette(countPalette);
        m_distribution[size_t(g)] = grid;
    }
    m_mainSummary = m_label4->text();
}

// The button bar, then the Quick Help pane that opens over the screen's right.
void LDbase::buildButtons()
{
    BoxedLabel(this, "Label3", TwipsRect(0, 5940, 9480, 420), QString());
    auto button = [this](const char* name, const QString& caption, int left, int width) {
        return ScreenButton(this, name, caption, TwipsRect(left, 6000, width, 325));
    };
    m_exit = button("DExit", QStringLiteral("E&xit to Menu"), 90, 1455);
    m_graphs = button("DGraphs", QStringLiteral("&Show Graph"), 1665, 1455);
    m_deleteAll = button("DDeleteAll", QStringLiteral("&Delete All"), 3285, 1230);
    m_correctRec = button("DCorrectRec", QStringLiteral("Correct &Record"), 4635, 1770);
    m_help = button("DHelp", QuickHelpCaption, 6480, 1320);
    m_calc = button("DCalc", QStringLiteral("&Add Record"), 7920, 1455);

    auto* help = new HelpPane(this, "HelpBoxD", TwipsRect(6180, 1125, 3300, 4815), Qt::ScrollBarAlwaysOn, &m_services);
    m_helpBox = help;
}

void LDbase::chainFocus()
{
    // Enter moves along the setup boxes to the entry row; the number boxes' chain
    // follows the pick count (SetUpRecordGrid).
    m_numCol->setNextInChain(m_highNum);
    m_highNum->setNextInChain(m_numbers[0]);
    m_ada1->setNextInChain(m_numbers[0]);
    m_fileName->setNextInChain(m_numbers[0]);
    m_inDate->setNextInChain(m_numbers[0]);

    QWidget* order[] = {m_numCol, m_highNum, m_lottery, m_fileName, m_ada1, m_inDate};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
    setTabOrder(m_inDate, m_numbers[0]);
    for (size_t i = 1; i < m_numbers.size(); ++i)
        setTabOrder(m_numbers[i - 1], m_numbers[i]);
    setTabOrder(m_numbers[9], m_second[0]);
    for (size_t i = 1; i < m_second.size(); ++i)
        setTabOrder(m_second[i - 1], m_second[i]);
    setTabOrder(m_second.back(), m_calc);
    setTabOrder(m_calc, m_grid1);
    setTabOrder(m_grid1, m_exit);
    setTabOrder(m_exit, m_graphs);
    setTabOrder(m_graphs, m_deleteAll);
    setTabOrder(m_deleteAll, m_correctRec);
    setTabOrder(m_correctRec, m_help);
}

void LDbase::connectControls()
{
    connect(m_numCol, &InputBox::lostFocus, this, &LDbase::numColLeft);
    connect(m_highNum, &InputBox::lostFocus, this, &LDbase::highNumLeft);
    connect(m_ada1, &InputBox::lostFocus, this, &LDbase::ada1Left);
    connect(m_fileName, &InputBox::lostFocus, this, &LDbase::fileNameLeft);
    connect(m_inDate, &InputBox::lostFocus, this, &LDbase::inDateLeft);
    connect(m_lottery, &QPushButton::clicked, this, &LDbase::DLotteryClick);
    connect(m_exit, &QPushButton::clicked, this, &LDbase::DExitClick);
    connect(m_graphs, &QPushButton::clicked, this, &LDbase::DGraphsClick);
    m_quickHelp.attach(m_help, m_helpBox);
    connect(m_help, &QPushButton::clicked, this, &LDbase::DHelpClick);
    connect(m_calc, &QPushButton::clicked, this, &LDbase::DCalcClick);
    connect(m_correctRec, &QPushButton::clicked, this, &LDbase::DCorrectRecClick);
    connect(m_deleteAll, &QPushButton::clicked, this, &LDbase::DDeleteAllClick);
}

int LDbase::visibleNumberBoxes() const
{
    return qBound(0, m_state.NumColumns - 2, 10);
}

int LDbase::visibleSecondBoxes() const
{
    return qBound(0, m_state.SecondCount, int(m_second.size()));
}

EntryRow LDbase::entryRow() const
{
    EntryRow row;
    row.date = m_inDate->text();
    for (int i = 0; i < visibleNumberBoxes(); ++i)
        row.numbers.append(m_numbers[size_t(i)]->text());
    for (int i = 0; i < visibleSecondBoxes(); ++i)
        row.second.append(m_second[size_t(i)]->text());
    return row;
}

namespace {

// The entry boxes' and the record grid's step: the classic 600 twips while the numbers of
// a draw are ten at most, narrower for more, so that they end where ten would.
int NumberStep(int numbers)
{
    return numbers <= 10 ? 600 : 6000 / numbers;
}

// The second pool's step: wider where the room of ten allows, for its heading's word.
int SecondStep(int main, int second)
{
    const int numbers = main + second;
    if (numbers > 10 || second <= 0)
        return NumberStep(numbers);
    return qMin(800, 600 + (6000 - 600 * numbers) / second);
}

}  // namespace

void LDbase::placeEntryBoxes()
{
    // Boxes that stay are left shown: hiding the one the focus is moving into would
    // send the focus elsewhere.
    const int shown = visibleNumberBoxes();
    const int second = visibleSecondBoxes();
    const int step = NumberStep(shown + second);
    const int secondStep = SecondStep(shown, second);
    QWidget* after = second > 0 ? static_cast<QWidget*>(m_second[0]) : m_calc;
    for (int i = 0; i < 10; ++i) {
        InputBox* number = m_numbers[size_t(i)];
        number->setGeometry(TwipsRect(2490 + step * i, 1140, step, 285));
        number->setVisible(i < shown);
        number->setNextInChain(i + 1 < shown ? static_cast<QWidget*>(m_numbers[size_t(i) + 1]) : after);
    }
    for (int i = 0; i < int(m_second.size()); ++i) {
        InputBox* number = m_second[size_t(i)];
        number->setGeometry(TwipsRect(2490 + step * shown + secondStep * i, 1140, secondStep, 285));
        NameAfterLabel(number, m_inNew, SecondPoolLabel(m_state) + QStringLiteral(" number %1").arg(i + 1));
        number->setVisible(i < second);
        number->setNextInChain(i + 1 < second ? static_cast<QWidget*>(m_second[size_t(i) + 1]) : m_calc);
    }
}

void LDbase::shapeRecordColumns()
{
    const int second = visibleSecondBoxes();
    ShapeRecordGrid(*m_grid1, m_state.NumColumns + second, m_state.GridRows);
    if (second == 0)
        return;
    const int main = m_state.NumColumns - 2;
    const int step = NumberStep(main + second);
    const int secondStep = SecondStep(main, second);
    m_grid1->setWidth(2540 + main * step + second * secondStep);
    for (int c = 2; c < main + 2; ++c)
        m_grid1->setColWidth(c, step - 20);
    for (int c = main + 2; c < main + second + 2; ++c)
        m_grid1->setColWidth(c, secondStep - 20);
    for (int i = 0; i < second; ++i)
        m_grid1->setCellText(0, m_state.NumColumns + i, SecondColumnHeading(m_state, i));
}

void LDbase::SetUpRecordGrid()
{
    m_state.GridRows = m_state.RecordCount + 24;
    // A shape beyond the boxes is the database's own; the boxes only show it.
    if (!IsShapedDatabase(m_state)) {
        int columns = WholeValue(m_numCol->text()) + 2;
        if (columns > Limits::DrawColumns) {
            columns = Limits::DrawColumns;
            m_numCol->setText(QStringLiteral("10"));
        }
        int highest = WholeValue(m_highNum->text());
        if (highest > Limits::MaxNumber) {
            highest = Limits::MaxNumber;
            m_highNum->setText(QStringLiteral("60"));
        }
        // The boxes are checked when they are left; a draw has at least one number all the same.
        m_state.NumColumns = qMax(3, columns);
        m_state.HighestNumber = qMax(1, highest);
    }
    m_frame->setTitle(SetupFrameTitle(m_state));
    m_lottery->setEnabled(m_state.RecordCount == 0);

    placeEntryBoxes();
    shapeRecordColumns();
}

void LDbase::writeRecordRows()
{
    const int count = qBound(0, m_state.RecordCount, m_state.DrawTable.rows() - 1);
    if (m_grid1->rows() <= count)
        m_grid1->setRows(count + 1);
    m_records->shown = count;
    m_records->columns = m_state.NumColumns + visibleSecondBoxes();
    m_records->mainColumns = m_state.NumColumns;
    m_grid1->showRows(m_records.get(), 1, count);
}

void LDbase::countDraws(bool appended)
{
    // Only a count of ours, of the draws before the one appended, is added to.
    if (appended && m_countedDraws >= 0 && m_countedDraws == m_state.RecordCount - 1
        && m_state.NumberCounts == m_counts)
        CountAddedDraw(m_state, m_state.RecordCount);
    else
        CountNumbers(m_state);
    m_countedDraws = m_state.RecordCount;
    m_counts = m_state.NumberCounts;
}

void LDbase::FillRecordGrid()
{
    m_numCol->setText(TwoDigits(m_state.NumColumns - 2));
    m_highNum->setText(TwoDigits(m_state.HighestNumber));
    SetUpRecordGrid();
    SetUpDistribution();
    ProposeNextDate();
    writeRecordRows();
    // Twice, so that a refresh does not move the two-draws-a-week rhythm on.
    ProposeNextDate();
    m_inNew->setText(QStringLiteral("New"));
    m_inDate->setText(ShortDateText(m_newRowDate));
    for (int i = 0; i < visibleNumberBoxes(); ++i)
        m_numbers[size_t(i)]->clear();
    for (InputBox* number : m_second)
        number->clear();
    countDraws(false);
    ShowDistribution();
}

void LDbase::ProposeNextDate()
{
    // The leading :: is needed: the member of the same name hides the free function, and the call
    // with two arguments would not compile.
    m_newRowDate = ::ProposeNextDate(m_state, m_services.today());
    m_inDate->setText(ShortDateText(m_newRowDate));
    m_showNxtAdv->setText(NextAdvanceText(m_state.AdaShownDays));
}

void LDbase::SetUpDistributionGrid(Grid* grid, int first)
{
    grid->setCols(20);
    grid->setRows(2);
    for (int c = 0; c < 20; ++c) {
        grid->setColWidth(c, 440);
        grid->setColAlignment(c, GridAlign::Centre);
        grid->setFixedAlignment(c, GridAlign::Centre);
        grid->setCellText(0, c, DistributionHeading(first + c, m_state.HighestNumber));
    }
}

void LDbase::SetUpDistribution()
{
    const QList<DistributionPage> pages = DistributionPages(m_state);
    if (pages != m_pages) {
        m_pages = pages;
        m_page = 0;
    }
    const bool paged = m_pages.size() > 1;
    // A shape beyond 1..60 or with a second pool turns the grids over page by page, by a
    // button beside the label that only such a shape has.
    if (paged && !m_distPage) {
        m_distPage = ScreenButton(this, "DDistPage", QStringLiteral("&Next page"), TwipsRect(8010, 4110, 1230, 285));
        m_distPage->setAccessibleName(QStringLiteral("Next page of the distribution"));
        connect(m_distPage, &QPushButton::clicked, this, &LDbase::NextDistributionPage);
        setTabOrder(m_help, m_distPage);
        m_distPage->show();
        m_distPage->raise();
        m_helpBox->raise();
    } else if (!paged && m_distPage) {
        delete m_distPage;
        m_distPage = nullptr;
    }
    m_label4->setGeometry(TwipsRect(240, 4110, paged ? 7740 : 9000, 285));
    if (!IsShapedDatabase(m_state)) {
        SetUpDistributionGrid(m_distribution[0], 1);
        SetUpDistributionGrid(m_distribution[1], 21);
        SetUpDistributionGrid(m_distribution[2], 41);
        for (size_t g = 0; g < m_distribution.size(); ++g) {
            m_distribution[g]->setAccessibleName(m_classicNames[g]);
            m_distribution[g]->show();
        }
        return;
    }
    const DistributionPage& page = m_pages[m_page];
    const QString pool = page.second ? SecondDistributionTitle(m_state) : QStringLiteral("Distribution of numbers");
    for (int g = 0; g < 3; ++g) {
        Grid* grid = m_distribution[size_t(g)];
        SetUpDistributionGrid(grid, 1);
        for (int c = 0; c < 20; ++c)
            grid->setCellText(0, c, PageHeading(page, 20 * g + c));
        const int first = page.first + 20 * g;
        grid->setAccessibleName(pool + QStringLiteral(", %1 to %2").arg(first).arg(qMin(first + 19, page.last)));
        // A row of no numbers at all is not shown.
        grid->setVisible(first <= page.last);
    }
}

void LDbase::NextDistributionPage()
{
    if (m_pages.size() < 2)
        return;
    m_page = (m_page + 1) % m_pages.size();
    SetUpDistribution();
    showDistributionPage();
}

void LDbase::ShowDistribution()
{
    if (const std::optional<QString> line = RankAndSummarize(m_state))
        m_mainSummary = *line;
    m_secondSummary = SecondSummaryLine(m_state).value_or(SecondDistributionTitle(m_state));
    showDistributionPage();
}

void LDbase::showDistributionPage()
{
    if (!IsShapedDatabase(m_state)) {
        // A number never drawn shows no count, also when a correction or a delete took its last.
        for (int n = 1; n <= Limits::MaxNumber; ++n) {
            m_distribution[size_t((n - 1) / 20)]->setCellText(1, (n - 1) % 20,
                                                              DistributionCountText(m_state, n).value_or(QString()));
        }
        m_label4->setText(m_mainSummary);
        return;
    }
    const DistributionPage& page = m_pages[m_page];
    for (int cell = 0; cell < DistributionPageCells; ++cell) {
        m_distribution[size_t(cell / 20)]->setCellText(1, cell % 20,
                                                       PageCountText(m_state, page, cell).value_or(QString()));
    }
    m_label4->setText(page.second ? m_secondSummary : m_mainSummary);
}

void LDbase::showShape()
{
    m_numCol->setText(TwoDigits(m_state.NumColumns - 2));
    m_highNum->setText(TwoDigits(m_state.HighestNumber));
    SetUpRecordGrid();
    SetUpDistribution();
    ShowDistribution();
}

void LDbase::AddRec()
{
    switch (CheckNewDraw(m_state, entryRow(), m_services)) {
    case DrawCheck::Nothing:
    case DrawCheck::Refused:
        return;
    case DrawCheck::BadDate:
        m_inDate->setFocus(Qt::OtherFocusReason);
        return;
    case DrawCheck::Store:
        break;
    }
    BusyPointer busy(m_services);
    // Three empty rows left: twenty more.
    if (m_state.GridRows <= m_state.RecordCount + 4)
        SetUpRecordGrid();
    const int before = m_state.RecordCount;
    AppendDraw(m_state, entryRow());
    // The newest draw comes in at the top and the others move down one row.
    const bool atTop = m_state.RecordCount == before + 1 && m_records->shown == before && before > 0
        && m_state.RecordCount < m_state.DrawTable.rows();
    if (atTop)
        m_records->shown = m_state.RecordCount;
    if (!atTop || !m_grid1->insertShownRows(1, 1))
        writeRecordRows();
    ProposeNextDate();
    for (int i = 0; i < visibleNumberBoxes(); ++i)
        m_numbers[size_t(i)]->clear();
    for (InputBox* number : m_second)
        number->clear();
    m_lottery->setEnabled(false);
    countDraws(true);
    ShowDistribution();
    m_numbers[0]->setFocus(Qt::OtherFocusReason);
}

// The row source is detached first, so that the grid no longer takes its texts from the table. The
// distribution grids are emptied from column 0 because, unlike the record grid, they have no
// leading column of record numbers.
void LDbase::ClearAllCels()
{
    m_grid1->showRows(nullptr, 0, 0);
    for (int r = 1; r < m_state.GridRows && r < m_grid1->rows(); ++r)
        m_grid1->setCellText(r, 0, QString());
    m_grid1->emptyBlockFrom(1, 1);
    for (Grid* grid : m_distribution)
        grid->emptyBlockFrom(1, 0);
    ChooseFirstCells();
}

void LDbase::ChooseFirstCells()
{
    m_grid1->setRow(1);
    m_grid1->setCol(1);
    for (Grid* grid : m_distribution) {
        grid->setRow(1);
        grid->setCol(0);
        grid->setSelStartRow(1);
        grid->setSelEndRow(1);
        grid->setSelStartCol(0);
        grid->setSelEndCol(1);
    }
}

void LDbase::MakInvisible()
{
    m_graphs->hide();
    m_deleteAll->hide();
    m_correctRec->hide();
}

void LDbase::MakVisible()
{
    m_graphs->show();
    m_deleteAll->show();
    m_correctRec->show();
}

void LDbase::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Back from the graphs as it was, the focus included.
    if (m_focusWhenHidden && m_focusWhenHidden->isVisibleTo(this))
        m_focusWhenHidden->setFocus(Qt::OtherFocusReason);
}

void LDbase::hideEvent(QHideEvent* event)
{
    // A focus outside this screen, or none at all, leaves the earlier remembered widget in place.
    if (QWidget* focus = QApplication::focusWidget(); focus && isAncestorOf(focus))
        m_focusWhenHidden = focus;
    QWidget::hideEvent(event);
}

bool LDbase::takeFocus(QPushButton* button)
{
    // The flag is cleared before the move and read after it, because inDateLeft sets it when the
    // date box loses the focus. If the button already has the focus, no box is being left and the
    // answer is true.
    m_dateRefused = false;
    if (QApplication::focusWidget() != button)
        button->setFocus(Qt::OtherFocusReason);
    return !m_dateRefused;
}

void LDbase::numColLeft()
{
    // Leaving because the screen is going away is no edit.
    if (!isVisible() || m_state.EditPending == 0)
        return;
    m_numCol->setText(TwoDigits(WholeValue(m_numCol->text())));
    m_state.EditPending = 0;
    const bool shaped = IsShapedDatabase(m_state);
    const SetupBoxLeft left = LeavePicksBox(m_state, m_services, m_numCol->text());
    m_numCol->setText(left.text);
    if (!left.taken)
        return;
    SetUpRecordGrid();
    // Back from a game's shape to a classic one: the distribution is 1..60 again.
    if (shaped)
        showShape();
}

void LDbase::highNumLeft()
{
    if (!isVisible() || m_state.EditPending == 0)
        return;
    m_highNum->setText(TwoDigits(WholeValue(m_highNum->text())));
    m_state.EditPending = 0;
    const SetupBoxLeft left = LeaveHighestBox(m_state, m_services, m_highNum->text());
    m_highNum->setText(left.text);
    if (!left.taken)
        return;
    SetUpRecordGrid();
    SetUpDistribution();
    ShowDistribution();
}

void LDbase::ada1Left()
{
    if (!isVisible() || m_state.EditPending == 0)
        return;
    m_state.EditPending = 0;
    const AdvanceBoxLeft left = LeaveAdvanceBox(m_state, m_services, m_ada1->text());
    // A refused value only restores its own box. The remainder of the week and the next advance
    // change only along with an accepted one.
    if (!left.taken) {
        m_ada1->setText(left.ada1);
        return;
    }
    m_ada2->setText(left.ada2);
    m_showNxtAdv->setText(left.nextAdvance);
}

void LDbase::fileNameLeft()
{
    LeaveTitleBox(m_state, m_fileName->text());
}

void LDbase::inDateLeft()
{
    if (!isVisible())
        return;
    // An empty result means the date was refused. The flag tells takeFocus so, and the focus goes
    // back to the date box; otherwise the box gets the returned text.
    if (const std::optional<QString> date = LeaveDateBox(m_services, m_inDate->text())) {
        m_inDate->setText(*date);
        return;
    }
    m_dateRefused = true;
    m_inDate->setFocus(Qt::OtherFocusReason);
}

void LDbase::DLotteryClick()
{
    if (!takeFocus(m_lottery) || m_state.RecordCount > 0)
        return;
    const std::optional<LotteryEntry> entry = ChooseLottery(this, CurrentLotteryEntry(m_state));
    // Not every desktop hands the keyboard back to the screen when a dialog closes.
    window()->activateWindow();
    if (!entry)
        return;
    ApplyLotteryEntry(m_state, *entry);
    showShape();
    m_numbers[0]->setFocus(Qt::OtherFocusReason);
}

void LDbase::DExitClick()
{
    // The answer is not looked at: a refused date does not keep the user on the screen.
    takeFocus(m_exit);
    // A correction or insertion under way is dropped.
    m_state.RecEditMode = 0;
    m_state.RecNoInput = 0;
    emit ExitRequested();
}

void LDbase::DGraphsClick()
{
    // Coming back, the typing goes on where it stopped.
    const QPointer<QWidget> typingIn = QApplication::focusWidget();
    takeFocus(m_graphs);
    emit ShowGraphRequested();
    if (typingIn && isAncestorOf(typingIn))
        m_focusWhenHidden = typingIn;
}

void LDbase::DHelpClick()
{
    // Closing the pane must not leave the focus to whichever box comes next.
    if (!takeFocus(m_help))
        return;
    if (m_quickHelp.press(IsShapedDatabase(m_state) ? ShapedDatabaseQuickHelp() : DatabaseQuickHelp()))
        m_helpBox->setFocus(Qt::OtherFocusReason);
}

void LDbase::DCalcClick()
{
    if (!takeFocus(m_calc))
        return;
    const EntryRow row = entryRow();
    if (!PassesEntryChecks(m_state, row, m_services))
        return;
    if (m_state.RecEditMode == 1 || m_state.RecEditMode == 2) {
        switch (StoreEditedDraw(m_state, row, m_services)) {
        case EditStep::Mend:
            return;
        case EditStep::BadDate:
            m_inDate->setFocus(Qt::OtherFocusReason);
            return;
        case EditStep::Finish:
            finishTask();
            return;
        }
    }
    m_state.DbChanged = 1;
    AddRec();
}

// Ends a correction or insertion: the mode returns to 0, so the next Add Record appends again, and
// the three hidden buttons come back. FillRecordGrid then resets the entry row to "New" with a
// proposed date.
void LDbase::finishTask()
{
    BusyPointer busy(m_services);
    m_state.RecEditMode = 0;
    m_state.RecNoInput = 0;
    MakVisible();
    FinishEdit(m_state, m_services);
    // The fill writes every cell again: only those the edit changed are painted again.
    ChooseFirstCells();
    FillRecordGrid();
    m_numbers[0]->setFocus(Qt::OtherFocusReason);
}

void LDbase::DCorrectRecClick()
{
    takeFocus(m_correctRec);
    if (m_state.RecordCount == 0) {
        SayHelp(m_services, QStringLiteral(" No records to correct "));
        return;
    }
    {
        InRecNum dialog(m_state, m_services, this);
        dialog.exec();
    }
    // Not every desktop hands the keyboard back to the screen when a dialog closes.
    window()->activateWindow();
    const int record = m_state.RecNoInput;
    switch (ChosenRecordTask(m_state, m_services)) {
    case RecordTask::None:
        return;
    case RecordTask::Correct: {
        MakInvisible();
        const CellTable& table = m_state.DrawTable;
        m_inNew->setText(SignedText(RoundHalfEven(CellNumber(table(0, record)))));
        m_inDate->setText(DrawDateText(table(1, record)));
        for (int i = 0; i < visibleNumberBoxes(); ++i)
            m_numbers[size_t(i)]->setText(CellText(table(i + 2, record)));
        for (int i = 0; i < visibleSecondBoxes(); ++i) {
            const int column = Limits::SecondColumn + i;
            m_second[size_t(i)]->setText(column < table.columns() ? CellText(table(column, record)) : QString());
        }
        m_inDate->setFocus(Qt::OtherFocusReason);
        return;
    }
    case RecordTask::Insert:
        MakInvisible();
        m_inNew->setText(QStringLiteral("Insert"));
        m_inDate->clear();
        m_inDate->setFocus(Qt::OtherFocusReason);
        return;
    case RecordTask::Delete:
        DeleteRec();
        return;
    }
}

// Needs RecNoInput as the dialog left it, since DeleteDraw gets only the state. The full refill
// follows because later draws may have moved and the counts must be made anew.
void LDbase::DeleteRec()
{
    BusyPointer busy(m_services);
    DeleteDraw(m_state, m_services);
    ChooseFirstCells();
    FillRecordGrid();
}

void LDbase::DDeleteAllClick()
{
    takeFocus(m_deleteAll);
    if (m_services.messageBox(QStringLiteral("Yes will delete the database file in memory."),
                              QStringLiteral("Erase Database"), MsgStyle::YesNo)
        != MsgAnswer::Yes)
        return;
    EraseDatabase(m_state);
    m_fileName->clear();
    m_label4->setText(QString());
    m_mainSummary.clear();
    m_secondSummary = SecondDistributionTitle(m_state);
    SetUpRecordGrid();
    ClearAllCels();
}
