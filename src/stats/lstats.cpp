// SPDX-License-Identifier: GPL-3.0-or-later
#include "lstats.h"

#include "drawstats.h"
#include "odds.h"

#include "core/helpmessage.h"
#include "core/programstate.h"
#include "core/textforms.h"
#include "platform/buttons.h"
#include "platform/dialogshape.h"
#include "platform/grid.h"
#include "platform/inputbox.h"
#include "platform/labels.h"
#include "platform/twips.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>

namespace {

// Places inside a page, in twips.
const QRect PageGrid = TwipsRect(60, 60, 9180, 4860);

QWidget* BluePage(QTabWidget* pages, const QString& caption, const char* name)
{
    auto* page = new QWidget;
    page->setObjectName(QString::fromLatin1(name));
    page->setAutoFillBackground(true);
    QPalette palette = page->palette();
    palette.setColor(QPalette::Window, Colours::Blue);
    page->setPalette(palette);
    pages->addTab(page, caption);
    return page;
}

}  // namespace

LStats::LStats(ProgramState& state, Services& services, QWidget* parent)
    : QWidget(parent), m_state(state), m_services(services)
{
    ShapeBlueScreen(*this, QStringLiteral("LStats"), QStringLiteral("Statistics"));
    m_view.window = CountableDraws(m_state);
    m_view.atLeast = std::min(3, OddsPicks(m_state));

    // Creation order is stacking order, and tab order where none is set.
    buildCountRow();
    buildPages();
    buildButtons();
    chainFocus();
    connectControls();

    fillOdds();
    refresh();
}

// The count of draws, and the database's title.
void LStats::buildCountRow()
{
    QLabel* countLabel = BoxedLabel(this, "CountLabel", TwipsRect(120, 90, 1425, 285),
                                    QStringLiteral(" Count the &last"));
    m_lastDraws = addBox(this, "LastDraws", TwipsRect(1560, 90, 615, 285));
    m_lastDraws->setMaxLength(4);
    countLabel->setBuddy(m_lastDraws);
    NameAfterLabel(m_lastDraws, countLabel);
    BoxedLabel(this, "DrawsLabel", TwipsRect(2190, 90, 1800, 285),
               QStringLiteral(" draws of %1").arg(CountableDraws(m_state)));
    m_title = BoxedLabel(this, "StatsTitle", TwipsRect(5275, 90, 4080, 285), QString(), Colours::Cyan, Qt::AlignCenter);
    const int room = m_title->contentsRect().width() - 4;
    const QString title = ShownTitle(m_state.DbTitle);
    // A title shortened already keeps its start: one ellipsis says both.
    const Qt::TextElideMode elide = title.size() < m_state.DbTitle.size() ? Qt::ElideRight : Qt::ElideMiddle;
    m_title->setText(m_title->fontMetrics().elidedText(title, elide, room));
    SetPlainToolTip(m_title, title);
}

// The four pages, in the order of their tabs.
void LStats::buildPages()
{
    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("StatsPages"));
    m_pages->setGeometry(TwipsRect(60, 480, 9360, 5400));
    // The tabs stand in the grey of the button bar, black on grey as its buttons do.
    QPalette tabs = m_pages->palette();
    tabs.setColor(QPalette::Window, Colours::Grey);
    tabs.setColor(QPalette::Button, Colours::Grey);
    tabs.setColor(QPalette::WindowText, Colours::Black);
    tabs.setColor(QPalette::ButtonText, Colours::Black);
    m_pages->tabBar()->setPalette(tabs);

    buildNumbersPage();
    if (HasSecondPool(m_state))
        buildSecondPage();
    buildPairsPage();
    buildPatternsPage();
    buildOddsPage();
}

