#include "placeholderscreen.h"

#include "platform/fonts.h"
#include "platform/screenhost.h"
#include "platform/twips.h"

#include <QLabel>
#include <QPushButton>

PlaceholderScreen::PlaceholderScreen(const QString& caption, ScreenHost& host,
                                     const QString& detail, std::function<void()> exit)
{
    setObjectName(QStringLiteral("Placeholder"));
    setWindowTitle(caption);
    setFixedSize(Px(9480), Px(6360));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Colours::Blue);
    setPalette(palette);

    QString text = caption + QStringLiteral("\n\nThis screen comes with a later version.");
    if (!detail.isEmpty())
        text += QStringLiteral("\n\n") + detail;
    auto* label = new QLabel(text, this);
    label->setObjectName(QStringLiteral("PlaceholderText"));
    label->setAlignment(Qt::AlignCenter);
    label->setFont(UiFont(9.75));
    label->setAutoFillBackground(true);
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    QPalette labelPalette = label->palette();
    labelPalette.setColor(QPalette::Window, Colours::Cyan);
    label->setPalette(labelPalette);
    label->setGeometry(TwipsRect(1740, 1500, 6000, 1800));

    auto* button = new QPushButton(QStringLiteral("E&xit to Menu"), this);
    button->setObjectName(QStringLiteral("Exit"));
    button->setFont(UiFont(9.75));
    button->setGeometry(TwipsRect(3740, 4200, 2000, 465));
    if (!exit)
        exit = [&host] { host.open(ScreenId::Menu); };
    connect(button, &QPushButton::clicked, this, std::move(exit));
}
