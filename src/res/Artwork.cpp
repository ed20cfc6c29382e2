#include "res/Artwork.h"

#include <QFile>
#include <QSvgRenderer>

// The macro declares a function of the global namespace.
static bool RegisterAssets()
{
    Q_INIT_RESOURCE(kvx_assets);
    return true;
}

namespace kvx {

QString AssetPath(const QString& name)
{
    [[maybe_unused]] static const bool registered = RegisterAssets();
    return ":/kvx/" + name;
}

void DrawArtwork(QPainter& painter, const QString& path, const QRectF& bounds, const QColor& ink)
{
    // Breeze's files and ours both write this colour wherever the text colour is meant.
    constexpr const char* OutlineColor = "#232629";

    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        QSvgRenderer(file.readAll().replace(OutlineColor, ink.name().toLatin1())).render(&painter, bounds);
}

} // namespace kvx
