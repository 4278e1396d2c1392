// SPDX-License-Identifier: GPL-3.0-or-later
#include "ininvnum.h"

#include "core/programstate.h"
#include "core/textforms.h"
#include "platform/fonts.h"
#include "platform/helppane.h"
#include "platform/inputbox.h"
#include "platform/labels.h"
#include "platform/services.h"
#include "platform/twips.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace {

QString Question(InInvNum::Purpose purpose, int row)
{
    switch (purpose) {
    case InInvNum::Purpose::InsertBlankRow:
        return QStringLiteral("   Insert a blank line       at line number ") + QString::number(row)
            + QStringLiteral(" ?");
    }
    return QString();
}

}  // namespace

InInvNum::InInvNum(ProgramState& state, Services& services, Purpose purpose, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_state(state)
{
    setObjectName(QStringLiteral("InInvNum"));
    setWindowTitle(QStringLiteral("Input "));
    // Modal over the program's window only, so the help F1 opens from here can be read.
    setWindowModality(Qt::WindowModal);
    setFont(UiFont(8.25));
    const QRect place = TwipsRect(3405, 2775, 2430, 2070);
    setFixedSize(place.size());
    move(place.topLeft());

    BoxedLabel(this, "Label2", TwipsRect(0, 1650, 2430, 420), QString(), QColor(), FromTop);
    m_label = BoxedLabel(this, "Label1", TwipsRect(225, 135, 1950, 1200), Question(purpose, m_state.InvInsertRow),
                         Colours::Cyan, FromTop);
    m_label->setWordWrap(true);
    m_label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_label->setMargin(2);
    m_state.InvInsertRow = 0;

    m_curVal = new InputBox(m_state.EditPending, this);
    m_curVal->setObjectName(QStringLiteral("CurVal"));
    m_curVal->setAccessibleName(QStringLiteral("Line number"));
    m_curVal->setAccessibleDescription(m_label->text().simplified());
    m_curVal->setGeometry(TwipsRect(630, 945, 1095, 285));
    m_curVal->setKeyFilter([&services](int code) { return DigitKeyFilter(code, services); });
    // Escape cancels from the box too, rather than being refused as a typed key.
    m_curVal->installEventFilter(this);

    m_noAccept = new QPushButton(QStringLiteral("&Cancel"), this);
    m_noAccept->setObjectName(QStringLiteral("NoAccept"));
    m_noAccept->setGeometry(TwipsRect(90, 1710, 1050, 325));
    m_noAccept->setAutoDefault(false);
    m_accept = new QPushButton(QStringLiteral("&OK"), this);
    m_accept->setObjectName(QStringLiteral("Accept"));
    m_accept->setGeometry(TwipsRect(1305, 1710, 1005, 325));
    m_curVal->setNextInChain(m_accept);
    setTabOrder(m_curVal, m_accept);
    setTabOrder(m_accept, m_noAccept);

    connect(m_accept, &QPushButton::clicked, this, &InInvNum::acceptClicked);
    connect(m_noAccept, &QPushButton::clicked, this, &InInvNum::reject);

    OpenHelpOnF1(this, services, QStringLiteral("invest"));
    m_curVal->setFocus();
}

void InInvNum::acceptClicked()
{
    // Stored before accept(), which ends the caller's exec(). The text goes out unchecked: an
    // empty box gives the same empty RowNoInput as Cancel, and the range is tested in
    // InsertBlankRow.
    m_state.RowNoInput = m_curVal->text();
    accept();
}

bool InInvNum::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_curVal && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Escape with a modifier goes on to the box like other keys. Returning true keeps the
        // plain Escape from the box's own key handling.
        if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
            reject();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Overrides the virtual slot, so QDialog's own ways of cancelling pass through here too. Without
// the clearing, a number from an earlier dialog would still be in RowNoInput for the caller to
// read.
void InInvNum::reject()
{
    m_state.RowNoInput.clear();
    QDialog::reject();
}
