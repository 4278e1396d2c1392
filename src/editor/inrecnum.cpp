// SPDX-License-Identifier: GPL-3.0-or-later
#include "inrecnum.h"

#include "drawedit.h"

#include "core/programstate.h"
#include "core/textforms.h"
#include "platform/dialogshape.h"
#include "platform/fonts.h"
#include "platform/helppane.h"
#include "platform/inputbox.h"
#include "platform/labels.h"
#include "platform/services.h"
#include "platform/twips.h"
#include "platform/typedkey.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

// The prompts' runs of blanks push their second halves onto the label's second line.
QString Prompt(int mode)
{
    // Any mode but 2 and 3 gets the correcting prompt. CorInsDelClick passes only 1 to 3, so in
    // practice that is mode 1.
    switch (mode) {
    case 2:
        return QStringLiteral(" Type in 1. Automatic       insertion by date.");
    case 3:
        return QStringLiteral(" Type in the record          number to delete.");
    default:
        return QStringLiteral(" Type in the record          number to correct.");
    }
}

}  // namespace

InRecNum::InRecNum(ProgramState& state, Services& services, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_state(state), m_services(services)
{
    setObjectName(QStringLiteral("InRecNum"));
    setWindowTitle(QStringLiteral("Input "));
    ShapeBlueDialog(*this, TwipsRect(3525, 2040, 2430, 3000));

    QGroupBox* frame = WhiteTitledFrame(this, "Frame1", TwipsRect(90, 90, 2220, 1320),
                                        QStringLiteral(" Select Option"));

    const QString captions[3] = {QStringLiteral(" Correct"), QStringLiteral(" Insert"), QStringLiteral(" Delete")};
    const int widths[3] = {1635, 1455, 1545};
    for (int i = 0; i < 3; ++i) {
        auto* option = new QRadioButton(captions[i], frame);
        option->setObjectName(QStringLiteral("CorInsDel(%1)").arg(i));
        option->setGeometry(TwipsRect(315, 315 + 315 * i, widths[i], 240));
        QPalette optionPalette = option->palette();
        optionPalette.setColor(QPalette::WindowText, Colours::White);
        option->setPalette(optionPalette);
        option->installEventFilter(this);
        connect(option, &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                CorInsDelClick(i);
        });
        m_options[size_t(i)] = option;
    }

    m_prompt = BoxedLabel(this, "Label1", TwipsRect(90, 1530, 2220, 555), QString(), Colours::Cyan, FromTop);
    m_prompt->setWordWrap(true);

    m_curVal = new InputBox(m_state.EditPending, this);
    m_curVal->setObjectName(QStringLiteral("CurVal"));
    m_curVal->setAccessibleName(QStringLiteral("Record number"));
    m_curVal->setGeometry(TwipsRect(900, 2160, 555, 285));
    m_curVal->setMaxLength(4);
    m_curVal->setKeyFilter([this](int code) { return DigitKeyFilter(code, m_services); });
    // Escape cancels from the box too, rather than being refused as a typed key.
    m_curVal->installEventFilter(this);

    BoxedLabel(this, "Label2", TwipsRect(0, 2565, 2400, 420), QString(), Colours::Cyan, FromTop);

    m_noAccept = new QPushButton(QStringLiteral("&Cancel"), this);
    m_noAccept->setObjectName(QStringLiteral("NoAccept"));
    m_noAccept->setGeometry(TwipsRect(90, 2610, 915, 330));
    m_accept = new QPushButton(QStringLiteral("&OK"), this);
    m_accept->setObjectName(QStringLiteral("Accept"));
    m_accept->setGeometry(TwipsRect(1395, 2610, 915, 325));
    for (QPushButton* button : {m_noAccept, m_accept}) {
        button->setFont(UiFont(9.75));
        button->setAutoDefault(true);
    }
    m_curVal->setNextInChain(m_accept);
    connect(m_accept, &QPushButton::clicked, this, &InRecNum::AcceptClick);
    connect(m_noAccept, &QPushButton::clicked, this, &InRecNum::NoAcceptClick);

    OpenHelpOnF1(this, m_services, QStringLiteral("database"));

    setTabOrder(m_options[0], m_curVal);
    setTabOrder(m_curVal, m_accept);
    setTabOrder(m_accept, m_noAccept);

    m_options[0]->setChecked(true);
    // Correct is chosen already, so the record number is what comes first.
    m_curVal->setFocus();
}

void InRecNum::CorInsDelClick(int index)
{
    // Options 0, 1 and 2 become modes 1, 2 and 3, which keeps 0 free to mean that no task was
    // chosen.
    m_state.RecEditMode = index + 1;
    m_prompt->setText(QStringLiteral("  ") + Prompt(m_state.RecEditMode));
    // simplified() folds the blanks that break the prompt's line, so a screen reader gets "Type in
    // the record number to correct." as one plain sentence.
    m_curVal->setAccessibleDescription(m_prompt->text().simplified());
}

// Watches the number box for Escape and the three options for typed characters. Returning true
// swallows the key, and returning false lets the watched widget handle it.
bool InRecNum::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (watched == m_curVal && key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
            reject();
            return true;
        }
        for (QRadioButton* option : m_options) {
            if (watched != option)
                continue;
            int code = TypedCharacterCode(*static_cast<QKeyEvent*>(event));
            if (code == 0)
                return false;  // arrows and Tab move between the options as usual
            if (code == KeyCode::Enter) {
                // Enter on an option moves on to the number box instead of pressing a button of
                // the dialog.
                m_curVal->setFocus(Qt::OtherFocusReason);
                return true;
            }
            // A refused code comes back as 0 and the key stops here. An accepted one goes on to
            // the option that has the focus.
            return DigitKeyFilter(code, m_services) == 0;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void InRecNum::AcceptClick()
{
    // The text is handed over before the dialog closes. RecEditMode needs no write here, since it
    // has followed the options all along.
    AcceptRecordNumber(m_state, m_curVal->text());
    accept();
}

void InRecNum::NoAcceptClick()
{
    // The caller reads the answer from the state, not from the dialog's result, so both fields
    // must be zeroed. The base class reject() is named outright because the override below calls
    // this method, and a plain reject() would recurse without end.
    m_state.RecEditMode = 0;
    m_state.RecNoInput = 0;
    QDialog::reject();
}

void InRecNum::reject()
{
    NoAcceptClick();
}