void LStats::buildNumbersPage()
{
    QWidget* numbers = BluePage(m_pages, QStringLiteral("&Numbers"), "NumbersPage");
    m_numbers = addNumbersGrid(numbers, "NumbersGrid", PageGrid);
    connect(m_numbers->horizontalHeader(), &QHeaderView::sectionClicked, this, &LStats::sortNumbersBy);
    m_numbers->setAccessibleName(QStringLiteral("Numbers drawn"));
    // Enter on a column sorts by it, as a click on its heading does.
    m_numbers->setKeyPressHandler([this](int& code) {
        if (code == 13) {
            code = 0;
            sortNumbersBy(m_numbers->col());
        }
    });
}

// The second pool's numbers, under a line that says what the pool is.
void LStats::buildSecondPage()
{
    const QString name = SecondPoolName(m_state);
    const bool bonus = m_state.SecondPoolKind == SecondPool::SameDrum;
    QWidget* page = BluePage(m_pages, bonus ? QStringLiteral("&Bonus numbers") : QStringLiteral("&Second pool"),
                             "SecondPage");
    BoxedLabel(page, "SecondPoolLine", TwipsRect(60, 60, 9180, 285),
               QStringLiteral(" %1: %2").arg(name, SecondPoolLine(m_state)));
    m_second = addNumbersGrid(page, "SecondGrid", TwipsRect(60, 420, 9180, 4500));
    connect(m_second->horizontalHeader(), &QHeaderView::sectionClicked, this, &LStats::sortSecondBy);
    m_second->setAccessibleName(name + QStringLiteral(" drawn"));
    m_second->setKeyPressHandler([this](int& code) {
        if (code == 13) {
            code = 0;
            sortSecondBy(m_second->col());
        }
    });
}

Grid* LStats::addNumbersGrid(QWidget* parent, const char* name, const QRect& place)
{
    Grid* grid = addGrid(parent, name, place, NumberHeadings(), {1000, 810, 930, 990, 1200, 1575, 1260, 1050});
    grid->setColAlignment(NumberColumns::LastDrawn, GridAlign::Centre);
    QHeaderView* headings = grid->horizontalHeader();
    headings->setSectionsClickable(true);
    headings->setSortIndicatorShown(true);
    headings->setSortIndicator(0, Qt::AscendingOrder);
    return grid;
}

void LStats::buildPairsPage()
{
    QWidget* pairs = BluePage(m_pages, QStringLiteral("P&airs"), "PairsPage");
    m_pairs = addGrid(pairs, "PairsGrid", TwipsRect(60, 60, 3450, 4860),
                      {QStringLiteral("Pair"), QStringLiteral("Drawn together")}, {1200, 1650});
    m_pairExpected = BoxedLabel(pairs, "PairExpected", TwipsRect(3600, 60, 5640, 285), QString());
    m_pairsNever = BoxedLabel(pairs, "PairsNever", TwipsRect(3600, 420, 5640, 285), QString());
    BoxedLabel(pairs, "PairsNote", TwipsRect(3600, 780, 5640, 285),
               QStringLiteral(" The %1 pairs drawn together most often.").arg(TopPairs));
    // Shown only when pairs tie with the last one of the table.
    m_pairsMore = BoxedLabel(pairs, "PairsMore", TwipsRect(3600, 1140, 5640, 285), QString());
    NameAfterLabel(m_pairs, "PairsNote");
}

void LStats::buildPatternsPage()
{
    QWidget* patterns = BluePage(m_pages, QStringLiteral("Pa&tterns"), "PatternsPage");
    const int lowTop = LowNumbersTop(m_state);
    const QStringList titles{QStringLiteral(" Odd numbers in a draw"),
                             QStringLiteral(" Low numbers (1-%1) in a draw").arg(lowTop),
                             QStringLiteral(" Sum of the numbers")};
    const QStringList firstHeadings{QStringLiteral("Odd"), QStringLiteral("Low"), QStringLiteral("Sum")};
    for (int t = 0; t < 3; ++t) {
        const int left = 60 + 3060 * t;
        const QByteArray label = "PatternTitle" + QByteArray::number(t);
        const QByteArray grid = "PatternGrid" + QByteArray::number(t);
        BoxedLabel(patterns, label.constData(), TwipsRect(left, 60, 2940, 285), titles[t]);
        m_patterns[size_t(t)] = addGrid(patterns, grid.constData(), TwipsRect(left, 420, 2940, 4500),
                                        {firstHeadings[t], QStringLiteral("Draws"), QStringLiteral("%")},
                                        {1020, 780, 780});
        NameAfterLabel(m_patterns[size_t(t)], label.constData());
    }
}

