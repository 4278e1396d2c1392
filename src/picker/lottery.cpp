// SPDX-License-Identifier: GPL-3.0-or-later
#include "lottery.h"

#include "balls.h"
#include "pickhelp.h"
#include "pickprintout.h"

#include "core/helpmessage.h"
#include "core/norecords.h"
#include "core/programstate.h"
#include "core/textforms.h"
#include "platform/buttons.h"
#include "platform/dialogshape.h"
#include "platform/fonts.h"
#include "platform/grid.h"
#include "platform/helppane.h"
#include "platform/inputbox.h"
#include "platform/labels.h"
#include "platform/printjob.h"
#include "platform/services.h"
#include "platform/textprinter.h"
#include "platform/twips.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace {

const QString PickedFromAtRest = QStringLiteral("  Picked from numbers:  ");

// The background of a control in one colour, its text black.
void Colour(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(widget->backgroundRole(), colour);
    palette.setColor(widget->foregroundRole(), Colours::Black);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

QGroupBox* AddFrame(QWidget* parent, const char* name, const QRect& place, const QString& title)
{
    auto* frame = new QGroupBox(title, parent);
    frame->setObjectName(QString::fromLatin1(name));
    frame->setGeometry(place);
    Colour(frame, Colours::Grey);
    return frame;
}

template <typename Button>
Button* AddChoice(QWidget* parent, const char* name, int top, const QString& caption)
{
    auto* choice = new Button(caption, parent);
    choice->setObjectName(QString::fromLatin1(name));
    choice->setGeometry(TwipsRect(120, top, 3765, 255));
    Colour(choice, Colours::Cyan);
    return choice;
}

}  // namespace

Lottery::Lottery(ProgramState& state, Services& services, QWidget* parent)
    : QWidget(parent), m_state(state), m_services(services)
{
    ShapeBlueScreen(*this, QStringLiteral("Lottery"), QStringLiteral("Pick-a-Winner"));
    // Creation order is stacking order, and tab order where none is set.
    buildSetupFrame();
    buildSourceFrame();
    buildBalls();
    buildResults();
    buildButtons();
    chainFocus();
    connectControls();
    showOpening();
}

void Lottery::buildSetupFrame()
{
    QGroupBox* setup = AddFrame(this, "Frame2", TwipsRect(180, 50, 4110, 1650), QStringLiteral("  Lottery setup  "));
    BoxedLabel(setup, "Label5", TwipsRect(120, 360, 3510, 285),
               QStringLiteral(" Number of Picks to select in the lottery"));
    BoxedLabel(setup, "Label6", TwipsRect(120, 780, 3510, 285),
               QStringLiteral(" Numbers in the lottery Range from 1 to"));
    BoxedLabel(setup, "Label7", TwipsRect(120, 1200, 3510, 285), QStringLiteral(" Number of entry forms being played"));
    m_colNum = addBox(setup, "InColNum", 360, 0);
    m_highNum = addBox(setup, "InHighNum", 780, 2);
    m_numRows = addBox(setup, "InNumRows", 1200, 2);
    m_numRows->setText(QStringLiteral(" 1"));
    NameAfterLabel(m_colNum, "Label5");
    NameAfterLabel(m_highNum, "Label6");
    NameAfterLabel(m_numRows, "Label7");
}

void Lottery::buildSourceFrame()
{
    QGroupBox* source = AddFrame(this, "Frame1", TwipsRect(5280, 50, 4005, 1650),
                                 QStringLiteral(" Pick random numbers from amongst: "));
    m_option1 = AddChoice<QRadioButton>(source, "Option1", 300,
                                        QStringLiteral(" Full range of numbers in the lottery"));
    m_option2 = AddChoice<QRadioButton>(source, "Option2", 555, QStringLiteral(" Top third of numbers in database"));
    m_option3 = AddChoice<QRadioButton>(source, "Option3", 810, QStringLiteral(" Middle third of numbers in database"));
    m_option4 = AddChoice<QRadioButton>(source, "Option4", 1065,
                                        QStringLiteral(" Bottom third of numbers in database"));
    m_chkDbPicks = AddChoice<QCheckBox>(source, "ChkDBPicks", 1320,
                                        QStringLiteral("Allow less than normal database picks"));
}

