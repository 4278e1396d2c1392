// SPDX-License-Identifier: GPL-3.0-or-later
#include "invtrack.h"

#include "amounts.h"
#include "ininvnum.h"
#include "invfile.h"
#include "sheet.h"
#include "statement.h"

#include "core/helpmessage.h"
#include "core/programstate.h"
#include "core/textforms.h"
#include "platform/fonts.h"
#include "platform/grid.h"
#include "platform/helppane.h"
#include "platform/services.h"
#include "platform/twips.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>

namespace {

// The quick help can be read and scrolled but not typed into.
QPushButton* AddButton(QWidget* parent, const char* name, const QString& caption, QRect place)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(place);
    return button;
}

// Changes one role in a copy of the widget's palette and sets it back. A child widget does not
// paint its own background by default, so the fill is switched on as well.
void Paint(QWidget* widget, QPalette::ColorRole role, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

}  // namespace

LInvTrack::LInvTrack(ProgramState& state, Services& services, QWidget* parent)
    : QWidget(parent), m_state(state), m_services(services)
{
    setObjectName(QStringLiteral("LInvTrack"));
    setWindowTitle(QStringLiteral("Investment Tracker"));
    setFixedSize(Px(9480), Px(6360));
    setFont(UiFont(9.75));
    Paint(this, QPalette::Window, Colours::Grey);

    auto* strip = new QLabel(this);
    strip->setObjectName(QStringLiteral("Label1"));
    strip->setGeometry(TwipsRect(0, 5940, 9480, 420));
    strip->setFrameStyle(QFrame::Box | QFrame::Plain);

    m_grid = new Grid(1, 0, this);
    m_grid->setObjectName(QStringLiteral("IGrid"));
    m_grid->setAccessibleName(QStringLiteral("Investments"));
    m_grid->setGeometry(TwipsRect(1890, 30, 5910, 5550));
    m_grid->setFont(UiFont(8.25));
    m_grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // "Description" hangs below the line: the heading row is two pixels taller than
    // the rows so that its descender is not cut off.
    m_grid->horizontalHeader()->setFixedHeight(Grid::RowHeight + 2);

    // Its bottom edge, 5580 + 330 = 5910, stays above the strip that starts at 5940.
    m_insert = AddButton(this, "InsertAss", QStringLiteral("&Insert blank line"), TwipsRect(1890, 5580, 5685, 330));
    m_insert->setFont(UiFont(8.25));

    m_change = new QLabel(QStringLiteral("Changes made, Calculate"), this);
    m_change->setObjectName(QStringLiteral("IChange"));
    m_change->setGeometry(TwipsRect(7920, 5370, 1500, 465));
    m_change->setFont(UiFont(8.25));
    m_change->setFrameStyle(QFrame::Box | QFrame::Plain);
    m_change->setAlignment(Qt::AlignCenter);
    m_change->setWordWrap(true);
    Paint(m_change, QPalette::Window, Colours::Cyan);
    // Stays hidden until showEdit reports a changed cell; calcClicked hides it again.
    m_change->hide();

    // Reaches from 1050 to 1050 + 4890 = 5940, the top of the button strip, so the open help
    // covers most of the sheet but leaves the lower buttons in reach. It is created after the grid
    // and the notice and therefore stacks above them.
    m_textBox = new HelpPane(this, "ITextBox", TwipsRect(0, 1050, 9480, 4890), Qt::ScrollBarAsNeeded, &m_services);
    m_textBox->setFont(UiFont(8.25));

    m_exit = AddButton(this, "IExit", QStringLiteral("E&xit to Menu"), TwipsRect(180, 6000, 1455, 325));
    m_printer = AddButton(this, "IPrinter", QStringLiteral("To &Printer"), TwipsRect(1890, 6000, 1230, 325));
    m_help = AddButton(this, "IHelp", QuickHelpCaption, TwipsRect(3465, 6000, 1320, 325));
    m_open = AddButton(this, "IOpenFile", QStringLiteral("&Open File"), TwipsRect(5085, 6000, 1230, 325));
    m_save = AddButton(this, "ISaveFile", QStringLiteral("&Save File"), TwipsRect(6525, 6000, 1230, 325));
    m_calc = AddButton(this, "ICalc", QStringLiteral("&Calculate"), TwipsRect(8010, 6000, 1230, 325));

    connect(m_grid, &Grid::cellChosen, this, &LInvTrack::cellChosen);
    connect(m_grid, &Grid::gotFocus, this, &LInvTrack::gridGotFocus);
    connect(m_grid, &Grid::keyDown, this, &LInvTrack::gridKeyDown);
    // A handler and not a signal, because gridKeyPress changes the code through the reference.
    m_grid->setKeyPressHandler([this](int& code) { gridKeyPress(code); });
    connect(m_calc, &QPushButton::clicked, this, &LInvTrack::calcClicked);
    connect(m_insert, &QPushButton::clicked, this, &LInvTrack::insertClicked);
    m_quickHelp.attach(m_help, m_textBox);
    connect(m_help, &QPushButton::clicked, this, &LInvTrack::helpClicked);
    connect(m_open, &QPushButton::clicked, this, &LInvTrack::openClicked);
    connect(m_save, &QPushButton::clicked, this, &LInvTrack::saveClicked);
    connect(m_printer, &QPushButton::clicked, this, &LInvTrack::printClicked);
    connect(m_exit, &QPushButton::clicked, this, &LInvTrack::exitClicked);

    // Every opening starts afresh; only InvFileName is kept from an earlier visit.
    m_state.InvSheet = NewInvSheet();
    m_state.InvChanged = 0;
    m_state.InvTotal = 0;
    // The columns must exist before CalculateSheet, which writes into both of them through
    // ShowSheet.
    SetupSheetGrid();
    CalculateSheet();
}