void LStats::buildOddsPage()
{
    QWidget* odds = BluePage(m_pages, QStringLiteral("&Odds"), "OddsPage");
    m_oddsShape = BoxedLabel(odds, "OddsShape", TwipsRect(60, 60, 9180, 285), QString());
    if (OddsByTiers(m_state)) {
        buildTierOddsPage(odds);
        return;
    }
    m_odds = addGrid(
        odds, "OddsGrid", TwipsRect(60, 420, 8235, 2760),
        {QStringLiteral("Matches"), QStringLiteral("Sets"), QStringLiteral("1 in"), QStringLiteral("Probability")},
        {1020, 2250, 2550, 2250});
    m_odds->setAccessibleName(QStringLiteral("Odds of matching"));
    QLabel* atLeastLabel = BoxedLabel(odds, "AtLeastLabel", TwipsRect(60, 3300, 2550, 285),
                                      QStringLiteral(" Chance of &matching at least"));
    m_atLeast = addBox(odds, "AtLeast", TwipsRect(2625, 3300, 420, 285));
    m_atLeast->setMaxLength(2);
    atLeastLabel->setBuddy(m_atLeast);
    NameAfterLabel(m_atLeast, atLeastLabel);
    m_atLeastOdds = BoxedLabel(odds, "AtLeastOdds", TwipsRect(3060, 3300, 6180, 285), QString());
    BoxedLabel(odds, "Independence", TwipsRect(60, 3720, 9180, 285),
               QLatin1Char(' ') + IndependenceLine(OddsPicks(m_state)));
}

// One row per prize, and the odds of any prize under them. The grid holds the prizes of
// every game of the catalogue; the more a shape of the user's own can have go on to a page
// of their own, so that none is scrolled out of sight.
void LStats::buildTierOddsPage(QWidget* odds)
{
    m_odds = addGrid(odds, "OddsGrid", TwipsRect(60, 420, 9180, 3720), TierHeadings(), {});
    m_odds->setAccessibleName(QStringLiteral("Odds of each prize"));
    m_odds->setColAlignment(0, GridAlign::Centre);
    m_anyPrize = BoxedLabel(odds, "AnyPrize", TwipsRect(60, 4260, 9180, 285), QString());
    BoxedLabel(odds, "Independence", TwipsRect(60, 4620, 9180, 285),
               QLatin1Char(' ') + TicketIndependenceLine(m_state));

    const auto rowsShown = [](Grid* grid) {
        return (grid->height() - 2 * grid->frameWidth() - grid->horizontalHeader()->height()) / Grid::RowHeight;
    };
    const int tiers = int(DatabaseTiers(m_state).size());
    m_oddsShown = std::min(tiers, rowsShown(m_odds));
    if (m_oddsShown == tiers)
        return;
    QWidget* lower = BluePage(m_pages, QStringLiteral("Lo&wer prizes"), "LowerPrizesPage");
    BoxedLabel(lower, "LowerPrizesLine", TwipsRect(60, 60, 9180, 285),
               QStringLiteral(" Prizes %1 to %2 of %2, after those of the Odds page").arg(m_oddsShown + 1).arg(tiers));
    m_lowerPrizes = addGrid(lower, "LowerPrizesGrid", TwipsRect(60, 420, 9180, 4500), TierHeadings(), {});
    m_lowerPrizes->setAccessibleName(QStringLiteral("Odds of the lower prizes"));
    m_lowerPrizes->setColAlignment(0, GridAlign::Centre);
}

