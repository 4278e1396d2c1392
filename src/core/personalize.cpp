// SPDX-License-Identifier: GPL-3.0-or-later
#include "personalize.h"

#include "core/encodings.h"
#include "core/lotterysettings.h"
#include "core/programstate.h"
#include "core/settingsboxes.h"
#include "core/settingsfile.h"
#include "core/textforms.h"
#include "lotteries/lotterychoice.h"
#include "lotteries/lotterytexts.h"
#include "platform/fonts.h"
#include "platform/helppane.h"
#include "platform/inputbox.h"
#include "platform/labels.h"
#include "platform/services.h"
#include "platform/twips.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

namespace {

// Blanks off both ends; other white space is part of the symbol.
QString TrimBlanks(const QString& text)
{
    // The text kept is first up to, but not including, last. Both loops stop when the two meet, so
    // a text of blanks alone, or an empty one, comes out empty: for two blanks first reaches 2 and
    // mid(2, 0) is taken.
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first) == u' ')
        ++first;
    while (last > first && text.at(last - 1) == u' ')
        --last;
    return text.mid(first, last - first);
}

}  // namespace

ChangeFnt::ChangeFnt(ProgramState& state, Services& services, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_state(state), m_services(services)
{
    setUpWindow();
    QLabel* nameLabel = addLabels();
    addBoxes(nameLabel);
    addExitButton();
    addLotteryButton();
    chainBoxes();
    connectControls();
    OpenHelpOnF1(this, m_services, QStringLiteral("personal"));
    fillBoxes();
}

void ChangeFnt::setUpWindow()
{
    setObjectName(QStringLiteral("ChangeFnt"));
    setWindowTitle(QStringLiteral("Personalize"));
    // Modal over the program's window only, so the help F1 opens from here can be read.
    setWindowModality(Qt::WindowModal);
    setFont(UiFont(8.25));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Colours::Blue);
    setPalette(palette);
    setAutoFillBackground(true);
    const QRect place = TwipsRect(2775, 1380, 4050, 4485);
    setFixedSize(place.size());
    move(place.topLeft());
}

QLabel* ChangeFnt::addLabels()
{
    auto* label5 = BoxedLabel(
        this, "Label5", TwipsRect(90, 135, 3825, 465),
        QStringLiteral(" Changes are saved to disk and remain in     effect at startup of the program."), Colours::Cyan,
        FromTop);
    label5->setWordWrap(true);
    BoxedLabel(this, "Label3", TwipsRect(90, 750, 3495, 285),
               QStringLiteral(" Number of picks to select in the lottery"), Colours::Cyan, FromTop);
    BoxedLabel(this, "Label4", TwipsRect(90, 1200, 3495, 285),
               QStringLiteral(" Numbers in the lottery range from 1 to"), Colours::Cyan, FromTop);
    BoxedLabel(this, "Label6", TwipsRect(90, 1650, 3495, 285), QStringLiteral(" Number of entry forms being played"),
               Colours::Cyan, FromTop);
    BoxedLabel(this, "Label7", TwipsRect(90, 2100, 3495, 285), QStringLiteral(" Currency symbol to use"), Colours::Cyan,
               FromTop);
    auto* label2 = BoxedLabel(this, "Label2", TwipsRect(90, 2580, 3825, 600), QStringLiteral(" Type in your name"),
                              Colours::Cyan, FromTop);
    label2->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    BoxedLabel(this, "Label1", TwipsRect(0, 4050, 4035, 420), QString(), Colours::Cyan, FromTop);
    return label2;
}

InputBox* ChangeFnt::addBox(const char* name, const QRect& where, int maxLength)
{
    auto* box = new InputBox(m_state.EditPending, this);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(where);
    box->setMaxLength(maxLength);
    return box;
}

void ChangeFnt::addBoxes(const QLabel* nameLabel)
{
    auto digitsOnly = [this](int code) { return DigitKeyFilter(code, m_services); };

    m_numChoices = addBox("InNumChoices", TwipsRect(3600, 750, 330, 285), 2);
    m_hiNum = addBox("InHiNum", TwipsRect(3600, 1200, 330, 285), 2);
    m_numLines = addBox("InNumLines", TwipsRect(3600, 1650, 330, 285), 2);
    NameAfterLabel(m_numChoices, "Label3");
    NameAfterLabel(m_hiNum, "Label4");
    NameAfterLabel(m_numLines, "Label6");
    for (InputBox* box : {m_numChoices, m_hiNum, m_numLines}) {
        box->setClick(InputBox::Click::Empties);
        box->setFirstKey(InputBox::FirstKey::EmptiesAlways);
        box->setKeyFilter(digitsOnly);
    }
    m_sy = addBox("InSy", TwipsRect(3600, 2100, 330, 285), 2);
    NameAfterLabel(m_sy, "Label7");
    m_sy->setClick(InputBox::Click::Empties);
    m_sy->setFirstKey(InputBox::FirstKey::EmptiesIfAllowed);
    m_sy->setKeyFilter(&FileTextKeyFilter);
    m_myName = addBox("InMyName", TwipsRect(210, 2850, 3585, 285), SettingsTextLength);
    NameAfterLabel(m_myName, nameLabel);
    m_myName->setKeyFilter(&FileTextKeyFilter);
}

void ChangeFnt::addExitButton()
{
    m_exit = new QPushButton(QStringLiteral("E&xit to Menu"), this);
    m_exit->setObjectName(QStringLiteral("ExitFonts"));
    m_exit->setGeometry(TwipsRect(1140, 4110, 1635, 325));
    m_exit->setFont(UiFont(9.75));
}

