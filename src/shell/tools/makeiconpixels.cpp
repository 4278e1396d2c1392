// SPDX-License-Identifier: GPL-3.0-or-later
// Build step: decodes the window icon's PNG into the bytes the program reads at start-up.
//   makeiconpixels ICON.png OUT

#include "shell/iconpixels.h"

#include <QFile>
#include <QImageReader>

#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: makeiconpixels ICON.png OUT\n");
        return 2;
    }
    // Read exactly as the program read the PNG itself, so the pixels are the same.
    QImageReader reader(QString::fromLocal8Bit(argv[1]), "png");
    reader.setAutoDetectImageFormat(false);
    const QImage image = reader.read();
    if (image.isNull()) {
        std::fprintf(stderr, "makeiconpixels: %s: %s\n", argv[1], qPrintable(reader.errorString()));
        return 1;
    }
    QFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(IconPixels(image)) < 0) {
        std::fprintf(stderr, "makeiconpixels: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
