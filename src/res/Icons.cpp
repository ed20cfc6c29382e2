#include "res/Icons.h"

#include "res/Artwork.h"
#include "res/Commands.h"

#include <QFile>
#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPalette>
#include <QPixmapCache>
#include <QStandardPaths>

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace kvx {
namespace {

/// Breeze draws its toolbar icons on this grid, as a picture of our grid's size inside a margin.
constexpr int ToolbarGrid = 22;
/// Up to this size an icon is centred, not stretched, so that its lines stay on whole pixels.
constexpr int LargestUnscaled = 24;
constexpr qreal DisabledOpacity = 0.35;

/// A library leaves the host's choice of icon theme alone, so Breeze is read from its files.
QString BreezePath(const QString& name, int grid)
{
    const QString file = QStringLiteral("icons/breeze/actions/%1/%2.svg").arg(grid).arg(name);
    const QString path = QStandardPaths::locate(QStandardPaths::GenericDataLocation, file);
    return path.isEmpty() ? "/usr/share/" + file : path;
}

bool DesktopThemeHas(const QString& name)
{
    // Without a desktop Qt names "hicolor", which holds no command icons and is slow to search.
    const QString theme = QIcon::themeName();
    return !theme.isEmpty() && theme != "hicolor" && QIcon::hasThemeIcon(name);
}

/// Inverts an icon that is drawn all in greys close to the ink's opposite, as a light theme's are in a dark palette.
void KeepReadable(QImage& image, const QColor& ink)
{
    constexpr int GreyTolerance = 32;
    constexpr int LargestReadableDistance = 140;

    long long greyLevels = 0;
    long long greyCover = 0;
    long long cover = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor color = image.pixelColor(x, y);
            cover += color.alpha();
            if (color.value() - std::min({color.red(), color.green(), color.blue()}) <= GreyTolerance) {
                greyCover += color.alpha();
                greyLevels += color.alpha() * color.lightness();
            }
        }
    }
    const bool mostlyGrey = greyCover * 10 > cover * 9;
    if (mostlyGrey && std::abs(greyLevels / greyCover - ink.lightness()) > LargestReadableDistance)
        image.invertPixels();
}

/// Draws a named icon when it is asked for, in the palette's colours of that moment.
class NamedIconEngine final : public QIconEngine {
public:
    explicit NamedIconEngine(QString name) : m_name(std::move(name)) {}

    QIconEngine* clone() const override { return new NamedIconEngine(m_name); }
    QString iconName() override { return m_name; }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        return QSize(1, 1).scaled(size, Qt::KeepAspectRatio);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override
    {
        painter->drawPixmap(rect, Pixmap(rect.size(), painter->device()->devicePixelRatio(), mode));
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override { return Pixmap(size, 1, mode); }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State, qreal ratio) override
    {
        constexpr bool SizeIsInDevicePixels = QT_VERSION < QT_VERSION_CHECK(6, 8, 0);
        return Pixmap(SizeIsInDevicePixels ? size / ratio : size, ratio, mode);
    }

private:
    QPixmap Pixmap(const QSize& size, qreal ratio, QIcon::Mode mode) const
    {
        const int side = std::min(size.width(), size.height());
        if (side <= 0)
            return {};

        const QPalette::ColorRole role = mode == QIcon::Selected ? QPalette::HighlightedText : QPalette::WindowText;
        const QColor ink = QGuiApplication::palette().color(role);
        const qreal opacity = mode == QIcon::Disabled ? DisabledOpacity : 1;
        const QString key =
            QString::asprintf("kvx %d %g %g %x ", side, ratio, opacity, ink.rgb()) + QIcon::themeName() + u'/' + m_name;
        QPixmap pixmap;
        if (QPixmapCache::find(key, &pixmap))
            return pixmap;

        pixmap = QPixmap(QSize(side, side) * ratio);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setOpacity(opacity);
        painter.drawImage(0, 0, Render(side, ratio, ink));
        painter.end();
        pixmap.setDevicePixelRatio(ratio);
        QPixmapCache::insert(key, pixmap);
        return pixmap;
    }

    QImage Render(int side, qreal ratio, const QColor& ink) const
    {
        QImage image(QSize(side, side) * ratio, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        const auto centred = [&](int length) {
            const int pixels = qRound(length * ratio);
            const int margin = (image.width() - pixels) / 2;
            return QRect(margin, margin, pixels, pixels);
        };
        const int grid = side < ToolbarGrid ? ArtworkGrid : ToolbarGrid;
        const int drawn = side > LargestUnscaled ? side : std::min(side, grid);

        QPainter painter(&image);
        if (m_name.startsWith("kvx-")) {
            DrawArtwork(painter, AssetPath("icons/" + m_name + ".svg"), centred(drawn * ArtworkGrid / grid), ink);
        } else if (DesktopThemeHas(m_name)) {
            QImage themed = QIcon::fromTheme(m_name).pixmap(QSize(drawn, drawn), ratio).toImage();
            KeepReadable(themed, ink);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(centred(drawn), themed);
        } else if (const QString path = BreezePath(m_name, grid); QFile::exists(path)) {
            DrawArtwork(painter, path, centred(drawn), ink);
        } else {
            // Some exist only in the toolbar size, which fits once its margin is cut off.
            DrawArtwork(painter, BreezePath(m_name, ToolbarGrid), centred(drawn * ToolbarGrid / grid), ink);
        }
        painter.end();
        return image;
    }

    QString m_name;
};

} // namespace

QIcon LoadIcon(const QString& name)
{
    return name.isEmpty() ? QIcon() : QIcon(new NamedIconEngine(name));
}

QIcon CommandIcon(CommandId id)
{
    const CommandInfo* command = FindCommand(id);
    return command ? LoadIcon(command->icon) : QIcon();
}

QIcon ApplicationIcon()
{
    // A window manager is handed ready pixmaps, so these cannot wait until they are drawn.
    QIcon icon;
    for (const int side : {16, 32, 48, 128}) {
        QPixmap pixmap(side, side);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        DrawArtwork(painter, AssetPath("kelvox.svg"), pixmap.rect(), Qt::black);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace kvx
