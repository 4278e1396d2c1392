// SPDX-License-Identifier: GPL-3.0-or-later
#include "backdrop.h"

#include "iconpixels.h"

#include "platform/accessible.h"
#include "platform/twips.h"

#include <QCloseEvent>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QResource>

namespace {

QImage WindowIcon()
{
    const QResource pixels(QStringLiteral(":/data/brevanto-icon.pixels"));
    if (pixels.compressionAlgorithm() == QResource::NoCompression) {
        QImage image = IconFromPixels(pixels.data(), pixels.size());
        if (!image.isNull())
            return image;
    }
    // Read as the PNG it is: left to find its format, the reader would first load every
    // image format plugin there is to ask each whether it can read it.
    QImageReader icon(QStringLiteral(":/data/desktop/icons/256x256/io.github.brevanto.Brevanto.png"), "png");
    icon.setAutoDetectImageFormat(false);
    return icon.read();
}

}  // namespace

LBlankForm::LBlankForm()
{
    setObjectName(QStringLiteral("LBlankForm"));
    // A frame, so that a screen reader tells its title, which names the screen in front.
    SetAccessibleRole("LBlankForm", QAccessible::Window);
    setWindowTitle(QStringLiteral("Brevanto Win95"));
    setWindowIcon(QIcon(QPixmap::fromImage(WindowIcon())));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(Px(9480), Px(6360));
    move(Px(60), Px(345));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Colours::Blue);
    setPalette(palette);
}

void LBlankForm::closeEvent(QCloseEvent* event)
{
    if (!m_guard || m_guard())
        event->accept();
    else
        event->ignore();
}