// The window may outlive this screen or die before it. The QPointer turns null in the second case,
// so the filter is removed only from a living window.
LInvTrack::~LInvTrack()
{
    if (m_watchedWindow)
        m_watchedWindow->removeEventFilter(this);
}

void LInvTrack::SetupSheetGrid()
{
    m_grid->setCols(2);
    // Two rows are enough to set up the columns; ShowSheet gives the grid its full height.
    m_grid->setRows(2);
    m_grid->setRow(0);
    m_grid->setColWidth(0, Grid::DefaultColWidth + 3490);
    m_grid->setColWidth(1, Grid::DefaultColWidth + 1000);
}

void LInvTrack::CalculateSheet()
{
    // The leading :: picks the free function that works on the state, not this method. It also
    // closes up the sheet's rows, so the grid must be rewritten afterwards. The sheet is shown
    // even when a figure is out of range, and only then comes the message.
    const bool counted = ::CalculateSheet(m_state);
    ShowSheet();
    if (!counted)
        SayHelp(m_services, AmountLimitText());
}

void LInvTrack::ShowSheet()
{
    BusyPointer busy(m_services);
    m_grid->setRows(SheetLimits::GridRows);
    // Blanks every data row first, since a longer sheet shown earlier would leave its last rows
    // and its Total behind.
    for (int r = 1; r < SheetLimits::GridRows; ++r) {
        m_grid->setCellText(r, 0, QString());
        m_grid->setCellText(r, 1, QString());
    }
    m_grid->setColAlignment(1, GridAlign::Right);
    m_grid->setCellText(0, 0, QStringLiteral("Description"));
    m_grid->setCellText(0, 1, QString(14, u' ') + QStringLiteral("Amount"));
    // InvRowCount is a double that a file can set, so it is bounded before it serves as a row
    // index.
    const int rows = qBound(0, int(m_state.InvRowCount), SheetLimits::Rows);
    for (int i = 1; i <= rows; ++i) {
        m_grid->setCellText(i, 0, CellText(m_state.InvSheet(0, i)));
        m_grid->setCellText(i, 1, AmountText(m_state.InvSheet(1, i)));
    }
    // Leaves two empty rows above the Total: with 5 counted rows it stands in row 8. GridRows must
    // therefore be greater than SheetLimits::Rows + 3.
    m_grid->setCellText(rows + 3, 0, QStringLiteral("Total"));
    m_grid->setCellText(rows + 3, 1, TotalWithSymbol(m_state.CurrencySymbol, m_state.InvTotal, true));
}

void LInvTrack::cellChosen()
{
    // The current cell can move without being selected; such a move does not count as a choice.
    if (m_grid->isCurrentCellSelected())
        m_cursor.choose(m_grid->row(), m_grid->col());
}

void LInvTrack::gridGotFocus()
{
    // Puts the grid back on the chosen cell when the keyboard returns, so that typing goes on
    // where it stopped.
    if (m_cursor.ActiveRow) {
        m_grid->setRow(*m_cursor.ActiveRow);
        m_grid->setCol(m_cursor.ActiveCol);
        return;
    }
    chooseIfNone();
}

void LInvTrack::chooseIfNone()
{
    if (m_cursor.ActiveRow)
        return;
    // Row 0 holds the headings and cannot be chosen. Both values are worked out before setRow,
    // because the column also depends on the old row: from row 0, column 1 the choice becomes row
    // 1, column 0.
    const int row = m_grid->row() >= 1 ? m_grid->row() : 1;
    const int col = m_grid->row() >= 1 ? m_grid->col() : 0;
    m_grid->setRow(row);
    m_grid->setCol(col);
    m_cursor.choose(row, col);
}

void LInvTrack::gridKeyDown(int key)
{
    if (key != Qt::Key_Delete)
        return;
    chooseIfNone();
    showEdit(ClearSheetCell(m_state, m_cursor));
}

void LInvTrack::gridKeyPress(int& code)
{
    const int typed = code;
    // The grid itself does nothing with typed characters.
    code = 0;
    chooseIfNone();
    const int row = *m_cursor.ActiveRow;
    const SheetEdit edit = SheetKeyPress(m_state, m_services, m_cursor, typed,
                                         m_grid->cellText(row, m_cursor.ActiveCol));
    if (edit.kind == SheetEdit::MoveDown)
        m_grid->moveCurrentCell(1, 0);
    else
        showEdit(edit);
}

