// SPDX-License-Identifier: GPL-3.0-or-later
#include "importdraws.h"

#include "core/drawfile.h"
#include "core/programstate.h"
#include "historypreview.h"
#include "lotteries/lotterychoice.h"
#include "platform/afterpaint.h"
#include "platform/buttons.h"
#include "platform/dialogshape.h"
#include "platform/helppane.h"
#include "platform/labels.h"
#include "platform/services.h"
#include "platform/twips.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QTableWidget>

#include <algorithm>
#include <iterator>

namespace {

constexpr int PreviewLines = 20;
// As many columns as the column boxes can name, and a long line's start.
constexpr int PreviewColumns = 64;
// A text field wider than this is cut; a number never is.
constexpr int WidestColumn = 240;
constexpr int SkippedShown = 5;
// Lines read before the window shows; more are counted once the first lines are painted.
constexpr qsizetype CountedAtOnce = 400;

const QString YellowBox = QStringLiteral("background: #ffff00; color: black;");
// Greyed, and still legible on the grey of a column left out.
const QColor PassedText(96, 96, 96);
const QColor LeftOutBack(216, 216, 216);

QString ImportHelpText()
{
    return QStringLiteral(
        "The grid shows the first lines of the file in columns, each with the date as it is read: the\r\n"
        "date column and the number columns the program will use are named in the heading, columns\r\n"
        "left out are grey and skipped lines are greyed.\r\n"
        "Change the separator, the header lines, the date column and order, the first number\r\n"
        "column, the numbers a draw has and the highest number until the draws are found.\r\n"
        "Import replaces the database in memory; Add to Database adds the draws it does not\r\n"
        "hold yet. Cancel leaves memory as it was.\r\n");
}

template <typename Box>
Box* Placed(Box* box, const char* name, const QRect& place)
{
    return PlacedBox(box, name, place, YellowBox);
}

QSpinBox* NumberBox(QWidget* parent, const char* name, const QRect& place, int low, int high)
{
    auto* box = Placed(new QSpinBox(parent), name, place);
    box->setRange(low, high);
    return box;
}

// A control's label, its access key going to the control, and its name for screen readers.
void Label(QWidget* control, const char* name, const QRect& place, const QString& text)
{
    QLabel* label = BoxedLabel(control->parentWidget(), name, place, text);
    label->setBuddy(control);
    NameAfterLabel(control, label);
}

// The grid's cells are one line of plain text each: painted straight, without the text
// layout a styled item goes through, which was most of the window's paint.
class PlainCells : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Measured the same way: every column is sized to its cells on each change.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QWidget* grid = option.widget;
        const QStyle* style = grid ? grid->style() : QApplication::style();
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1;
        const QFontMetrics& metrics = option.fontMetrics;
        return {metrics.horizontalAdvance(index.data(Qt::DisplayRole).toString()) + 2 * margin, metrics.height() + 2};
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const bool selected = option.state & QStyle::State_Selected;
        const QVariant back = index.data(Qt::BackgroundRole);
        if (selected)
            painter->fillRect(option.rect, option.palette.highlight());
        else if (back.canConvert<QBrush>())
            painter->fillRect(option.rect, back.value<QBrush>());
        const QVariant fore = index.data(Qt::ForegroundRole);
        painter->setPen(selected                        ? option.palette.highlightedText().color()
                            : fore.canConvert<QBrush>() ? fore.value<QBrush>().color()
                                                        : option.palette.text().color());
        const QWidget* grid = option.widget;
        const QStyle* style = grid ? grid->style() : QApplication::style();
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1;
        const QRect room = option.rect.adjusted(margin, 0, -margin, 0);
        QString text = index.data(Qt::DisplayRole).toString();
        const QFontMetrics& metrics = option.fontMetrics;
        if (metrics.horizontalAdvance(text) > room.width())
            text = metrics.elidedText(text, Qt::ElideRight, room.width());
        painter->setFont(option.font);
        painter->drawText(QPoint(room.left(), room.top() + (room.height() - metrics.height()) / 2 + metrics.ascent()),
                          text);
        if (option.state & QStyle::State_HasFocus) {
            QStyleOptionFocusRect focus;
            focus.QStyleOption::operator=(option);
            focus.backgroundColor = option.palette.color(selected ? QPalette::Highlight : QPalette::Base);
            style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, grid);
        }
    }
};

