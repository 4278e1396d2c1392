#include "placeholderscreen.h"

#include "platform/fonts.h"
#include "platform/screenhost.h"
#include "platform/twips.h"

#include <QLabel>
#include <QPushButton>

PlaceholderScreen::PlaceholderScreen(const QString& caption, ScreenHost& host,
                                     const QString& detail)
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

    auto* exit = new QPushButton(QStringLiteral("E&xit to Menu"), this);
    exit->setObjectName(QStringLiteral("Exit"));
    exit->setFont(UiFont(9.75));
    exit->setGeometry(TwipsRect(3740, 4200, 2000, 465));
    connect(exit, &QPushButton::clicked, this, [&host] { host.open(ScreenId::Menu); });
}