// The two labels over the balls, the balls and their caption.
void Lottery::buildBalls()
{
    m_pickFromLabel = BoxedLabel(this, "PickFrom", TwipsRect(3600, 1860, 0, 0), PickedFromAtRest);
    m_pickFromLabel->setAlignment(Qt::AlignCenter);
    m_infoLabel = BoxedLabel(this, "InfoLabel1", TwipsRect(7410, 2300, 0, 0), QString());
    m_infoLabel->setAlignment(Qt::AlignCenter);

    for (int i = 0; i < BallCount; ++i) {
        auto* ball = new PickBall(this);
        ball->setObjectName(QStringLiteral("Balls(%1)").arg(i));
        ball->setAccessibleName(QStringLiteral("Ball %1").arg(i + 1));
        ball->setGeometry(TwipsRect(750 + 510 * i, 2300, 465, 465));
        m_balls[size_t(i)] = ball;
    }
    // A second pool's balls stand on their own past the caption, in a colour of their own.
    for (int i = 0; i < SecondPickCount(m_state); ++i) {
        auto* ball = new PickBall(this);
        ball->setObjectName(QStringLiteral("SecondBalls(%1)").arg(i));
        ball->setAccessibleName(QStringLiteral("Second pool ball %1").arg(i + 1));
        ball->setGeometry(TwipsRect(5550 + 510 * i, 2300, 465, 465));
        m_secondBalls.push_back(ball);
    }
    m_picture7 = new BallCaption(this);
    m_picture7->setObjectName(QStringLiteral("Picture7"));
    m_picture7->setGeometry(TwipsRect(4350, 2430, 1095, 240));
    m_picture7->setFont(UiFont(9.75));
}

// The result grid and, over it, the help pane.
void Lottery::buildResults()
{
    m_grid = new Grid(1, 1, this);
    m_grid->setObjectName(QStringLiteral("PGrid"));
    m_grid->setAccessibleName(QStringLiteral("Picked numbers"));
    m_grid->setGeometry(TwipsRect(90, 2835, 7620, 3120));

    m_textBox = new HelpPane(this, "PTextBox", TwipsRect(0, 2790, 9480, 3165), Qt::ScrollBarAlwaysOn);
}

void Lottery::buildButtons()
{
    BoxedLabel(this, "Label4", TwipsRect(0, 5940, 9480, 420), QString(), Colours::Grey);
    m_exit = addButton("PExit", QStringLiteral("E&xit to Menu"), 315, 1500);
    m_printer = addButton("PPrinter", QStringLiteral("To &Printer"), 2295, 1365);
    m_clearAll = addButton("PClearAll", QStringLiteral("Clear &All"), 4095, 1230);
    m_help = addButton("PHelp", QuickHelpCaption, 5895, 1410);
    m_calc = addButton("PCalc", QStringLiteral("&Calculate"), 7830, 1320);
}

void Lottery::chainFocus()
{
    m_colNum->setNextInChain(m_highNum);
    m_highNum->setNextInChain(m_numRows);
    m_numRows->setNextInChain(m_calc);
    setTabOrder(m_colNum, m_highNum);
    setTabOrder(m_highNum, m_numRows);
    setTabOrder(m_numRows, m_option1);
    setTabOrder(m_option1, m_option2);
    setTabOrder(m_option2, m_option3);
    setTabOrder(m_option3, m_option4);
    setTabOrder(m_option4, m_chkDbPicks);
    setTabOrder(m_chkDbPicks, m_calc);
    setTabOrder(m_calc, m_exit);
    setTabOrder(m_exit, m_printer);
    setTabOrder(m_printer, m_clearAll);
    setTabOrder(m_clearAll, m_help);
    setTabOrder(m_help, m_grid);
}