void LStats::buildButtons()
{
    BoxedLabel(this, "Label1", TwipsRect(0, 5940, 9480, 420), QString(), Colours::Grey);
    m_exit = ScreenButton(this, "SExit", QStringLiteral("E&xit to Graphs"), TwipsRect(180, 6000, 1800, 325));
    m_printer = ScreenButton(this, "SPrinter", QStringLiteral("To &Printer"), TwipsRect(8010, 6000, 1320, 325));
}

void LStats::chainFocus()
{
    // Enter walks on as everywhere: the count to the pages, the prize to the printout.
    m_lastDraws->setNextInChain(m_pages->tabBar());
    if (m_atLeast)
        m_atLeast->setNextInChain(m_printer);
    setTabOrder(m_lastDraws, m_pages->tabBar());
    setTabOrder(m_pages->tabBar(), m_numbers);
    QWidget* last = m_numbers;
    if (m_second) {
        setTabOrder(m_numbers, m_second);
        last = m_second;
    }
    setTabOrder(last, m_pairs);
    setTabOrder(m_pairs, m_patterns[0]);
    setTabOrder(m_patterns[0], m_patterns[1]);
    setTabOrder(m_patterns[1], m_patterns[2]);
    setTabOrder(m_patterns[2], m_odds);
    last = m_odds;
    if (m_lowerPrizes) {
        setTabOrder(m_odds, m_lowerPrizes);
        last = m_lowerPrizes;
    }
    if (m_atLeast) {
        setTabOrder(m_odds, m_atLeast);
        last = m_atLeast;
    }
    setTabOrder(last, m_printer);
    setTabOrder(m_printer, m_exit);
    setTabOrder(m_exit, m_lastDraws);
}

void LStats::connectControls()
{
    connect(m_lastDraws, &InputBox::lostFocus, this, &LStats::lastDrawsLeft);
    if (m_atLeast)
        connect(m_atLeast, &InputBox::lostFocus, this, &LStats::atLeastLeft);
    connect(m_printer, &QPushButton::clicked, this, &LStats::printerClick);
    connect(m_exit, &QPushButton::clicked, this, &LStats::exitClick);
}

InputBox* LStats::addBox(QWidget* parent, const char* name, const QRect& place)
{
    auto* box = new InputBox(m_state.EditPending, parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(place);
    box->setAlignment(Qt::AlignCenter);
    box->setClick(InputBox::Click::Empties);
    box->setFirstKey(InputBox::FirstKey::EmptiesAlways);
    box->setKeyFilter([this](int code) { return DigitKeyFilter(code, m_services); });
    return box;
}

Grid* LStats::addGrid(QWidget* parent, const char* name, const QRect& place, const QStringList& headings,
                      const QList<int>& widths)
{
    auto* grid = new Grid(1, 0, parent);
    grid->setObjectName(QString::fromLatin1(name));
    grid->setGeometry(place);
    grid->setCols(int(headings.size()));
    for (int c = 0; c < headings.size(); ++c) {
        grid->setColWidth(c, widths.value(c, Grid::DefaultColWidth));
        grid->setColAlignment(c, GridAlign::Right);
        grid->setFixedAlignment(c, GridAlign::Centre);
        grid->setCellText(0, c, headings[c]);
    }
    // As tall as the style asks for these headings, so that "gap" keeps its descender.
    QHeaderView* top = grid->horizontalHeader();
    top->setFixedHeight(std::max(Grid::RowHeight, top->QHeaderView::sizeHint().height()));
    return grid;
}

void LStats::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!m_focusGiven) {
        m_focusGiven = true;
        m_lastDraws->setFocus(Qt::OtherFocusReason);
    }
}

