// SPDX-License-Identifier: GPL-3.0-or-later
#include "extract.h"

#include "extractdraws.h"

#include "core/programstate.h"
#include "core/textforms.h"
#include "platform/buttons.h"
#include "platform/dialogshape.h"
#include "platform/helppane.h"
#include "platform/inputbox.h"
#include "platform/labels.h"
#include "platform/services.h"
#include "platform/twips.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPushButton>

Extract::Extract(ProgramState& state, Services& services, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_state(state), m_services(services)
{
    setObjectName(QStringLiteral("Extract"));
    setWindowTitle(QStringLiteral("Extract"));
    ShapeBlueDialog(*this, TwipsRect(2325, 1515, 5505, 3915));

    QGroupBox* frame = WhiteTitledFrame(this, "Frame1", TwipsRect(810, 60, 3765, 1305),
                                        QStringLiteral("Extract records from between two dates."));
    BoxedLabel(frame, "Label1", TwipsRect(150, 390, 2655, 285), QStringLiteral(" Starting record number (Low)"));
    m_lowRecNo = addBox(frame, "LowRecNo", 390);
    NameAfterLabel(m_lowRecNo, "Label1");
    BoxedLabel(frame, "Label2", TwipsRect(150, 750, 2655, 285), QStringLiteral(" Ending record number (High)"));
    m_highRecNo = addBox(frame, "HighRecNo", 750);
    NameAfterLabel(m_highRecNo, "Label2");

    m_textBox = new HelpPane(this, "ETextBox", TwipsRect(0, 1440, 5505, 2025), Qt::ScrollBarAlwaysOn);

    BoxedLabel(this, "Label3", TwipsRect(0, 3480, 5505, 435), QString(), Colours::Grey);
    m_extractRecs = addButton("EExtractRecs", QStringLiteral("&Extract Records"), 180, 1935);
    m_help = addButton("EHelp", QuickHelpCaption, 2340, 1485);
    m_exit = addButton("EExit", QStringLiteral("&Cancel"), 4080, 1245);

    m_lowRecNo->setNextInChain(m_highRecNo);
    m_highRecNo->setNextInChain(m_extractRecs);
    setTabOrder(m_lowRecNo, m_highRecNo);
    setTabOrder(m_highRecNo, m_extractRecs);
    setTabOrder(m_extractRecs, m_help);
    setTabOrder(m_help, m_exit);
    setTabOrder(m_exit, m_textBox);

    connect(m_lowRecNo, &InputBox::lostFocus, this, &Extract::lowRecNoLeft);
    connect(m_highRecNo, &InputBox::lostFocus, this, &Extract::highRecNoLeft);
    connect(m_extractRecs, &QPushButton::clicked, this, &Extract::EExtractRecsClick);
    m_quickHelp.attach(m_help, m_textBox);
    connect(m_help, &QPushButton::clicked, this, &Extract::EHelpClick);
    connect(m_exit, &QPushButton::clicked, this, &Extract::reject);

    // F1 opens the how-to-use help here too: the window is a window of its own.
    OpenHelpOnF1(this, m_services, QStringLiteral("extract"));

    // Window load; nothing has been edited yet.
    m_state.EditPending = 0;
    const RecordBoxes boxes = OpenExtract(m_state);
    m_lowRecNo->setText(boxes.LowRecNo);
    m_highRecNo->setText(boxes.HighRecNo);
    m_lowRecNo->setFocus(Qt::OtherFocusReason);
}

InputBox* Extract::addBox(QWidget* frame, const char* name, int top)
{
    auto* box = new InputBox(m_state.EditPending, frame);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(TwipsRect(2820, top, 615, 285));
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    box->setClick(InputBox::Click::Empties);
    box->setFirstKey(InputBox::FirstKey::EmptiesAlways);
    box->setKeyFilter([this](int code) { return DigitKeyFilter(code, m_services); });
    // Escape cancels from the boxes too, rather than being refused as a typed key.
    box->installEventFilter(this);
    return box;
}

bool Extract::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape
        && static_cast<QKeyEvent*>(event)->modifiers() == Qt::NoModifier) {
        reject();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

QPushButton* Extract::addButton(const char* name, const QString& caption, int left, int width)
{
    // Enter presses only the button that has the focus, where the boxes' Enter chain ends.
    return ScreenButton(this, name, caption, TwipsRect(left, 3540, width, 330));
}

void Extract::lowRecNoLeft()
{
    if (m_state.EditPending == 0)
        return;
    m_lowRecNo->setText(RecordBoxText(m_lowRecNo->text()));
    m_state.EditPending = 0;
    m_lowRecNo->setText(LeaveLowRecNo(m_state, m_services, m_lowRecNo->text()));
}

void Extract::highRecNoLeft()
{
    if (m_state.EditPending == 0)
        return;
    m_highRecNo->setText(RecordBoxText(m_highRecNo->text()));
    m_state.EditPending = 0;
    m_highRecNo->setText(LeaveHighRecNo(m_state, m_services, m_highRecNo->text(), m_lowRecNo->text()));
}

void Extract::EExtractRecsClick()
{
    // An access key presses the button without moving the focus: the box being left
    // has its say first, so both numbers are up to date.
    if (!m_extractRecs->hasFocus())
        m_extractRecs->setFocus(Qt::OtherFocusReason);
    // Refused, the window stays for the numbers to be put right or Cancel.
    if (!ExtractDraws(m_state, m_services))
        return;
    accept();
}

void Extract::EHelpClick()
{
    if (!m_quickHelp.isOpen()) {
        m_quickHelp.open(ExtractHelpText());
        m_textBox->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Closed by its access key the box may hold the focus: it goes to the button, not
    // on to a record box, where a digit would replace the number.
    if (m_textBox->hasFocus())
        m_help->setFocus(Qt::OtherFocusReason);
    m_quickHelp.close();
}

void Extract::reject()
{
    // Cancel: the database stays as it was; the Database screen then shows it.
    m_state.EditPending = 0;
    m_services.setBusy(true);
    QDialog::reject();
}
