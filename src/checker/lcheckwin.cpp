// SPDX-License-Identifier: GPL-3.0-or-later
#include "lcheckwin.h"

#include "checkhelp.h"
#include "checkprintout.h"
#include "matchsearch.h"

#include "core/helpmessage.h"
#include "core/programstate.h"
#include "core/textforms.h"
#include "lotteries/lotteries.h"
#include "platform/buttons.h"
#include "platform/dialogshape.h"
#include "platform/grid.h"
#include "platform/helppane.h"
#include "platform/inputbox.h"
#include "platform/labels.h"
#include "platform/printjob.h"
#include "platform/recordgrid.h"
#include "platform/services.h"
#include "platform/textprinter.h"
#include "platform/twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include <algorithm>

// The found draws as the result grid shows them, read from MatchTable only for the rows
// being painted or read. The row asked for last is kept, since a row is painted cell by cell.
class ResultRows final : public GridRowSource {
public:
    explicit ResultRows(const ProgramState& state) : m_state(state) {}

    void show(int matchCount)
    {
        m_matchCount = matchCount;
        m_keptRow = -1;
        m_kept.clear();
    }

    QString rowText(int row, int col) const override
    {
        if (row != m_keptRow) {
            m_kept = ResultRowTexts(m_state, m_matchCount, row + 1);
            m_keptRow = row;
        }
        return m_kept.value(col);
    }

private:
    const ProgramState& m_state;
    int m_matchCount = 0;
    mutable int m_keptRow = -1;
    mutable QStringList m_kept;
};

LCheckWin::LCheckWin(ProgramState& state, Services& services, QWidget* parent)
    : QWidget(parent), m_state(state), m_services(services), m_results(std::make_unique<ResultRows>(state))
{
    ShapeBlueScreen(*this, QStringLiteral("LCheckWin"), QStringLiteral("Check Numbers"));
    m_picks = PicksPerDraw(m_state);
    m_shaped = IsShapedDatabase(m_state);
    m_seconds = m_shaped ? SecondEntryCount(m_state) : 0;
    buildSetupFrames();
    buildEntryRow();
    buildResults();
    buildButtons();
    chainFocus();
    connectControls();
    showOpening();
}

// The minimum matches box and the database's title.
void LCheckWin::buildSetupFrames()
{
    QGroupBox* setup = WhiteTitledFrame(this, "Frame1", TwipsRect(0, 0, 4605, 750),
                                        QStringLiteral(" Search Database Setup "));
    BoxedLabel(setup, "Label3", TwipsRect(210, 300, 3945, 285),
               QStringLiteral(" Search each record for minimum matches of"));
    m_matchNum = new InputBox(m_state.EditPending, setup);
    m_matchNum->setObjectName(QStringLiteral("MatchNum"));
    NameAfterLabel(m_matchNum, "Label3");
    m_matchNum->setGeometry(TwipsRect(4170, 300, 315, 285));
    m_matchNum->setMaxLength(2);
    m_matchNum->setText(QStringLiteral(" 3"));
    m_matchNum->setClick(InputBox::Click::Empties);
    m_matchNum->setFirstKey(InputBox::FirstKey::EmptiesAlways);
    m_matchNum->setKeyFilter([this](int code) { return DigitKeyFilter(code, m_services); });

    QGroupBox* titleFrame = WhiteTitledFrame(this, "Frame2", TwipsRect(5275, 0, 4200, 750), QStringLiteral(" Title"));
    m_titleCheck = BoxedLabel(titleFrame, "TitleCheck", TwipsRect(510, 300, 3345, 285), QString(), Colours::Cyan,
                              Qt::AlignCenter);
}

