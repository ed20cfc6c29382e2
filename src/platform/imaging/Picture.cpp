#include "platform/imaging/Picture.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImageReader>

#include <algorithm>

namespace kvx {

namespace {

/// The format that Qt knows by this name. Qt has a name for each extension, so several may mean one format.
PictureFormat FormatNamed(const QByteArray& qtName)
{
    const PictureFormat withSeveralExtensions[] = {
        {"JPEG", {"jpg", "jpeg"}},
        {"TIFF", {"tif", "tiff"}},
        {"ICO", {"ico", "cur"}},
    };
    const QString extension = QString::fromLatin1(qtName).toLower();
    for (const PictureFormat& format : withSeveralExtensions) {
        if (format.extensions.contains(extension))
            return format;
    }
    return {extension.toUpper(), {extension}};
}

/// A drawing may hold text, and Qt ends the process when it needs a font and has no application.
bool CanDecodeHere(const QByteArray& qtName)
{
    return !qtName.startsWith("svg") || qobject_cast<QGuiApplication*>(QCoreApplication::instance());
}

} // namespace

std::vector<PictureFormat> InstalledPictureFormats()
{
    std::vector<PictureFormat> formats;
    for (const QByteArray& qtName : QImageReader::supportedImageFormats()) {
        PictureFormat format = FormatNamed(qtName);
        if (std::ranges::find(formats, format.name, &PictureFormat::name) == formats.end())
            formats.push_back(std::move(format));
    }
    std::ranges::sort(formats, {}, &PictureFormat::name);
    return formats;
}

Picture DecodePicture(ByteSpan bytes)
{
    QByteArray data = QByteArray::fromRawData(AsChars(bytes).data(), AsChars(bytes).size());
    QBuffer buffer(&data);
    if (bytes.empty() || !buffer.open(QIODevice::ReadOnly))
        return {};

    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    const QByteArray qtName = reader.format();
    if (qtName.isEmpty() || !CanDecodeHere(qtName))
        return {};

    // Qt's limit is the whole process's, and so the host's to lower; ours holds even if the host lifts it.
    if (!IsPictureSizeAllowed(reader.size()))
        return {};

    QImage image = reader.read();
    if (image.isNull())
        return {};
    return {std::move(image), FormatNamed(qtName)};
}

Bytes EncodePng(const QImage& image)
{
    QBuffer buffer;
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG"))
        return {};
    return ToBytes(AsBytes(buffer.data()));
}

QImage WithColorKey(const QImage& image, QRgb key)
{
    constexpr QRgb Transparent = 0;
    if (QList<QRgb> colors = image.colorTable(); !colors.isEmpty()) {
        std::ranges::replace(colors, key, Transparent);
        QImage keyed = image;
        keyed.setColorTable(colors);
        return keyed;
    }

    QImage keyed = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < keyed.height(); ++y) {
        if (auto* row = reinterpret_cast<QRgb*>(keyed.scanLine(y)))
            std::replace(row, row + keyed.width(), key, Transparent);
    }
    return keyed;
}

} // namespace kvx