// Shows the outcome of an edit in the chosen cell and turns on the notice; other kinds of edit
// change nothing here. Sub totals and the Total keep their old figures until the next calculation.
void LInvTrack::showEdit(const SheetEdit& edit)
{
    if (edit.kind != SheetEdit::CellShows || !m_cursor.ActiveRow)
        return;
    m_grid->setRow(*m_cursor.ActiveRow);
    m_grid->setCol(m_cursor.ActiveCol);
    m_grid->setText(edit.text);
    m_change->show();
}

void LInvTrack::calcClicked()
{
    m_quickHelp.close();
    CalculateSheet();
    // Calculate marks the sheet as changed even if nothing was typed. The flag is set here and not
    // in CalculateSheet, which also runs after opening a file and must not mark that sheet as
    // changed.
    m_state.InvChanged = 1;
    m_change->hide();
}

void LInvTrack::insertClicked()
{
    // The dialog reads this row for its question and sets it back to 0; 0 stands for no chosen
    // cell.
    m_state.InvInsertRow = m_cursor.ActiveRow.value_or(0);
    {
        // The inner block destroys the dialog before the window is activated again. The result of
        // exec() is not needed, since RowNoInput carries the answer.
        InInvNum dialog(m_state, m_services, InInvNum::Purpose::InsertBlankRow, window());
        dialog.exec();
    }
    // Not every desktop hands the keyboard back to the screen when a dialog closes.
    window()->activateWindow();
    const int row = WholeValue(m_state.RowNoInput);
    if (InsertBlankRow(m_state, row))
        CalculateSheet();
}

void LInvTrack::helpClicked()
{
    if (m_quickHelp.press(InvQuickHelpText()))
        m_textBox->setFocus();
}

void LInvTrack::openClicked()
{
    // The file dialog stands over the bare backdrop.
    hide();
    const OpenOutcome outcome = OpenInvFile(m_state, m_services);
    if (outcome != OpenOutcome::StayForSave)
        CalculateSheet();
    // A sheet just read is shown from its first row.
    if (outcome == OpenOutcome::Opened || outcome == OpenOutcome::Failed)
        m_grid->scrollToTop();
    showAgain();
}

void LInvTrack::openPath(const QString& path)
{
    // Unlike openClicked, this neither hides the screen nor scrolls the grid.
    if (OpenInvFileAt(path, m_state, m_services) != OpenOutcome::StayForSave)
        CalculateSheet();
}

void LInvTrack::showTakenBack()
{
    CalculateSheet();
}

void LInvTrack::saveClicked()
{
    // Rows typed since the last calculation are what the exit's question asks about:
    // the save counts them as Calculate would, rather than say there is nothing to save.
    if (m_change->isVisible())
        calcClicked();
    hide();
    SaveInvFile(m_state, m_services);
    showAgain();
}

void LInvTrack::showAgain()
{
    show();
    raise();
}

void LInvTrack::printClicked()
{
    PrintStatement(m_state, m_services);
}

void LInvTrack::exitClicked()
{
    if (leave())
        emit ExitRequested();
}

// A changed sheet without descriptions is left without a question and keeps InvFileName. Otherwise
// the user may be asked; going back returns false with the state untouched, and going on empties
// the sheet and forgets the file name.
bool LInvTrack::leave()
{
    if (m_state.InvChanged == 1 && !SheetHoldsDescription(m_state)) {
        // Nothing that could be saved: leave, proposing the same name next time.
        m_state.InvChanged = 0;
        return true;
    }
    if (AskToKeepUnsavedSheet(m_state, m_services))
        return false;
    // Answering No to the question leaves InvChanged at 1, so it has to be cleared here.
    m_state.InvChanged = 0;
    m_state.InvFileName.clear();
    m_state.InvSheet = NewInvSheet();
    m_state.InvRowCount = 0;
    m_state.InvTotal = 0;
    return true;
}

void LInvTrack::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The menu button that opened the screen keeps the keyboard unless the sheet takes
    // it once the screen is in the program's window.
    if (!m_focusGiven) {
        m_focusGiven = true;
        m_grid->setFocus(Qt::OtherFocusReason);
    }
    // The screen is placed into the program's window only after it is built.
    QWidget* top = window();
    // window() returns this widget itself while it has no parent window, and then there is nothing
    // to watch. When the top window changes, the filter moves along, so only one window is watched
    // at a time.
    if (top != this && top != m_watchedWindow) {
        if (m_watchedWindow)
            m_watchedWindow->removeEventFilter(this);
        m_watchedWindow = top;
        top->installEventFilter(this);
    }
}

bool LInvTrack::eventFilter(QObject* watched, QEvent* event)
{
    // The question stands last in the condition, so it appears only for a close of the watched
    // window while this screen is visible. Ignoring the event refuses the close, and returning
    // true keeps it from the window's own handler.
    if (watched == m_watchedWindow && event->type() == QEvent::Close && isVisible()
        && AskToKeepUnsavedSheet(m_state, m_services)) {
        event->ignore();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