// The boxes of the numbers to check.
void LCheckWin::buildEntryRow()
{
    BoxedLabel(this, "Label2", TwipsRect(150, 930, 2235, 255), QStringLiteral(" Enter numbers to check"));
    for (int i = 0; i < int(m_numbers.size()); ++i) {
        auto* box = new InputBox(m_state.EditPending, this);
        box->setObjectName(QStringLiteral("CInYourNum(%1)").arg(i));
        NameAfterLabel(box, "Label2", QString::number(i + 1));
        box->setGeometry(TwipsRect(2400 + 600 * i, 900, 600, 285));
        box->setAlignment(Qt::AlignCenter);
        box->setMaxLength(2);
        // Typing adds to what the box holds: no click or first-key rule here.
        box->setKeyFilter([this](int code) { return EntryKeyFilter(code, m_services); });
        m_numbers[size_t(i)] = box;
    }
    if (m_seconds == 0)
        return;
    // The second pool's boxes follow a "+"; many boxes share the row's width.
    const int room = 9330 - 2400 - 330;
    const int width = std::min(600, room / (m_picks + m_seconds) / TwipsPerPixel * TwipsPerPixel);
    for (int i = 0; i < int(m_numbers.size()); ++i)
        m_numbers[size_t(i)]->setGeometry(TwipsRect(2400 + width * i, 900, width, 285));
    const int plusLeft = 2400 + width * m_picks + 45;
    m_plus = BoxedLabel(this, "SecondPlus", TwipsRect(plusLeft, 930, 240, 255), QStringLiteral("+"), Colours::Cyan,
                        Qt::AlignCenter);
    for (int i = 0; i < m_seconds; ++i) {
        auto* box = new InputBox(m_state.EditPending, this);
        box->setObjectName(QStringLiteral("CInSecond(%1)").arg(i));
        box->setAccessibleName(QStringLiteral("Second pool number %1").arg(i + 1));
        box->setGeometry(TwipsRect(plusLeft + 285 + width * i, 900, width, 285));
        box->setAlignment(Qt::AlignCenter);
        box->setMaxLength(2);
        box->setKeyFilter([this](int code) { return EntryKeyFilter(code, m_services); });
        m_second[size_t(i)] = box;
    }
}

void LCheckWin::buildResults()
{
    m_grid = new Grid(1, 1, this);
    m_grid->setObjectName(QStringLiteral("CGrid"));
    m_grid->setAccessibleName(QStringLiteral("Matching records"));
    m_grid->setGeometry(TwipsRect(135, 1170, 9195, 4590));
    if (m_shaped) {
        m_prizeLine = BoxedLabel(this, "PrizeLine", TwipsRect(135, 5460, 9195, 285), TiersLine(m_state));
        m_prizeLine->setWordWrap(true);
    }

    // The pane scrolls only if a larger font no longer lets the text fit.
    m_textBox = new HelpPane(this, "CTextBox", TwipsRect(0, 2835, 9470, 3135), Qt::ScrollBarAsNeeded);
}

void LCheckWin::buildButtons()
{
    BoxedLabel(this, "Label1", TwipsRect(0, 5940, 9465, 420), QString(), Colours::Grey);
    m_exit = addButton("CExit", QStringLiteral("E&xit to Menu"), 225, 1545, 330);
    m_printer = addButton("CPrinter", QStringLiteral("To &Printer"), 2115, 1245, 325);
    m_clearAll = addButton("CClearAll", QStringLiteral(" &Clear All"), 3780, 1245, 325);
    m_help = addButton("CHelp", QuickHelpCaption, 5535, 1425, 330);
    m_calc = addButton("CCalc", QStringLiteral("Check &Numbers"), 7380, 1845, 330);
}

void LCheckWin::chainFocus()
{
    // Enter walks the shown boxes and ends on Check Numbers.
    m_matchNum->setNextInChain(m_numbers[0]);
    QWidget* afterMain = m_seconds > 0 ? static_cast<QWidget*>(m_second[0]) : m_calc;
    for (int i = 0; i < int(m_numbers.size()); ++i)
        m_numbers[size_t(i)]->setNextInChain(i < m_picks - 1 ? static_cast<QWidget*>(m_numbers[size_t(i) + 1])
                                                             : afterMain);
    for (int i = 0; i < m_seconds; ++i)
        m_second[size_t(i)]->setNextInChain(i < m_seconds - 1 ? static_cast<QWidget*>(m_second[size_t(i) + 1])
                                                              : m_calc);
    setTabOrder(m_matchNum, m_numbers[0]);
    for (int i = 0; i + 1 < int(m_numbers.size()); ++i)
        setTabOrder(m_numbers[size_t(i)], m_numbers[size_t(i) + 1]);
    QWidget* last = m_numbers.back();
    for (int i = 0; i < m_seconds; ++i) {
        setTabOrder(last, m_second[size_t(i)]);
        last = m_second[size_t(i)];
    }
    setTabOrder(last, m_calc);
    setTabOrder(m_calc, m_printer);
    setTabOrder(m_printer, m_clearAll);
    setTabOrder(m_clearAll, m_help);
    setTabOrder(m_help, m_exit);
    setTabOrder(m_exit, m_grid);
}

void LCheckWin::connectControls()
{
    connect(m_matchNum, &InputBox::lostFocus, this, &LCheckWin::matchNumLeft);
    connect(m_calc, &QPushButton::clicked, this, &LCheckWin::CCalcClick);
    connect(m_clearAll, &QPushButton::clicked, this, &LCheckWin::CClearAllClick);
    m_quickHelp.attach(m_help, m_textBox);
    connect(m_help, &QPushButton::clicked, this, &LCheckWin::CHelpClick);
    connect(m_printer, &QPushButton::clicked, this, &LCheckWin::CPrinterClick);
    connect(m_exit, &QPushButton::clicked, this, &LCheckWin::CExitClick);
}