void Lottery::connectControls()
{
    connect(m_numRows, &InputBox::lostFocus, this, &Lottery::numRowsLeft);
    connect(m_highNum, &InputBox::lostFocus, this, &Lottery::highNumLeft);
    connect(m_colNum, &InputBox::lostFocus, this, &Lottery::colNumLeft);
    connect(m_option1, &QRadioButton::clicked, this, [this] { m_state.PickSource = PickSources::FullRange; });
    connect(m_option2, &QRadioButton::clicked, this, [this] { chooseThird(PickSources::TopThird); });
    connect(m_option3, &QRadioButton::clicked, this, [this] { chooseThird(PickSources::MiddleThird); });
    connect(m_option4, &QRadioButton::clicked, this, [this] { chooseThird(PickSources::BottomThird); });
    connect(m_chkDbPicks, &QCheckBox::toggled, this, [this](bool on) { m_allowLessPicks = on ? 1 : 0; });
    connect(m_calc, &QPushButton::clicked, this, &Lottery::calculate);
    connect(m_clearAll, &QPushButton::clicked, this, &Lottery::clearAll);
    m_quickHelp.attach(m_help, m_textBox);
    connect(m_help, &QPushButton::clicked, this, &Lottery::toggleHelp);
    connect(m_printer, &QPushButton::clicked, this, &Lottery::toPrinter);
    connect(m_exit, &QPushButton::clicked, this, [this] {
        if (!m_shuffling)
            emit ExitRequested();
    });
}

void Lottery::showOpening()
{
    CreatePickSets(m_state, 11);
    for (auto& row : m_state.PickPool)
        row.fill(0);
    m_state.PickSource = 0;
    selectFullRange();
    m_chkDbPicks->setChecked(false);
    m_allowLessPicks = 0;
    if (m_state.RecordCount <= 0) {
        m_infoLabel->hide();
        // A shaped database keeps its shape, drawn or not; the defaults are classic ones.
        if (!IsShapedDatabase(m_state)) {
            m_state.NumColumns = m_state.DefaultPicks + 2;
            m_state.HighestNumber = m_state.DefaultHighNum;
        }
    } else {
        // The label keeps its place; a title longer than the room to the window's edge
        // is cut with an ellipsis there, and its tooltip shows as much as any place does.
        const int left = Px(7410);
        const int room = width() - 2 - left - 2 * m_infoLabel->frameWidth() - 4;
        const QString shown = ShownTitle(m_state.DbTitle);
        const QFontMetrics metrics = m_infoLabel->fontMetrics();
        const QString margin = QStringLiteral("  ");
        QString title = margin + shown + margin;
        const bool cut = metrics.horizontalAdvance(title) > room;
        if (cut) {
            const int titleRoom = room - 2 * metrics.horizontalAdvance(margin);
            title = margin + metrics.elidedText(shown, Qt::ElideRight, titleRoom) + margin;
        }
        m_infoLabel->setText(QStringLiteral(" File in Memory \n") + title);
        SetPlainToolTip(m_infoLabel, cut ? shown : QString());
        placeLabel(m_infoLabel, left, left);
        // Every cut title fills the same room.
        if (cut)
            m_infoLabel->resize(width() - 2 - left, m_infoLabel->height());
        m_infoLabel->show();
    }
    m_numRows->setText(TwoDigits(m_state.DefaultEntries));
    m_state.PickGridRows = 11;
    m_state.PickCount = m_state.NumColumns - 2;
    LayoutPickGrid();
    m_colNum->setText(TwoDigits(m_state.NumColumns - 2));
    m_highNum->setText(TwoDigits(m_state.HighestNumber));
    placePickFrom();
    StartColor();
}

InputBox* Lottery::addBox(QWidget* frame, const char* name, int top, int maxLength)
{
    auto* box = new InputBox(m_state.EditPending, frame);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(TwipsRect(3660, top, 330, 285));
    if (maxLength > 0)
        box->setMaxLength(maxLength);
    box->setClick(InputBox::Click::Empties);
    box->setFirstKey(InputBox::FirstKey::EmptiesAlways);
    box->setKeyFilter([this](int code) { return DigitKeyFilter(code, m_services); });
    return box;
}

QPushButton* Lottery::addButton(const char* name, const QString& caption, int left, int width)
{
    return ScreenButton(this, name, caption, TwipsRect(left, 6000, width, 325));
}

void Lottery::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!m_focusGiven) {
        m_focusGiven = true;
        m_colNum->setFocus(Qt::OtherFocusReason);
    }
}

