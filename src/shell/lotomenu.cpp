// SPDX-License-Identifier: GPL-3.0-or-later
#include "lotomenu.h"

#include "core/programstate.h"
#include "core/textforms.h"
#include "platform/fonts.h"
#include "platform/labels.h"
#include "platform/twips.h"

#include <QLabel>
#include <QPalette>
#include <QPushButton>

LotoMenu::LotoMenu(const ProgramState& state, QWidget* parent) : QWidget(parent), m_state(state)
{
    setObjectName(QStringLiteral("LotoMenu"));
    setWindowTitle(QStringLiteral("Brevanto Win95"));
    setFixedSize(Px(9480), Px(6360));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Colours::Blue);
    setPalette(palette);

    // Frames first, so that the title and the panel lie on top of them.
    BoxedLabel(this, "Label1", TwipsRect(570, 30, 8385, 825), QString(), Colours::Grey);
    BoxedLabel(this, "Label3", TwipsRect(540, 900, 8385, 4485), QString(), Colours::Grey);

    QLabel* title = BoxedLabel(this, "Label2", TwipsRect(660, 120, 8235, 675), QString(), Colours::Black);
    title->setText(QStringLiteral("Brevanto Win95"));
    title->setAlignment(Qt::AlignCenter);
    title->setFont(SerifFont(24));
    // Red letters; the box's border would be red with them, and is black on black, so
    // there is none to draw.
    title->setFrameStyle(QFrame::NoFrame);
    QPalette letters = title->palette();
    letters.setColor(QPalette::WindowText, Colours::Red);
    title->setPalette(letters);

    BoxedLabel(this, "Label4", TwipsRect(630, 990, 8235, 4305), QString(), Colours::Cyan);

    constexpr int left = 1050;
    constexpr int right = 5450;
    connect(addButton("LoadFile", QStringLiteral("&Open a File from Disk"), left, 1100), &QPushButton::clicked, this,
            &LotoMenu::LoadFileClicked);
    connect(addButton("SaveFile", QStringLiteral("&Save File to Disk"), right, 1100), &QPushButton::clicked, this,
            &LotoMenu::SaveFileClicked);
    connect(addButton("PickForm", QStringLiteral("&Pick-a-Winner"), left, 1700), &QPushButton::clicked, this,
            &LotoMenu::PickFormClicked);
    connect(addButton("CheckWin", QStringLiteral("Check &Winners"), right, 1700), &QPushButton::clicked, this,
            &LotoMenu::CheckWinClicked);
    connect(addButton("DBaseForm", QStringLiteral("&View and Edit Database"), left, 2300), &QPushButton::clicked, this,
            &LotoMenu::DBaseFormClicked);
    connect(addButton("PrintDbase", QStringLiteral("Print &Current Database"), right, 2300), &QPushButton::clicked,
            this, &LotoMenu::PrintDbaseClicked);
    connect(addButton("ShowGraph1", QStringLiteral("Show &Graphs"), left, 2900), &QPushButton::clicked, this,
            &LotoMenu::ShowGraph1Clicked);
    connect(addButton("AboutMe", QStringLiteral("&About..."), right, 2900), &QPushButton::clicked, this,
            &LotoMenu::AboutMeClicked);
    connect(addButton("SelectRec", QStringLiteral("&Extract between two Dates"), left, 3500), &QPushButton::clicked,
            this, &LotoMenu::SelectRecClicked);
    connect(addButton("HowtoUse", QStringLiteral("How to &Use the Program"), right, 3510), &QPushButton::clicked, this,
            &LotoMenu::HowtoUseClicked);
    connect(addButton("InvTrack", QStringLiteral("&Investment Tracker"), left, 4100), &QPushButton::clicked, this,
            &LotoMenu::InvTrackClicked);
    connect(addButton("PtrFnt", QStringLiteral("Persona&lize Settings"), right, 4100), &QPushButton::clicked, this,
            &LotoMenu::PtrFntClicked);
    connect(addButton("Exit1Butt", QStringLiteral("E&xit from Program"), 3240, 4725), &QPushButton::clicked, this,
            &LotoMenu::Exit1ButtClicked);

    m_infoLabel = BoxedLabel(this, "InfoLabel", TwipsRect(4650, 5490, 0, 0), QString(), Colours::Cyan);
    m_myName = BoxedLabel(this, "MyName", TwipsRect(4650, 6000, 0, 0), QString(), Colours::Cyan);
    for (QLabel* label : {m_infoLabel, m_myName}) {
        label->setFont(UiFont(8.25));
        label->setAlignment(Qt::AlignCenter);
        label->hide();
    }
    refreshLabels();
}

QPushButton* LotoMenu::addButton(const char* name, const QString& caption, int left, int top)
{
    auto* button = new QPushButton(caption, this);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(TwipsRect(left, top, 3000, 465));
    button->setFont(UiFont(9.75));
    button->setAutoDefault(false);
    return button;
}

QPushButton* LotoMenu::button(const QString& name) const
{
    return findChild<QPushButton*>(name);
}

void LotoMenu::sizeToText(QLabel* label)
{
    label->move(Px(4650), label->y());
    label->adjustSize();
    // A long title or name moves left rather than losing its end at the window's edge;
    // only a text wider than the whole window is cut.
    const int right = label->parentWidget()->width() - 2;
    if (label->x() + label->width() > right)
        label->move(qMax(2, right - label->width()), label->y());
    if (label->x() + label->width() > right)
        label->resize(right - label->x(), label->height());
}

void LotoMenu::refreshLabels()
{
    if (m_state.DbTitle.isEmpty()) {
        m_infoLabel->hide();
    } else {
        m_infoLabel->setText(QStringLiteral(" File in Memory \n  ") + ShownTitle(m_state.DbTitle)
                             + QStringLiteral("  "));
        sizeToText(m_infoLabel);
        m_infoLabel->show();
    }
    if (m_state.OwnerName.isEmpty()) {
        m_myName->hide();
    } else {
        m_myName->setText(m_state.OwnerName);
        sizeToText(m_myName);
        m_myName->show();
    }
}

void LotoMenu::showEvent(QShowEvent* event)
{
    refreshLabels();
    QWidget::showEvent(event);
}