// Window load.
void LCheckWin::showOpening()
{
    // A long title is shortened rather than cut off at the label's edge.
    const int room = m_titleCheck->contentsRect().width() - 4;
    const QString title = ShownTitle(m_state.DbTitle);
    // A title shortened already keeps its start: one ellipsis says both.
    const Qt::TextElideMode elide = title.size() < m_state.DbTitle.size() ? Qt::ElideRight : Qt::ElideMiddle;
    m_titleCheck->setText(m_titleCheck->fontMetrics().elidedText(title, elide, room));
    SetPlainToolTip(m_titleCheck, title);
    if (m_state.NumColumns < 6)
        m_matchNum->setText(QStringLiteral(" 1"));
    m_state.GridRows = 20;
    if (m_shaped)
        placePrizeLine();
    MakeCGrid();
}

LCheckWin::~LCheckWin()
{
    // The grid outlives the rows it was shown.
    m_grid->showRows(nullptr, 0, 0);
}

QPushButton* LCheckWin::addButton(const char* name, const QString& caption, int left, int width, int height)
{
    return ScreenButton(this, name, caption, TwipsRect(left, 6000, width, height));
}

void LCheckWin::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!m_focusGiven) {
        m_focusGiven = true;
        if (m_picks > 0)
            m_numbers[0]->setFocus(Qt::OtherFocusReason);
    }
}

void LCheckWin::takeFocus(QPushButton* button)
{
    if (!button->hasFocus())
        button->setFocus(Qt::OtherFocusReason);
}

QStringList LCheckWin::entryTexts() const
{
    QStringList texts;
    for (int i = 0; i < m_picks; ++i)
        texts << m_numbers[size_t(i)]->text();
    for (int i = 0; i < m_seconds; ++i)
        texts << m_second[size_t(i)]->text();
    return texts;
}

void LCheckWin::placePrizeLine()
{
    // The longest the line gets: every count as many digits as the draws.
    TierTally widest;
    widest.draws = m_state.RecordCount;
    widest.counts = QList<int>(DatabaseTiers(m_state).size(), std::max(1, m_state.RecordCount));
    const QRect inner = m_prizeLine->contentsRect();
    int need = 0;
    for (const QString& text : {TiersLine(m_state), TallyLine(m_state, widest)}) {
        need = std::max(need,
                        m_prizeLine->fontMetrics()
                            .boundingRect(QRect(0, 0, inner.width(), 10000), Qt::TextWordWrap, text)
                            .height());
    }
    const int frame = m_prizeLine->height() - inner.height();
    const int height = std::max(Px(285), need + frame + 2);
    // Down to the bar below, the grid giving up the room.
    const int bottom = Px(5940) - 2;
    m_prizeLine->setGeometry(m_prizeLine->x(), bottom - height, m_prizeLine->width(), height);
    m_grid->setGeometry(m_grid->x(), m_grid->y(), m_grid->width(), bottom - height - 2 - m_grid->y());
}

void LCheckWin::shapeExtraColumns()
{
    const int numbers = m_picks + m_state.SecondCount;
    const int first = 2 + m_picks;
    const int matchesCol = 2 + numbers;
    const int prizeCol = matchesCol + 1;
    for (int i = 0; i < m_state.SecondCount; ++i)
        m_grid->setCellText(0, first + i, SecondHeading(m_state, i));
    m_grid->setCellText(0, matchesCol, QStringLiteral("Matches"));
    m_grid->setCellText(0, prizeCol, QStringLiteral("Prize"));

    // Each column as wide as its longest text, in twips, with a cell's margins.
    const QFontMetrics metrics = m_grid->fontMetrics();
    auto twips = [&metrics](const QString& text) { return (metrics.horizontalAdvance(text) + 10) * TwipsPerPixel; };
    const LotteryShape shape = DrawShape(m_state);
    int matchesWidth = twips(QStringLiteral("Matches"));
    for (int m = 0; m <= shape.mainCount; ++m)
        for (int k = 0; k <= shape.secondCount; ++k)
            matchesWidth = std::max(matchesWidth, twips(MatchesText(shape, m, k)));
    int prizeWidth = twips(QStringLiteral("Prize"));
    for (const PrizeTier& tier : DatabaseTiers(m_state))
        prizeWidth = std::max(prizeWidth, twips(TierText(shape, tier)));
    int narrowest = twips(QStringLiteral("88"));
    for (int i = 0; i < m_state.SecondCount; ++i)
        narrowest = std::max(narrowest, twips(SecondHeading(m_state, i)));
    // Room for the frame and the scroll bar beside the columns.
    const int slack = (m_grid->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_grid)
                       + 2 * m_grid->frameWidth() + 4)
        * TwipsPerPixel;
    // The number columns keep the classic width while the whole grid fits the screen.
    const int room = 9195 - slack - 900 - 1320 - matchesWidth - prizeWidth;
    const int numberWidth = std::clamp(room / std::max(1, numbers) / TwipsPerPixel * TwipsPerPixel, narrowest, 580);
    for (int c = 2; c < matchesCol; ++c)
        m_grid->setColWidth(c, numberWidth);
    m_grid->setColWidth(matchesCol, matchesWidth);
    m_grid->setColWidth(prizeCol, prizeWidth);
    // Each column takes whole pixels.
    int columnsPx = 0;
    for (int c = 0; c < m_grid->cols(); ++c)
        columnsPx += Px(m_grid->colWidth(c));
    m_grid->setWidth(std::min(9195, columnsPx * TwipsPerPixel + slack));
}