void Lottery::placeLabel(QLabel* label, int left, int leftmost)
{
    label->adjustSize();
    const int right = width() - 2;
    int x = left;
    if (x + label->width() > right)
        x = std::max(leftmost, right - label->width());
    label->move(x, label->y());
    if (x + label->width() > right)
        label->resize(right - x, label->height());
}

void Lottery::placePickFrom()
{
    m_pickFromLabel->setWordWrap(false);
    m_pickFromLabel->setMinimumSize(0, 0);
    m_pickFromLabel->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    m_pickFromLabel->move(m_pickFromLabel->x(), Px(1860));
    placeLabel(m_pickFromLabel, Px(3600), 2);
    const int room = width() - 4;
    if (!IsShapedDatabase(m_state) || m_pickFromLabel->sizeHint().width() <= room)
        return;
    // A third of up to 90 numbers takes two lines, between the frames and the balls.
    m_pickFromLabel->setWordWrap(true);
    const int height = m_pickFromLabel->heightForWidth(room);
    m_pickFromLabel->setGeometry(2, Px(2300) - 2 - height, room, height);
}

void Lottery::numRowsLeft()
{
    m_numRows->setText(LeaveEntriesBox(m_state, m_services, m_numRows->text()));
}

void Lottery::highNumLeft()
{
    m_highNum->setText(LeaveHighNumBox(m_state, m_services, m_highNum->text()));
}

void Lottery::colNumLeft()
{
    m_colNum->setText(LeavePickCountBox(m_state, m_services, m_colNum->text()));
    // The sets went with the grid's columns: printing them now would show sets that
    // are no longer on the screen, cut to the new number of picks.
    ClearPickGrid();
    LayoutPickGrid();
}

void Lottery::chooseThird(int source)
{
    if (m_state.RecordCount > 0) {
        m_state.PickSource = source;
        return;
    }
    ShowNoRecordsMessage(m_services);
    selectFullRange();
}

void Lottery::selectFullRange()
{
    m_option1->setChecked(true);
    m_state.PickSource = PickSources::FullRange;
}

void Lottery::LayoutPickGrid()
{
    m_state.PickCount += 1;
    const int mainCols = m_state.PickCount;
    // A second pool's numbers follow the main ones, set apart by a narrow "+" column.
    const int second = SecondPickCount(m_state);
    const int cols = mainCols + (second > 0 ? 1 + second : 0);
    m_grid->setCols(cols);
    m_grid->setRows(m_state.PickGridRows);
    m_grid->setWidth(second > 0 ? std::min(cols * 690 - 685, 9300) : cols * 690 - 250);
    m_grid->setColWidth(0, 400);
    if (second > 0)
        m_grid->setColWidth(mainCols, 255);
    for (int c = 0; c < cols; ++c) {
        m_grid->setFixedAlignment(c, GridAlign::Centre);
        if (c >= 1)
            m_grid->setColAlignment(c, GridAlign::Centre);
    }
    m_grid->setCellText(0, 0, QStringLiteral("No."));
    for (int j = 1; j < mainCols; ++j)
        m_grid->setCellText(0, j, QStringLiteral(" %1").arg(j));
    if (second > 0) {
        // The heading reads as a draw is written: " 1  2 ... 5 + 1".
        m_grid->setCellText(0, mainCols, QStringLiteral("+"));
        for (int k = 1; k <= second; ++k)
            m_grid->setCellText(0, mainCols + k, QStringLiteral(" %1").arg(k));
    }
    for (int i = 1; i <= 10; ++i)
        m_grid->setCellText(i, 0, QStringLiteral(" %1").arg(i));
    m_grid->setRow(1);
    m_grid->setCol(1);
}

void Lottery::ClearPickGrid()
{
    m_grid->emptyBlockFrom(1, 1);
    m_grid->setRow(1);
    m_grid->setCol(1);
    m_pickFromLabel->setText(PickedFromAtRest);
    placePickFrom();
}

void Lottery::StartColor()
{
    m_ballColours = RestColours();
    for (int i = 0; i < BallCount; ++i)
        m_balls[size_t(i)]->drawRest(PaletteColour(m_ballColours[size_t(i)]));
    m_secondTurns = 0;
    for (PickBall* ball : m_secondBalls)
        ball->drawRest(PaletteColour(SecondBallColour(0)));
}

