// SPDX-License-Identifier: GPL-3.0-or-later
#include "lotterychoice.h"

#include "lotterytexts.h"

#include "platform/buttons.h"
#include "platform/dialogshape.h"
#include "platform/helppane.h"
#include "platform/labels.h"
#include "platform/quickhelptoggle.h"
#include "platform/services.h"
#include "platform/twips.h"

#include <QComboBox>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>

#include <array>
#include <iterator>

namespace {

const QString ChooserTitle = QStringLiteral("Choose a Lottery");
// Yellow as every box; a field that does not count for the shape chosen is greyed.
const QString YellowBox = QStringLiteral("QSpinBox, QComboBox { background: #ffff00; color: black; }"
                                         " QSpinBox:disabled { background: #c0c0c0; color: #606060; }");

// Room for the most prizes a game of the catalogue lists.
constexpr int PrizeRows = 13;
constexpr int PrizeTop = 1380;
constexpr int PrizeRowHeight = 255;
constexpr int PaneLeft = 5520;
constexpr int PaneWidth = 3960;
constexpr int OddsLeft = 2160;  // within the prize box

// One paragraph a line, a blank line between: the pane is narrow and wraps them itself.
QString ChooserHelpText()
{
    return QStringLiteral(
        "Pick the game your draws come from. Each game is listed with its eras, oldest first: the date an era "
        "began, and its shape.\r\n\r\n"
        "On the right stand the game's country, its shape in words, and its prizes with the odds of each for one "
        "ticket.\r\n\r\n"
        "Other leaves the shape to you: the numbers a draw has and the highest of them, and a second pool, from "
        "a drum of its own or bonus balls from the same drum.\r\n\r\n"
        "OK takes the game; Cancel (or Esc) leaves everything as it was.\r\n");
}

template <typename Box>
Box* Placed(Box* box, const char* name, const QRect& place)
{
    return PlacedBox(box, name, place, YellowBox);
}

// A control's label, its access key going to the control, and its name for screen readers.
QLabel* Label(QWidget* control, const char* name, const QRect& place, const QString& text)
{
    QLabel* label = BoxedLabel(control->parentWidget(), name, place, text);
    label->setBuddy(control);
    NameAfterLabel(control, label);
    return label;
}

QLabel* PlainLabel(QWidget* parent, const QString& name, const QRect& place, Qt::Alignment alignment)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setGeometry(place);
    label->setAlignment(alignment);
    return label;
}

class LotteryChooser : public QDialog {
public:
    LotteryChooser(QWidget* parent, const LotteryEntry& current, Services* services)
        : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
          m_catalogue(LotteryCatalogue()),
          m_services(services)
    {
        setObjectName(QStringLiteral("ChooseLottery"));
        setWindowTitle(ChooserTitle);
        ShapeBlueDialog(*this, TwipsRect(1200, 900, 9600, 6720));
        addList();
        addDetails();
        addOtherFields();
        addButtons();
        chain();
        if (m_services)
            OpenHelpOnF1(this, *m_services, QStringLiteral("lottery"));
        open(current);
    }

    std::optional<LotteryEntry> chosen() const { return m_chosen; }

private:
    void addList()
    {
        m_games = new QTreeWidget(this);
        m_games->setObjectName(QStringLiteral("Games"));
        m_games->setGeometry(TwipsRect(120, 405, 5280, 5595));
        Label(m_games, "GamesLabel", TwipsRect(120, 120, 5280, 285), QStringLiteral(" &Games and their eras"));
        m_games->setColumnCount(3);
        m_games->setHeaderLabels({QStringLiteral("Game"), QStringLiteral("From"), QStringLiteral("Shape")});
        m_games->setRootIsDecorated(false);
        m_games->setUniformRowHeights(true);
        m_games->setAllColumnsShowFocus(true);
        m_games->setSelectionMode(QAbstractItemView::SingleSelection);
        m_games->header()->setSectionsMovable(false);
        m_games->setColumnWidth(0, Px(1665));
        m_games->setColumnWidth(1, Px(1125));
        QString previous;
        for (const LotteryEntry& entry : m_catalogue) {
            // A game's name stands on its first era; the eras after it are its own rows
            // below, and a screen reader still hears the whole line on each.
            const bool first = entry.name != previous;
            previous = entry.name;
            auto* row = new QTreeWidgetItem(m_games);
            row->setText(0, first ? entry.name : QString());
            row->setText(1, entry.since.isValid() ? entry.since.toString(Qt::ISODate) : QString());
            row->setText(2, entry.free ? QStringLiteral("every field yours") : ShapeBrief(entry.shape));
            row->setData(0, Qt::AccessibleTextRole, LotteryEntryLine(entry));
        }
        connect(m_games, &QTreeWidget::currentItemChanged, this, [this] { showEntry(); });
        connect(m_games, &QTreeWidget::itemActivated, this, [this] { accept(); });
    }