void ChangeFnt::addLotteryButton()
{
    m_lotteryLabel = BoxedLabel(this, "LotteryLabel", TwipsRect(90, 3270, 2625, 465), QString(), Colours::Cyan,
                                FromTop);
    m_lottery = new QPushButton(QStringLiteral("&Lottery..."), this);
    m_lottery->setObjectName(QStringLiteral("ChooseLottery"));
    m_lottery->setGeometry(TwipsRect(2790, 3345, 1125, 330));
    m_lottery->setFont(UiFont(9.75));
    m_lottery->setAutoDefault(true);
}

void ChangeFnt::chainBoxes()
{
    m_numChoices->setNextInChain(m_hiNum);
    m_hiNum->setNextInChain(m_numLines);
    m_numLines->setNextInChain(m_sy);
    m_sy->setNextInChain(m_myName);
    m_myName->setNextInChain(m_exit);
    setTabOrder(m_numChoices, m_hiNum);
    setTabOrder(m_hiNum, m_numLines);
    setTabOrder(m_numLines, m_sy);
    setTabOrder(m_sy, m_myName);
    setTabOrder(m_myName, m_exit);
    setTabOrder(m_exit, m_lottery);
}

void ChangeFnt::connectControls()
{
    connect(m_numChoices, &InputBox::lostFocus, this,
            [this] { boxLeft(m_numChoices, LeaveDefaultPicksBox(m_state, m_services, m_numChoices->text())); });
    connect(m_hiNum, &InputBox::lostFocus, this,
            [this] { boxLeft(m_hiNum, LeaveDefaultHighestBox(m_state, m_services, m_hiNum->text())); });
    connect(m_numLines, &InputBox::lostFocus, this,
            [this] { boxLeft(m_numLines, LeaveDefaultEntriesBox(m_state, m_services, m_numLines->text())); });
    connect(m_sy, &InputBox::lostFocus, this, [this] { boxLeft(m_sy, LeaveCurrencyBox(m_state, m_sy->text())); });
    connect(m_myName, &InputBox::lostFocus, this, [this] { LeaveOwnerNameBox(m_state, m_myName->text()); });
    connect(m_exit, &QPushButton::clicked, this, &ChangeFnt::SaveSettings);
    connect(m_lottery, &QPushButton::clicked, this, &ChangeFnt::LotteryClick);
}

void ChangeFnt::fillBoxes()
{
    m_numChoices->setText(TwoDigits(m_state.DefaultPicks));
    m_hiNum->setText(TwoDigits(m_state.DefaultHighNum));
    m_numLines->setText(TwoDigits(m_state.DefaultEntries));
    m_sy->setText(RightJustify(m_state.CurrencySymbol, 2));
    m_myName->setText(m_state.OwnerName);
    showLottery();
    m_numChoices->setFocus();
}

void ChangeFnt::closeEvent(QCloseEvent* event)
{
    // Saving ends in accept(), which hides the dialog. The test keeps a close event that comes
    // after that from saving again.
    if (isVisible())
        SaveSettings();
    event->accept();
}

void ChangeFnt::boxLeft(InputBox* box, const std::optional<QString>& next)
{
    // No value means the text stands as it is; an empty string would be a value and would clear
    // the box.
    if (next)
        box->setText(*next);
}

void ChangeFnt::SaveSettings()
{
    // An access key clicks without moving the focus; the box being left still has its say.
    m_exit->setFocus(Qt::OtherFocusReason);
    m_state.DefaultPicks = WholeValue(m_numChoices->text());
    m_state.DefaultHighNum = WholeValue(m_hiNum->text());
    m_state.DefaultEntries = WholeValue(m_numLines->text());
    m_state.CurrencySymbol = TrimBlanks(m_sy->text());
    DropLotteryUnlikeSettings(m_state);
    // A settings file that cannot be written is passed over: the values hold for this run.
    WriteSettings(m_state);
    accept();
}

void ChangeFnt::LotteryClick()
{
    // As with ExitFonts, the box being left has its say before the catalogue opens.
    m_lottery->setFocus(Qt::OtherFocusReason);
    LotteryEntry current;
    current.name = m_state.DefaultLotteryName;
    current.shape = m_state.DefaultLotteryShape;
    current.tiers = m_state.DefaultLotteryTiers;
    if (current.name.isEmpty())
        current.shape = SingleDrumShape(WholeValue(m_numChoices->text()), WholeValue(m_hiNum->text()));
    const std::optional<LotteryEntry> chosen = ChooseLottery(this, current, m_services);
    if (!chosen)
        return;
    // A file that cannot be written is passed over, as the settings file is.
    TakeDefaultLottery(m_state, chosen->name, chosen->shape, chosen->tiers);
    if (IsClassicShape(chosen->shape)) {
        m_numChoices->setText(TwoDigits(m_state.DefaultPicks));
        m_hiNum->setText(TwoDigits(m_state.DefaultHighNum));
    }
    showLottery();
}

void ChangeFnt::showLottery()
{
    const bool none = m_state.DefaultLotteryName.isEmpty();
    const QString name = none ? QStringLiteral("none, as set above") : m_state.DefaultLotteryName;
    // A name from a file edited by hand may be longer than the label: cut it where it ends.
    const int room = m_lotteryLabel->contentsRect().width() - m_lotteryLabel->fontMetrics().horizontalAdvance(u' ');
    const QString shown = m_lotteryLabel->fontMetrics().elidedText(name, Qt::ElideRight, room);
    m_lotteryLabel->setText(QStringLiteral(" New databases' lottery:\n ") + shown);
    const QString whole = QStringLiteral("New databases' lottery: ") + name
        + (none ? QString() : QStringLiteral(", ") + ShapeBrief(m_state.DefaultLotteryShape));
    SetPlainToolTip(m_lotteryLabel, whole);
    m_lottery->setAccessibleDescription(whole);
}