bool LeftOut(const HistoryLayout& layout, int column)
{
    return std::any_of(layout.leftOut.begin(), layout.leftOut.end(),
                       [column](const HistoryLeftOut& left) { return left.column == column; });
}

bool Kept(const HistoryLayout& layout, int column)
{
    return layout.second.columns.contains(column);
}

// The game as the window names it: "Powerball: 5 of 1–69 + 1 of 1–26"; without a game of
// the list, the shape alone.
QString GameText(const HistoryLayout& layout, const std::optional<LotteryEntry>& game)
{
    LotteryEntry shown;
    shown.shape = game ? game->shape : HistoryShape(layout);
    QString line = LotteryEntryLine(shown);  // ": 5 of 1–69 + 1 of 1–26"
    return QLatin1Char(' ') + (game && !game->name.isEmpty() ? game->name : QStringLiteral("Shape")) + line;
}

// The heading of file column `column`: its number, then what the layout reads in it.
QString ColumnHeading(const HistoryLayout& layout, int column)
{
    QString heading = QString::number(column + 1);
    if (layout.dateColumn >= 0 && column >= layout.dateColumn
        && column < layout.dateColumn + std::max(1, layout.dateFields))
        return heading + QStringLiteral(" Date");
    if (Kept(layout, column))
        return heading + QStringLiteral(" B") + QString::number(layout.second.columns.indexOf(column) + 1);
    if (LeftOut(layout, column))
        return heading + QStringLiteral(" Left out");
    const int k = column - layout.firstNumberColumn;
    if (layout.firstNumberColumn >= 0 && k >= 0 && k < (layout.numbersInOneField ? 1 : layout.picks))
        heading += layout.numbersInOneField
            ? (layout.second.inField > 0 ? QStringLiteral(" Numbers + B") : QStringLiteral(" Numbers"))
            : QStringLiteral(" N") + QString::number(k + 1);
    return heading;
}

}  // namespace