void LStats::refresh()
{
    m_lastDraws->setText(QString::number(m_view.window));
    fillNumbers();
    fillSecond();

    const PairTable pairs = PairStats(m_state, m_view.window);
    m_pairs->setRows(std::max(2, int(pairs.top.size()) + 1));
    m_pairs->emptyBlockFrom(1, 0);
    m_pairs->setRow(1);
    for (int i = 0; i < pairs.top.size(); ++i) {
        const PairStat& pair = pairs.top[i];
        m_pairs->setCellText(i + 1, 0, QStringLiteral("%1 - %2").arg(pair.first).arg(pair.second));
        m_pairs->setCellText(i + 1, 1, QString::number(pair.together));
    }
    m_pairExpected->setText(QLatin1Char(' ') + ExpectedPairText(pairs));
    m_pairsNever->setText(QLatin1Char(' ') + NeverPairsText(pairs));
    const QString more = MorePairsText(pairs);
    m_pairsMore->setText(more.isEmpty() ? QString() : QLatin1Char(' ') + more);
    m_pairsMore->setVisible(!more.isEmpty());

    const PatternTables tables = PatternStats(m_state, m_view.window);
    const std::array<const QList<PatternRow>*, 3> rows{&tables.odd, &tables.low, &tables.sums};
    for (size_t t = 0; t < rows.size(); ++t) {
        Grid* grid = m_patterns[t];
        const QList<PatternRow>& list = *rows[t];
        grid->setRows(std::max(2, int(list.size()) + 1));
        grid->emptyBlockFrom(1, 0);
        grid->setRow(1);
        for (int i = 0; i < list.size(); ++i) {
            grid->setCellText(i + 1, 0, list[i].label);
            grid->setCellText(i + 1, 1, QString::number(list[i].draws));
            grid->setCellText(i + 1, 2, PercentText(list[i].draws, m_view.window));
        }
    }
}

namespace {

// A Numbers table, sorted as its heading says.
void FillNumberGrid(Grid* grid, QList<NumberStat> stats, int window, const QString& expected, int sortColumn,
                    bool descending)
{
    SortNumberStats(stats, sortColumn, descending);
    grid->setRows(std::max(2, int(stats.size()) + 1));
    for (int i = 0; i < stats.size(); ++i) {
        const QStringList texts = NumberRowTexts(stats[i], window, expected);
        for (int c = 0; c < texts.size(); ++c)
            grid->setCellText(i + 1, c, texts[c]);
    }
    grid->horizontalHeader()->setSortIndicator(sortColumn, descending ? Qt::DescendingOrder : Qt::AscendingOrder);
}

}  // namespace

void LStats::fillNumbers()
{
    FillNumberGrid(m_numbers, NumberStats(m_state, m_view.window), m_view.window, ExpectedText(m_state, m_view.window),
                   m_view.sortColumn, m_view.descending);
}

void LStats::fillSecond()
{
    if (!m_second)
        return;
    FillNumberGrid(m_second, SecondNumberStats(m_state, m_view.window), m_view.window,
                   SecondExpectedText(m_state, m_view.window), m_view.secondSortColumn, m_view.secondDescending);
}

void LStats::fillOdds()
{
    if (!m_atLeast) {
        fillTierOdds();
        return;
    }
    const int picks = OddsPicks(m_state);
    const int highest = OddsHighest(m_state);
    m_oddsShape->setText(
        QStringLiteral(" One set of %1 numbers against one draw of %1 from 1 to %2").arg(picks).arg(highest));
    const QList<MatchOdds> rows = OddsTable(picks, highest);
    m_odds->setRows(std::max(2, int(rows.size()) + 1));
    for (int i = 0; i < rows.size(); ++i) {
        m_odds->setCellText(i + 1, 0, QString::number(rows[i].matches));
        m_odds->setCellText(i + 1, 1, Grouped(rows[i].sets));
        m_odds->setCellText(i + 1, 2, OneInText(rows[i]));
        m_odds->setCellText(i + 1, 3, ProbabilityText(rows[i]));
    }
    m_atLeast->setText(QString::number(m_view.atLeast));
    m_atLeastOdds->setText(QStringLiteral(" numbers:  ") + AtLeastText(m_state, m_view.atLeast));
}