void Lottery::calculate()
{
    if (m_shuffling)
        return;
    // An access key clicks without moving the focus; the box being left still has its say.
    m_calc->setFocus(Qt::OtherFocusReason);

    ClearPickSets(m_state);
    m_state.EditPending = 0;
    m_pickFrom = PickFromTexts{};
    ClearPickGrid();

    PickSetupBoxes boxes{m_colNum->text(), m_highNum->text(), m_numRows->text()};
    const bool ready = ReadPickSetup(m_state, m_services, boxes, m_allowLessPicks == 1);
    m_colNum->setText(boxes.InColNum);
    m_highNum->setText(boxes.InHighNum);
    m_numRows->setText(boxes.InNumRows);
    if (!ready)
        return;

    LayoutPickGrid();
    if (!PickNumbers(m_state, m_services, m_pickFrom)) {
        m_state.PickFailed = 0;
        selectFullRange();
        return;
    }
    // Where the second pool came from stays on one line when the caption wraps.
    QString second = SecondPoolFromText(m_state).trimmed();
    second.replace(u' ', QChar::Nbsp);
    m_pickFromLabel->setText(PickFromCaption(m_pickFrom) + (second.isEmpty() ? QString() : u' ' + second));
    placePickFrom();
    showResults();
    m_state.PickFailed = 0;
}

void Lottery::showResults()
{
    {
        BusyPointer busy(m_services);
        m_shuffling = true;
        runBallShow();
        for (int s = 1; s <= m_state.EntryCount; ++s) {
            for (int j = 1; j <= m_state.PickCount - 1; ++j)
                m_grid->setCellText(s, j, TwoDigits(m_state.PickSets[size_t(j)][size_t(s)]));
            const int second = SecondPickCount(m_state);
            if (second > 0)
                m_grid->setCellText(s, m_state.PickCount, QStringLiteral("+"));
            for (int k = 1; k <= second; ++k) {
                // A pool from 0 shows its 0, which two-digit text would leave blank.
                const int position = m_state.PickCount - 1 + k;
                const int number = m_state.PickSets[size_t(position)][size_t(s)];
                m_grid->setCellText(s, m_state.PickCount + k, RightJustify(QString::number(number), 2));
            }
        }
        m_shuffling = false;
    }
    m_picture7->write(QString());
    m_quickHelp.close();
}

void Lottery::runBallShow()
{
    for (const ShowStep step : BallShowSteps()) {
        switch (step) {
        case ShowStep::RestColours:
            StartColor();
            break;
        case ShowStep::Shuffling:
            m_picture7->write(ShufflingCaption);
            break;
        case ShowStep::Picking:
            m_picture7->write(PickingCaption);
            break;
        case ShowStep::Pause:
            m_services.pause();
            break;
        case ShowStep::Rotate:
            m_ballColours = Rotated(m_ballColours);
            for (int i = 0; i < BallCount; ++i)
                m_balls[size_t(i)]->drawFrame(PaletteColour(m_ballColours[size_t(i)]));
            ++m_secondTurns;
            for (size_t i = 0; i < m_secondBalls.size(); ++i)
                m_secondBalls[i]->drawFrame(PaletteColour(SecondBallColour(m_secondTurns + int(i))));
            break;
        }
    }
}

void Lottery::clearAll()
{
    if (m_shuffling)
        return;
    ClearPickGrid();
    ClearPickSets(m_state);
}

void Lottery::toggleHelp()
{
    if (m_shuffling)
        return;
    m_quickHelp.press(IsShapedDatabase(m_state) ? ShapedPickHelpText() : PickHelpText());
}

void Lottery::toPrinter()
{
    if (m_shuffling)
        return;
    if (m_state.PickSets.size() < 2 || m_state.PickSets[1][1] == 0) {
        SayHelp(m_services, QStringLiteral("No numbers to print. Click Calculate"));
        return;
    }
    if (!ConfirmPrintout(m_services))
        return;
    std::unique_ptr<TextPrinter> printer = m_services.openPrinter(QStringLiteral("Pick-a-Winner"));
    PrintPickSets(m_state, m_pickFrom, *printer, m_services);
}