    void addDetails()
    {
        m_title = BoxedLabel(this, "GameTitle", TwipsRect(PaneLeft, 120, PaneWidth, 465), QString(), Colours::Cyan,
                             FromTop);
        m_words = BoxedLabel(this, "ShapeWords", TwipsRect(PaneLeft, 645, PaneWidth, 675), QString(), Colours::Cyan,
                             FromTop);
        m_words->setWordWrap(true);
        const int height = PrizeRowHeight * (PrizeRows + 2) + 120;
        m_prizes = BoxedLabel(this, "Prizes", TwipsRect(PaneLeft, PrizeTop, PaneWidth, height), QString());
        auto cell = [this](const QString& name, int row, bool odds) {
            const QRect place = odds
                ? TwipsRect(OddsLeft, 60 + row * PrizeRowHeight, PaneWidth - OddsLeft - 120, PrizeRowHeight)
                : TwipsRect(60, 60 + row * PrizeRowHeight, OddsLeft - 60, PrizeRowHeight);
            return PlainLabel(m_prizes, name, place, (odds ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
        };
        cell(QStringLiteral("PrizeHead"), 0, false)->setText(QStringLiteral("Prize"));
        cell(QStringLiteral("OddsHead"), 0, true)->setText(QStringLiteral("Odds for one ticket"));
        for (int i = 0; i < PrizeRows; ++i) {
            m_prizeCells[size_t(i)] = cell(QStringLiteral("Prize(%1)").arg(i), i + 1, false);
            m_oddsCells[size_t(i)] = cell(QStringLiteral("Odds(%1)").arg(i), i + 1, true);
        }
        m_anyPrize = cell(QStringLiteral("AnyPrize"), PrizeRows + 1, false);
        m_anyOdds = cell(QStringLiteral("AnyOdds"), PrizeRows + 1, true);
        m_anyPrize->setText(QStringLiteral("Any prize"));
    }

    QSpinBox* addNumber(const char* name, const char* labelName, const QString& caption, int row, int low, int high)
    {
        const int top = PrizeTop + row * 405;
        auto* box = Placed(new QSpinBox(this), name, TwipsRect(PaneLeft + 2925, top, 1035, 285));
        box->setRange(low, high);
        Label(box, labelName, TwipsRect(PaneLeft, top, 2865, 285), caption);
        connect(box, &QSpinBox::valueChanged, this, [this] { showOtherShape(); });
        return box;
    }

    void addOtherFields()
    {
        m_mainCount = addNumber("MainCount", "MainCountLabel", QStringLiteral(" &Numbers a draw"), 0, 1, kMaxMainCount);
        m_mainHighest = addNumber("MainHighest", "MainHighestLabel", QStringLiteral(" Highest n&umber"), 1, 1,
                                  kMaxHighest);
        const int top = PrizeTop + 2 * 405;
        m_pool = Placed(new QComboBox(this), "SecondPool", TwipsRect(PaneLeft + 1965, top, 1995, 285));
        m_pool->addItems({QStringLiteral("Own drum"), QStringLiteral("Bonus balls")});
        Label(m_pool, "SecondPoolLabel", TwipsRect(PaneLeft, top, 1905, 285), QStringLiteral(" Second &pool"));
        connect(m_pool, &QComboBox::currentIndexChanged, this, [this] { showOtherShape(); });
        // As wide as either kind allows, so that ShapeProblem can say what is wrong.
        m_secondCount = addNumber("SecondCount", "SecondCountLabel", QStringLiteral(" &Second numbers a draw"), 3, 0,
                                  kMaxSupplementaryCount);
        m_secondLowest = addNumber("SecondLowest", "SecondLowestLabel", QStringLiteral(" &Lowest second number"), 4, 0,
                                   1);
        m_secondHighest = addNumber("SecondHighest", "SecondHighestLabel", QStringLiteral(" Highest s&econd number"), 5,
                                    0, kMaxHighest);
        m_problem = BoxedLabel(this, "ShapeProblem", TwipsRect(PaneLeft, PrizeTop + 6 * 405, PaneWidth, 705), QString(),
                               Colours::Cyan, FromTop);
        m_problem->setWordWrap(true);
        m_otherFields = {m_mainCount, m_mainHighest, m_pool, m_secondCount, m_secondLowest, m_secondHighest};
        for (QWidget* field : m_otherFields)
            m_otherLabels.push_back(findChild<QLabel*>(field->objectName() + QStringLiteral("Label")));
        m_otherLabels.push_back(m_problem);
    }

    void addButtons()
    {
        m_pane = new HelpPane(this, "CTextBox", TwipsRect(PaneLeft, 120, PaneWidth, 5880), Qt::ScrollBarAsNeeded,
                              m_services);
        m_pane->setAccessibleName(QStringLiteral("Quick help"));
        BoxedLabel(this, "ButtonBar", TwipsRect(0, 6120, 9600, 600), QString(), Colours::Grey);
        m_ok = ScreenButton(this, "COk", QStringLiteral("&OK"), TwipsRect(180, 6255, 1245, 330));
        m_cancel = ScreenButton(this, "CCancel", QStringLiteral("&Cancel"), TwipsRect(1545, 6255, 1245, 330));
        m_help = ScreenButton(this, "CHelp", QuickHelpCaption, TwipsRect(2910, 6255, 1485, 330));
        m_quickHelp.attach(m_help, m_pane);
        connect(m_ok, &QPushButton::clicked, this, [this] { accept(); });
        connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
        connect(m_help, &QPushButton::clicked, this, [this] {
            if (m_quickHelp.press(ChooserHelpText()))
                return;
            if (m_pane->hasFocus())
                m_help->setFocus(Qt::OtherFocusReason);
        });
    }

    // The list, the fields of Other when they show, the buttons, the help pane; round again.
    void chain()
    {
        QWidget* const order[] = {m_games,         m_mainCount, m_mainHighest, m_pool, m_secondCount, m_secondLowest,
                                  m_secondHighest, m_ok,        m_cancel,      m_help, m_pane};
        for (size_t k = 1; k < std::size(order); ++k)
            setTabOrder(order[k - 1], order[k]);
    }

    void open(const LotteryEntry& current)
    {
        const int index = EntryToOpenOn(m_catalogue, current);
        const LotteryShape shape = m_catalogue.at(index).free ? current.shape : m_catalogue.at(index).shape;
        setOtherShape(m_catalogue.at(index).free ? shape : m_catalogue.constLast().shape);
        m_games->setCurrentItem(m_games->topLevelItem(index));
        m_games->scrollToItem(m_games->currentItem(), QAbstractItemView::PositionAtCenter);
        m_games->setFocus(Qt::OtherFocusReason);
        showEntry();
    }

    const LotteryEntry* entryShown() const
    {
        const int index = m_games->indexOfTopLevelItem(m_games->currentItem());
        return index >= 0 && index < m_catalogue.size() ? &m_catalogue.at(index) : nullptr;
    }

    void setOtherShape(const LotteryShape& shape)
    {
        m_filling = true;
        m_mainCount->setValue(shape.mainCount);
        m_mainHighest->setValue(shape.mainHighest);
        m_pool->setCurrentIndex(shape.secondPool == SecondPool::SameDrum ? 1 : 0);
        m_secondCount->setValue(shape.secondCount);
        m_secondLowest->setValue(shape.secondLowest);
        m_secondHighest->setValue(shape.secondHighest);
        m_filling = false;
    }

    LotteryShape otherShape() const
    {
        if (m_pool->currentIndex() == 1)
            return BonusShape(m_mainCount->value(), m_mainHighest->value(), m_secondCount->value());
        if (m_secondCount->value() == 0)
            return SingleDrumShape(m_mainCount->value(), m_mainHighest->value());
        return TwoDrumShape(m_mainCount->value(), m_mainHighest->value(), m_secondCount->value(),
                            m_secondLowest->value(), m_secondHighest->value());
    }

    void showEntry()
    {
        const LotteryEntry* entry = entryShown();
        if (!entry)
            return;
        const bool other = entry->free;
        m_prizes->setVisible(!other);
        for (QWidget* field : m_otherFields)
            field->setVisible(other);
        for (QLabel* label : m_otherLabels)
            label->setVisible(other);
        if (other) {
            m_title->setText(QStringLiteral(" Other\n A lottery of your own shape"));
            showOtherShape();
            return;
        }
        QString where = entry->country;
        if (entry->since.isValid())
            where += QStringLiteral(", from ") + entry->since.toString(Qt::ISODate);
        m_title->setText(QStringLiteral(" %1\n %2").arg(entry->name, where));
        m_words->setText(QLatin1Char(' ') + ShapeInWords(entry->shape) + QLatin1Char('.'));
        for (int i = 0; i < PrizeRows; ++i) {
            const bool listed = i < entry->tiers.size();
            QLabel* prize = m_prizeCells[size_t(i)];
            QLabel* odds = m_oddsCells[size_t(i)];
            prize->setText(listed ? TierText(entry->shape, entry->tiers.at(i)) : QString());
            odds->setText(listed ? TierOddsText(entry->shape, entry->tiers.at(i)) : QString());
            prize->setVisible(listed);
            odds->setVisible(listed);
            odds->setAccessibleName(listed ? prize->text() + QStringLiteral(": ") + odds->text() : QString());
        }
        m_anyOdds->setText(AnyPrizeOddsText(entry->shape, entry->tiers));
        m_anyOdds->setAccessibleName(QStringLiteral("Any prize: ") + m_anyOdds->text());
        // The total line comes right under the last prize.
        const int below = int(entry->tiers.size()) + 1;
        m_anyPrize->move(m_anyPrize->x(), Px(60 + below * PrizeRowHeight));
        m_anyOdds->move(m_anyOdds->x(), Px(60 + below * PrizeRowHeight));
        m_prizes->setFixedHeight(Px(PrizeRowHeight * (below + 1) + 120));
    }

    void showOtherShape()
    {
        if (m_filling)
            return;
        const bool bonus = m_pool->currentIndex() == 1;
        const bool second = m_secondCount->value() > 0;
        m_secondLowest->setEnabled(!bonus && second);
        m_secondHighest->setEnabled(!bonus && second);
        const LotteryShape shape = otherShape();
        const QString problem = ShapeProblem(shape);
        if (!problem.isEmpty()) {
            m_words->setText(QStringLiteral(" This shape cannot be held."));
            m_problem->setText(QLatin1Char(' ') + problem);
            return;
        }
        m_words->setText(QLatin1Char(' ') + ShapeInWords(shape) + QLatin1Char('.'));
        m_problem->setText(QStringLiteral(" Every number matched: ") + OneInWhole({1, TicketCount(shape)}) + u'.');
    }

public:
    // OK, Enter on a game and any other way the dialog is accepted take the game shown,
    // and an unsound shape of Other keeps it open.
    void accept() override
    {
        const LotteryEntry* entry = entryShown();
        if (!entry)
            return;
        LotteryEntry chosen = *entry;
        if (chosen.free) {
            chosen.shape = otherShape();
            const QString problem = ShapeProblem(chosen.shape);
            if (!problem.isEmpty()) {
                // Refused, the dialog stays for the shape to be put right or Cancel.
                if (m_services)
                    m_services->messageBox(problem, ChooserTitle, MsgStyle::OkOnly);
                m_mainCount->setFocus(Qt::OtherFocusReason);
                return;
            }
        }
        m_chosen = chosen;
        QDialog::accept();
    }

private:
    const QList<LotteryEntry> m_catalogue;
    Services* m_services;
    std::optional<LotteryEntry> m_chosen;
    QTreeWidget* m_games = nullptr;
    QLabel* m_title = nullptr;
    QLabel* m_words = nullptr;
    QLabel* m_prizes = nullptr;
    std::array<QLabel*, PrizeRows> m_prizeCells{};
    std::array<QLabel*, PrizeRows> m_oddsCells{};
    QLabel* m_anyPrize = nullptr;
    QLabel* m_anyOdds = nullptr;
    QSpinBox* m_mainCount = nullptr;
    QSpinBox* m_mainHighest = nullptr;
    QComboBox* m_pool = nullptr;
    QSpinBox* m_secondCount = nullptr;
    QSpinBox* m_secondLowest = nullptr;
    QSpinBox* m_secondHighest = nullptr;
    QLabel* m_problem = nullptr;
    QList<QWidget*> m_otherFields;
    QList<QLabel*> m_otherLabels;
    HelpPane* m_pane = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
    QPushButton* m_help = nullptr;
    QuickHelpToggle m_quickHelp;
    bool m_filling = false;
};

std::optional<LotteryEntry> RunChooser(QWidget* parent, const LotteryEntry& current, Services* services)
{
    LotteryChooser dialog(parent, current, services);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.chosen();
}

}  // namespace

QString LotteryEntryLine(const LotteryEntry& entry)
{
    const LotteryShape& shape = entry.shape;
    QString line = entry.name;
    if (!entry.country.isEmpty())
        line += QStringLiteral(" (%1)").arg(entry.country);
    if (entry.since.isValid())
        line += QStringLiteral(", from ") + entry.since.toString(Qt::ISODate);
    if (entry.free)
        return line;
    line += QStringLiteral(": %1 of 1\u2013%2").arg(shape.mainCount).arg(shape.mainHighest);
    if (shape.secondCount > 0) {
        if (shape.secondPool == SecondPool::SameDrum)
            line += QStringLiteral(" + %1 bonus").arg(shape.secondCount);
        else
            line += QStringLiteral(" + %1 of %2\u2013%3")
                        .arg(shape.secondCount)
                        .arg(shape.secondLowest)
                        .arg(shape.secondHighest);
    }
    return line;
}

std::optional<LotteryEntry> ChooseLottery(QWidget* parent, const LotteryEntry& current)
{
    return RunChooser(parent, current, nullptr);
}

std::optional<LotteryEntry> ChooseLottery(QWidget* parent, const LotteryEntry& current, Services& services)
{
    return RunChooser(parent, current, &services);
}