void LStats::fillTierOdds()
{
    m_oddsShape->setText(QLatin1Char(' ') + OddsShapeText(m_state));
    const LotteryShape shape = DrawShape(m_state);
    QList<QStringList> rows;
    for (const TierOddsRow& row : TierOddsRows(m_state))
        rows << TierRowTexts(shape, row);
    // Each column as wide as its widest text on either page; what is left of the grid goes
    // to them alike.
    const QFontMetrics metrics(m_odds->font());
    const int margins = 2 * (m_odds->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_odds) + 1) + 8;
    QList<int> widths;
    for (const QString& heading : TierHeadings())
        widths << metrics.horizontalAdvance(heading) + margins;
    for (const QStringList& row : rows)
        for (int c = 0; c < row.size(); ++c)
            widths[c] = std::max(widths[c], metrics.horizontalAdvance(row[c]) + margins);
    int used = 0;
    for (const int w : widths)
        used += w;
    const int spare = std::max(0, m_odds->width() - 2 * m_odds->frameWidth() - 1 - used) / int(widths.size());

    const auto fill = [&](Grid* grid, int first, int count) {
        grid->setRows(std::max(2, count + 1));
        for (int i = 0; i < count; ++i)
            for (int c = 0; c < rows[first + i].size(); ++c)
                grid->setCellText(i + 1, c, rows[first + i][c]);
        for (int c = 0; c < widths.size(); ++c)
            grid->setColWidth(c, (widths[c] + spare) * TwipsPerPixel);
    };
    fill(m_odds, 0, m_oddsShown);
    if (m_lowerPrizes)
        fill(m_lowerPrizes, m_oddsShown, int(rows.size()) - m_oddsShown);
    m_anyPrize->setText(QLatin1Char(' ') + AnyPrizeText(m_state));
}

void LStats::sortNumbersBy(int column)
{
    if (column < 0 || column >= NumberColumns::Count)
        return;
    m_view.descending = column == m_view.sortColumn && !m_view.descending;
    m_view.sortColumn = column;
    fillNumbers();
}

void LStats::sortSecondBy(int column)
{
    if (column < 0 || column >= NumberColumns::Count)
        return;
    m_view.secondDescending = column == m_view.secondSortColumn && !m_view.secondDescending;
    m_view.secondSortColumn = column;
    fillSecond();
}

void LStats::lastDrawsLeft()
{
    if (m_state.EditPending == 0)
        return;
    m_state.EditPending = 0;
    const int draws = CountableDraws(m_state);
    if (draws == 0) {
        SayHelp(m_services, QStringLiteral(" No draws to count"));
        m_lastDraws->setText(QString::number(0));
        return;
    }
    const int window = LeaveRangeBox(m_lastDraws->text(), m_view.window, draws, m_services);
    if (window == m_view.window) {
        m_lastDraws->setText(QString::number(window));
        return;
    }
    m_view.window = window;
    refresh();
}

void LStats::atLeastLeft()
{
    if (m_state.EditPending == 0)
        return;
    m_state.EditPending = 0;
    const int picks = OddsPicks(m_state);
    if (picks == 0) {
        m_atLeast->setText(QString::number(0));
        return;
    }
    m_view.atLeast = LeaveRangeBox(m_atLeast->text(), m_view.atLeast, picks, m_services);
    fillOdds();
}

void LStats::printerClick()
{
    // The box being left has its say first (an access key presses without moving focus).
    if (!m_printer->hasFocus())
        m_printer->setFocus(Qt::OtherFocusReason);
    PrintStatistics(m_state, m_view, m_services);
}

void LStats::exitClick()
{
    m_state.EditPending = 0;
    emit ExitRequested();
}