ImportDraws::ImportDraws(ProgramState& state, Services& services, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_state(state), m_services(services)
{
    build();
}

ImportDraws::ImportDraws(ProgramState& state, Services& services, const QString& historyName, HistoryText text,
                         QWidget* parent)
    : ImportDraws(state, services, parent)
{
    open(historyName, std::move(text));
}

ImportDraws::ImportDraws(ProgramState& state, Services& services, const QString& historyName, HistoryText text,
                         const HistoryLayout& found, QWidget* parent)
    : ImportDraws(state, services, parent)
{
    open(historyName, std::move(text), found);
}

ImportDraws& ImportDraws::reused(ProgramState& state, Services& services, QWidget* parent)
{
    // One window at a time: a program's windows come and go only in the tests.
    static QPointer<ImportDraws> kept;
    if (!kept || &kept->m_state != &state || &kept->m_services != &services || kept->parentWidget() != parent) {
        delete kept;
        kept = new ImportDraws(state, services, parent);
    }
    return *kept;
}

void ImportDraws::prepare(ProgramState& state, Services& services, QWidget* parent)
{
    reused(state, services, parent);
}

void ImportDraws::open(const QString& historyName, HistoryText text)
{
    start(historyName, std::move(text), std::nullopt);
}

void ImportDraws::open(const QString& historyName, HistoryText text, const HistoryLayout& found)
{
    start(historyName, std::move(text), found);
}

void ImportDraws::forget()
{
    delete m_countWhenPainted;
    m_text = HistoryText();
    m_reading = HistoryReading();
    m_counted = false;
    m_preview->clear();
    m_preview->setRowCount(0);
    m_preview->setColumnCount(0);
}

void ImportDraws::build()
{
    setObjectName(QStringLiteral("ImportDraws"));
    setWindowTitle(ImportTitle);
    // Room for twenty lines whole, and still within a screen of 1024 by 768.
    ShapeBlueDialog(*this, TwipsRect(1800, 600, 11400, 9240));

    m_preview = new QTableWidget(this);
    m_preview->setObjectName(QStringLiteral("Preview"));
    m_preview->setAccessibleName(QStringLiteral("First lines of the file"));
    m_preview->setGeometry(TwipsRect(120, 120, 11160, 4800));
    m_preview->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_preview->setTabKeyNavigation(false);  // Tab leaves the grid, as between any other controls
    m_preview->setWordWrap(false);
    m_preview->verticalHeader()->setDefaultSectionSize(18);
    m_preview->horizontalHeader()->setMinimumSectionSize(24);
    m_preview->setItemDelegate(new PlainCells(m_preview));

    m_separator = Placed(new QComboBox(this), "Separator", TwipsRect(1440, 5040, 1200, 300));
    m_separator->addItems(
        {QStringLiteral("Comma"), QStringLiteral("Semicolon"), QStringLiteral("Tab"), QStringLiteral("Blanks")});
    Label(m_separator, "SeparatorLabel", TwipsRect(120, 5040, 1260, 300), QStringLiteral(" &Separator"));
    m_headerLines = NumberBox(this, "HeaderLines", TwipsRect(4320, 5040, 720, 300), 0, 99999);
    Label(m_headerLines, "HeaderLabel", TwipsRect(2760, 5040, 1500, 300), QStringLiteral(" Header &lines"));
    m_dateColumn = NumberBox(this, "DateColumn", TwipsRect(6720, 5040, 720, 300), 0, PreviewColumns);
    Label(m_dateColumn, "DateColumnLabel", TwipsRect(5160, 5040, 1500, 300), QStringLiteral(" &Date column"));
    m_dateOrder = Placed(new QComboBox(this), "DateOrder", TwipsRect(8880, 5040, 1920, 300));
    m_dateOrder->addItems(
        {QStringLiteral("Day-month-year"), QStringLiteral("Month-day-year"), QStringLiteral("Year-month-day")});
    Label(m_dateOrder, "DateOrderLabel", TwipsRect(7560, 5040, 1260, 300), QStringLiteral(" Date o&rder"));

    m_firstNumber = NumberBox(this, "FirstNumber", TwipsRect(2340, 5460, 720, 300), 0, PreviewColumns);
    Label(m_firstNumber, "FirstNumberLabel", TwipsRect(120, 5460, 2160, 300), QStringLiteral(" &First number column"));
    // A plain box beside its label: black on white, as on any backdrop.
    m_oneField = new QCheckBox(this);
    m_oneField->setObjectName(QStringLiteral("OneField"));
    m_oneField->setGeometry(TwipsRect(5160, 5460, 300, 300));
    Label(m_oneField, "OneFieldLabel", TwipsRect(3180, 5460, 1920, 300), QStringLiteral(" All in &one column"));
    // As many as a line can hold, so that the box shows the count the message names.
    m_picks = NumberBox(this, "Picks", TwipsRect(7200, 5460, 720, 300), 1, 999);
    Label(m_picks, "PicksLabel", TwipsRect(5580, 5460, 1560, 300), QStringLiteral(" &Numbers a draw"));
    m_highest = NumberBox(this, "Highest", TwipsRect(9300, 5460, 720, 300), 1, HistoryLimits::MaxHighest);
    Label(m_highest, "HighestLabel", TwipsRect(8040, 5460, 1200, 300), QStringLiteral(" Hi&ghest"));

    m_title = Placed(new QLineEdit(this), "Title", TwipsRect(1440, 5880, 4800, 300));
    m_title->setMaxLength(Limits::TitleLength);
    Label(m_title, "TitleLabel", TwipsRect(120, 5880, 1260, 300), QStringLiteral(" &Title"));
    // The game, beside the title where the row was free: a wrong guess is chosen again.
    m_lottery = ScreenButton(this, "ILottery", QStringLiteral("Lotter&y..."), TwipsRect(6360, 5880, 1200, 300));
    m_lottery->setAccessibleName(QStringLiteral("Choose the lottery"));
    m_game = BoxedLabel(this, "Game", TwipsRect(7620, 5880, 3660, 300), QString());
    m_game->setAccessibleName(QStringLiteral("Lottery"));

    m_count = BoxedLabel(this, "Count", TwipsRect(120, 6300, 11160, 300), QString());
    m_leftOut = BoxedLabel(this, "LeftOut", TwipsRect(120, 6660, 11160, 300), QString());
    m_skipped = BoxedLabel(this, "Skipped", TwipsRect(120, 7020, 11160, 1500), QString(), Colours::Cyan, FromTop);
    m_skipped->setWordWrap(true);

    m_textBox = new HelpPane(this, "ITextBox", TwipsRect(0, 6240, 11400, 2340), Qt::ScrollBarAlwaysOn);

    BoxedLabel(this, "ButtonBar", TwipsRect(0, 8640, 11400, 600), QString(), Colours::Grey);
    m_import = ScreenButton(this, "IImport", QStringLiteral("&Import"), TwipsRect(180, 8760, 1500, 330));
    m_add = ScreenButton(this, "IAdd", QStringLiteral("&Add to Database"), TwipsRect(1800, 8760, 2100, 330));
    m_help = ScreenButton(this, "IHelp", QuickHelpCaption, TwipsRect(4020, 8760, 1500, 330));
    m_cancel = ScreenButton(this, "ICancel", QStringLiteral("&Cancel"), TwipsRect(5640, 8760, 1245, 330));

    // The boxes first, then what they make of the lines, then the buttons.
    QWidget* const order[] = {m_separator, m_headerLines, m_dateColumn, m_dateOrder, m_firstNumber, m_oneField,
                              m_picks,     m_highest,     m_title,      m_lottery,   m_preview,     m_textBox,
                              m_import,    m_add,         m_help,       m_cancel};
    for (size_t k = 1; k < std::size(order); ++k)
        setTabOrder(order[k - 1], order[k]);

    for (QComboBox* box : {m_separator, m_dateOrder})
        connect(box, &QComboBox::activated, this, [this] { takeLayout(); });
    for (QSpinBox* box : {m_headerLines, m_dateColumn, m_firstNumber, m_picks, m_highest})
        connect(box, &QSpinBox::valueChanged, this, [this] { takeLayout(); });
    connect(m_oneField, &QCheckBox::toggled, this, [this] { takeLayout(); });
    connect(m_title, &QLineEdit::textEdited, this, [this](const QString& title) { m_layout.title = title; });
    connect(m_import, &QPushButton::clicked, this, &ImportDraws::importClicked);
    connect(m_add, &QPushButton::clicked, this, &ImportDraws::addClicked);
    connect(m_lottery, &QPushButton::clicked, this, &ImportDraws::lotteryClicked);
    m_quickHelp.attach(m_help, m_textBox);
    connect(m_help, &QPushButton::clicked, this, &ImportDraws::helpClicked);
    connect(m_cancel, &QPushButton::clicked, this, &ImportDraws::reject);
    OpenHelpOnF1(this, m_services, QStringLiteral("import"));
}

void ImportDraws::start(const QString& historyName, HistoryText text, std::optional<HistoryLayout> found)
{
    delete m_countWhenPainted;
    m_name = historyName;
    m_text = std::move(text);
    m_reading = HistoryReading();
    m_counted = false;
    m_countShown = false;
    m_unsaved = UnsavedQuestion::Ask;
    setResult(0);
    m_quickHelp.close();
    m_add->setEnabled(m_state.RecordCount > 0);

    m_layout = found ? *found : DetectHistoryLayout(m_text, m_name);
    m_found = m_layout;
    askDateOrder();
    showLayout();
    // What the boxes hold is what is read, also where a box could not show a value.
    takeLayout();
    m_preview->scrollToTop();
    m_preview->horizontalScrollBar()->setValue(0);

    (m_state.RecordCount > 0 ? m_add : m_import)->setFocus(Qt::OtherFocusReason);
}

const HistoryReading& ImportDraws::reading()
{
    count();
    return m_reading;
}

// Day first and month first read every date: the file cannot tell, so the user does.
void ImportDraws::askDateOrder()
{
    if (m_layout.dateOrderSure || m_layout.dateOrder == HistoryDateOrder::YearMonthDay)
        return;
    const std::optional<QString> question = DateOrderQuestion(m_text, m_layout);
    if (!question)
        return;
    m_layout.dateOrder = m_services.messageBox(*question, ImportTitle, MsgStyle::YesNo) == MsgAnswer::Yes
        ? HistoryDateOrder::MonthDayYear
        : HistoryDateOrder::DayMonthYear;
    m_layout.dateOrderSure = true;
}

void ImportDraws::showLayout()
{
    const QSignalBlocker blocks[] = {QSignalBlocker(m_separator),   QSignalBlocker(m_headerLines),
                                     QSignalBlocker(m_dateColumn),  QSignalBlocker(m_dateOrder),
                                     QSignalBlocker(m_firstNumber), QSignalBlocker(m_oneField),
                                     QSignalBlocker(m_picks),       QSignalBlocker(m_highest)};
    m_separator->setCurrentIndex(int(m_layout.separator));
    m_headerLines->setValue(m_layout.headerLines);
    m_dateColumn->setValue(m_layout.dateColumn + 1);
    m_dateOrder->setCurrentIndex(int(m_layout.dateOrder));
    m_firstNumber->setValue(m_layout.firstNumberColumn + 1);
    m_oneField->setChecked(m_layout.numbersInOneField);
    m_picks->setValue(m_layout.picks);
    m_highest->setValue(m_layout.highest);
    m_title->setText(m_layout.title);
}

void ImportDraws::takeLayout()
{
    const HistoryLayout before = m_layout;
    m_layout.separator = HistorySeparator(m_separator->currentIndex());
    m_layout.headerLines = m_headerLines->value();
    m_layout.dateColumn = m_dateColumn->value() - 1;
    m_layout.dateOrder = HistoryDateOrder(m_dateOrder->currentIndex());
    m_layout.firstNumberColumn = m_firstNumber->value() - 1;
    m_layout.numbersInOneField = m_oneField->isChecked();
    m_layout.picks = m_picks->value();
    m_layout.highest = m_highest->value();
    if (m_layout.separator != before.separator) {
        // Other fields, other columns: what was found for the first separator holds
        // again only when it is chosen again.
        const bool found = m_layout.separator == m_found.separator;
        m_layout.dateFields = found ? m_found.dateFields : 1;
        m_layout.leftOut = found ? m_found.leftOut : QList<HistoryLeftOut>();
        m_layout.second = found ? m_found.second : HistorySecond{};
        m_layout.lottery = found ? m_found.lottery : HistoryLotteryChoice{};
    } else if (m_layout.firstNumberColumn != before.firstNumberColumn || m_layout.picks != before.picks
               || m_layout.numbersInOneField != before.numbersInOneField) {
        // Numbers chosen by hand are read, also from a column left out before.
        const int first = m_layout.firstNumberColumn;
        const int last = first + (m_layout.numbersInOneField ? 1 : m_layout.picks);
        m_layout.leftOut.removeIf([&](const HistoryLeftOut& out) { return out.column >= first && out.column < last; });
        m_layout.second.columns.removeIf([&](int column) { return column >= first && column < last; });
        if (!m_layout.numbersInOneField)
            m_layout.second.inField = 0;
    }
    // A game chosen holds only while its counts do.
    if (m_layout.picks != before.picks || m_layout.highest != before.highest)
        m_layout.lottery = HistoryLotteryChoice{};
    if (m_layout.second.pool == SecondPool::SameDrum)
        m_layout.second.highest = m_layout.highest;
    reread();
}

void ImportDraws::reread()
{
    delete m_countWhenPainted;
    m_counted = false;
    m_reading = HistoryReading();

    const QList<HistoryPreviewLine> rows = PreviewHistory(m_text, m_layout, PreviewLines, PreviewColumns);
    int columns = 0;
    for (const HistoryPreviewLine& row : rows)
        columns = std::max(columns, int(row.fields.size()));
    // The columns whose texts changed: only those are measured again.
    QList<bool> resized(columns + 1, m_preview->columnCount() != columns + 1);
    if (m_preview->rowCount() != int(rows.size()))
        resized.fill(true);
    // Only what changed is set, so that a changed box repaints only the cells it changed.
    if (m_preview->rowCount() != int(rows.size()))
        m_preview->setRowCount(int(rows.size()));
    // The date each line is read with, then the file's own columns.
    if (m_preview->columnCount() != columns + 1)
        m_preview->setColumnCount(columns + 1);
    auto setHeading = [&](Qt::Orientation side, int section, const QString& text) {
        const bool across = side == Qt::Horizontal;
        if (QTableWidgetItem* item = across ? m_preview->horizontalHeaderItem(section)
                                            : m_preview->verticalHeaderItem(section)) {
            if (item->text() != text) {
                item->setText(text);
                if (across)
                    resized[section] = true;
            }
        } else if (across) {
            m_preview->setHorizontalHeaderItem(section, new QTableWidgetItem(text));
            resized[section] = true;
        } else {
            m_preview->setVerticalHeaderItem(section, new QTableWidgetItem(text));
        }
    };
    setHeading(Qt::Horizontal, 0, QStringLiteral("Date read"));
    for (int column = 0; column < columns; ++column)
        setHeading(Qt::Horizontal, column + 1, ColumnHeading(m_layout, column));
    for (int i = 0; i < int(rows.size()); ++i) {
        const HistoryPreviewLine& row = rows[i];
        setHeading(Qt::Vertical, i, QString::number(i + 1) + (row.passed ? QStringLiteral(" skip") : QString()));
        QStringList cells{row.date ? ShownDate(*row.date) : QStringLiteral("\u2014")};
        cells.append(row.fields);
        for (int column = 0; column <= columns; ++column) {
            QTableWidgetItem* item = m_preview->item(i, column);
            if (column >= cells.size()) {
                if (item) {
                    delete m_preview->takeItem(i, column);
                    resized[column] = true;
                }
                continue;
            }
            const QVariant fore = row.passed ? QVariant(QBrush(PassedText)) : QVariant();
            const QVariant back = column > 0 && LeftOut(m_layout, column - 1) && !Kept(m_layout, column - 1)
                ? QVariant(QBrush(LeftOutBack))
                : QVariant();
            if (!item) {
                item = new QTableWidgetItem(cells[column]);
                item->setData(Qt::ForegroundRole, fore);
                item->setData(Qt::BackgroundRole, back);
                m_preview->setItem(i, column, item);
                resized[column] = true;
                continue;
            }
            if (item->text() != cells[column]) {
                item->setText(cells[column]);
                resized[column] = true;
            }
            if (item->data(Qt::ForegroundRole) != fore)
                item->setData(Qt::ForegroundRole, fore);
            if (item->data(Qt::BackgroundRole) != back)
                item->setData(Qt::BackgroundRole, back);
        }
    }
    // Every number whole: each column as wide as its widest text.
    for (int column = 0; column <= columns; ++column) {
        if (!resized[column])
            continue;
        m_preview->resizeColumnToContents(column);
        m_preview->setColumnWidth(column, std::min(m_preview->columnWidth(column), WidestColumn));
    }

    // The game's row only for a history with more than the classic draw: a plain one
    // shows the window as it always was.
    const bool pools = !m_layout.leftOut.isEmpty() || IsShapedHistory(m_layout) || m_layout.lottery.chosen;
    m_lottery->setVisible(pools);
    m_game->setVisible(pools);
    const QString leftOut = LeftOutSummary(m_layout);
    m_leftOut->setText(QLatin1Char(' ') + leftOut);
    m_leftOut->setVisible(!leftOut.isEmpty());
    showLottery();
    // Without a line for the columns left out, the skipped lines take its room.
    m_skipped->setGeometry(leftOut.isEmpty() ? TwipsRect(120, 6660, 11160, 1860) : TwipsRect(120, 7020, 11160, 1500));
    // A short history is counted at once; a long one once its first lines are painted.
    if (m_text.lineCount() <= CountedAtOnce) {
        count();
    } else {
        // After a changed box the last count stays the moment it takes to count again,
        // so that the grid's repaint is all the frame holds.
        if (!m_countShown) {
            m_count->setText(QStringLiteral(" Counting the draws..."));
            m_skipped->clear();
        }
        // Counted once the grid is painted; a window never shown counts when asked.
        QWidget* const grid = m_preview->viewport();
        m_countWhenPainted = new AfterPaint(
            this, [grid](QWidget* painted) { return painted == grid; }, [this] { count(); });
    }
}

void ImportDraws::count()
{
    if (m_counted)
        return;
    // Also called from the waiter's own work: it goes once that is done.
    if (m_countWhenPainted)
        m_countWhenPainted->deleteLater();
    m_countWhenPainted = nullptr;
    m_reading = ReadHistory(m_text, m_layout);
    m_counted = true;
    m_countShown = true;
    m_count->setText(QLatin1Char(' ') + HistoryCountText(m_reading));
    QStringList said;
    const QString problem = HistoryProblemText(m_reading, m_layout);
    if (!problem.isEmpty())
        said.append(problem);
    said.append(SkippedLineTexts(m_reading, SkippedShown));
    m_skipped->setText(said.join(u'\n'));
    showLottery();
}

void ImportDraws::showLottery()
{
    const std::optional<LotteryEntry> game = HistoryLottery(m_layout, m_reading);
    m_game->setText(m_layout.picks >= 1 ? GameText(m_layout, game) : QString());
}

void ImportDraws::lotteryClicked()
{
    count();
    LotteryEntry current;
    if (const std::optional<LotteryEntry> game = HistoryLottery(m_layout, m_reading))
        current = *game;
    else
        current.shape = HistoryShape(m_layout);
    const std::optional<LotteryEntry> chosen = ChooseLottery(this, current);
    if (!chosen)
        return;
    if (chosen->free) {
        // Every count free: the boxes say them, and no second pool is read.
        m_layout.second = HistorySecond{};
        m_layout.lottery = HistoryLotteryChoice{};
    } else {
        TakeLottery(m_layout, *chosen);
    }
    showLayout();
    reread();
    m_lottery->setFocus(Qt::OtherFocusReason);
}

void ImportDraws::importClicked()
{
    count();
    // The import asks about unsaved draws itself, once it knows the draws can come in.
    const HistoryOutcome outcome = ImportHistory(m_reading, m_layout, m_name, m_state, m_services, m_unsaved);
    if (!outcome.summary.isEmpty())
        m_services.messageBox(outcome.summary, ImportTitle, outcome.done ? MsgStyle::Information : MsgStyle::OkOnly);
    if (outcome.done)
        accept();
}

void ImportDraws::addClicked()
{
    count();
    // Adding erases nothing: no question about unsaved draws. The lines are read again
    // with the database's highest number.
    const HistoryOutcome outcome = AddHistory(m_text, m_layout, m_state, m_services);
    if (!outcome.summary.isEmpty())
        m_services.messageBox(outcome.summary, ImportTitle, outcome.done ? MsgStyle::Information : MsgStyle::OkOnly);
    if (outcome.done)
        accept();
}

void ImportDraws::helpClicked()
{
    if (!m_quickHelp.isOpen()) {
        m_quickHelp.open(ImportHelpText());
        m_textBox->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (m_textBox->hasFocus())
        m_help->setFocus(Qt::OtherFocusReason);
    m_quickHelp.close();
}
