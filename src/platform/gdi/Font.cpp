#include "platform/gdi/Font.h"

#include <QFontDatabase>
#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace kvx {
namespace {

constexpr int PointsPerInch = 72;

// The font engine works in 16-bit sizes, and a stored point size can ask for more.
constexpr int MaxHeight = 8192;

// Documents name these faces, which are seldom installed here. Fontconfig has a metric twin for Arial.
constexpr QLatin1StringView Arial{"Arial"};
constexpr QLatin1StringView DialogSans{"MS Sans Serif"};

} // namespace

int CFont::HeightOfPoints(int points, int pixelsPerInch)
{
    return MulDiv(points, pixelsPerInch, PointsPerInch);
}

QFont CFont::ToQFont() const
{
    QFont font;
    const bool isAlias = face.isEmpty() || face.compare(DialogSans, Qt::CaseInsensitive) == 0;
    font.setFamilies({isAlias ? QString(Arial) : face});
    font.setPixelSize(std::clamp(height, 1, MaxHeight));
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

TextMetrics CFont::Metrics() const
{
    const QFontMetricsF metrics(ToQFont());
    const int ascent = qRound(metrics.ascent());
    const int descent = qRound(metrics.descent());
    return {ascent, descent, ascent + descent, std::max(0, qRound(metrics.leading())),
            qRound(metrics.averageCharWidth())};
}

double CFont::Advance(const QString& text) const
{
    return QFontMetricsF(ToQFont()).horizontalAdvance(text);
}

CSize CFont::Extent(const QString& text) const
{
    return {static_cast<int>(std::ceil(Advance(text))), Metrics().height};
}

QStringList FontFaces()
{
    QStringList faces = QFontDatabase::families();
    faces << Arial << DialogSans;
    faces.removeDuplicates();
    faces.sort(Qt::CaseInsensitive);
    return faces;
}

} // namespace kvx
