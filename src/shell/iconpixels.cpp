// SPDX-License-Identifier: GPL-3.0-or-later
#include "iconpixels.h"

#include <cstdint>
#include <cstring>

namespace {

constexpr qsizetype HeaderBytes = 3 * sizeof(std::uint32_t);

}  // namespace

QByteArray IconPixels(const QImage& image)
{
    const std::uint32_t header[3] = {std::uint32_t(image.width()), std::uint32_t(image.height()),
                                     std::uint32_t(image.format())};
    QByteArray bytes(reinterpret_cast<const char*>(header), HeaderBytes);
    bytes.append(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
    return bytes;
}

QImage IconFromPixels(const uchar* data, qsizetype size)
{
    if (!data || size < HeaderBytes)
        return QImage();
    std::uint32_t header[3];
    std::memcpy(header, data, HeaderBytes);
    if (header[0] == 0 || header[0] > 4096 || header[1] == 0 || header[1] > 4096 || header[2] == 0
        || header[2] >= QImage::NImageFormats)
        return QImage();
    QImage image(static_cast<int>(header[0]), static_cast<int>(header[1]), static_cast<QImage::Format>(header[2]));
    if (image.isNull() || size - HeaderBytes != image.sizeInBytes())
        return QImage();
    // Copied: the bytes need not lie where a row of pixels may start.
    std::memcpy(image.bits(), data + HeaderBytes, std::size_t(image.sizeInBytes()));
    return image;
}
