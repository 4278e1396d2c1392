// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>

// The window icon is carried as the pixels its PNG decodes to, made when the program is
// built: inflating and unfiltering 256 x 256 pixels at every start would hold back the
// menu by milliseconds. The bytes: width, height and QImage format as three 32-bit
// numbers in host order, then the rows, bytesPerLine() each.

QByteArray IconPixels(const QImage& image);

// The image the bytes hold; a null image when they are not such bytes.
QImage IconFromPixels(const uchar* data, qsizetype size);