void LCheckWin::MakeCGrid()
{
    if (m_state.GridRows <= 20)
        m_state.GridRows = 20;
    if (m_keepEntryBoxes != 1) {
        for (InputBox* box : m_numbers)
            box->hide();
        for (int i = 0; i < m_picks; ++i)
            m_numbers[size_t(i)]->show();
    }
    m_keepEntryBoxes = 0;

    if (!m_shaped) {
        ShapeRecordGrid(*m_grid, m_state.NumColumns, m_state.GridRows);
        return;
    }
    ShapeRecordGrid(*m_grid, m_state.NumColumns + m_state.SecondCount + 2, m_state.GridRows);
    shapeExtraColumns();
}

void LCheckWin::ClearCGrid()
{
    m_grid->showRows(nullptr, 0, 0);
    for (int r = 1; r < m_grid->rows(); ++r)
        m_grid->setCellText(r, 0, QString());
    m_grid->emptyBlockFrom(1, 1);
    m_grid->setRow(1);
    m_grid->setCol(1);
    // The next result starts at its first row, not where the last one was scrolled to.
    m_grid->scrollToTop();
}

void LCheckWin::matchNumLeft()
{
    if (m_state.EditPending == 0)
        return;
    m_matchNum->setText(TwoDigits(WholeValue(m_matchNum->text())));
    ClearCGrid();
    m_state.EditPending = 0;
    m_matchNum->setText(LeaveMinimumBox(m_matchNum->text(), m_picks, m_services));
}

void LCheckWin::CCalcClick()
{
    takeFocus(m_calc);
    ClearCGrid();
    m_keepEntryBoxes = 1;
    m_matchCount = 0;
    m_tally = {};
    const std::optional<CheckResult> found = CheckTicket(m_state, m_services, m_matchNum->text(), entryTexts());
    if (!found) {
        m_keepEntryBoxes = 0;
        if (m_prizeLine)
            m_prizeLine->setText(TiersLine(m_state));
        return;
    }
    m_matchCount = found->found;
    m_tally = found->tally;
    if (m_prizeLine)
        m_prizeLine->setText(TallyLine(m_state, m_tally));
    BusyPointer busy(m_services);
    MakeCGrid();
    ClearCGrid();
    if (m_matchCount > 0) {
        m_results->show(m_matchCount);
        m_grid->showRows(m_results.get(), 1, m_matchCount);
        m_quickHelp.close();
    } else {
        m_grid->setCellText(1, 1, QStringLiteral("No Matches"));
    }
}

void LCheckWin::CClearAllClick()
{
    takeFocus(m_clearAll);
    for (int i = 0; i < m_picks; ++i)
        m_numbers[size_t(i)]->clear();
    for (int i = 0; i < m_seconds; ++i)
        m_second[size_t(i)]->clear();
    ClearCGrid();
}

void LCheckWin::CHelpClick()
{
    takeFocus(m_help);
    m_quickHelp.press(m_shaped ? ShapedCheckHelpText() : CheckHelpText());
}

void LCheckWin::CPrinterClick()
{
    takeFocus(m_printer);
    if (m_matchCount == 0) {
        SayHelp(m_services, QStringLiteral("No numbers to print. Click Check Numbers"));
        return;
    }
    if (!ConfirmPrintout(m_services))
        return;
    std::unique_ptr<TextPrinter> printer = m_services.openPrinter(QStringLiteral("Check Numbers"));
    PrintMatches(m_state, m_matchCount, m_matchNum->text(), entryTexts(), *printer, m_services, m_tally);
}

void LCheckWin::CExitClick()
{
    m_grid->showRows(nullptr, 0, 0);
    m_state.EditPending = 0;
    m_state.MatchTable = CellTable();
    emit ExitRequested();
}
