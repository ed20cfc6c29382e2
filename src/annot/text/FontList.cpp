/*
 * Collects face names and, for one face at a time, its point sizes: a fixed table for a scalable
 * face, and for a raster one the sizes of its normal-weight styles in Qt's font database.
 */
#include "annot/text/FontList.h"

#include "platform/gdi/Font.h"

#include <QFontDatabase>

#include <array>

namespace kvx {
namespace {

constexpr std::array ScalableSizes{8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 72};
constexpr int FallbackSize = 10;

/// An alias is not in the database, and stands for a scalable face.
bool IsRasterFace(const QString& face)
{
    return QFontDatabase::hasFamily(face) && !QFontDatabase::isSmoothlyScalable(face);
}

QList<int> NormalWeightSizes(const QString& face)
{
    // Styles are appended one after another, so sizes can repeat or fall back; RasterPointSizes
    // drops those.
    QList<int> sizes;
    for (const QString& style : QFontDatabase::styles(face)) {
        if (QFontDatabase::weight(face, style) == QFont::Normal)
            sizes += QFontDatabase::pointSizes(face, style);
    }
    return sizes;
}

} // namespace

int CFontList::LoadFaceNames()
{
    m_faces = FontFaces();
    return static_cast<int>(m_faces.size());
}

int CFontList::LoadPointSizes(const QString& face)
{
    // The faces are loaded on first use, since the check below needs them.
    if (m_faces.isEmpty())
        LoadFaceNames();
    if (!m_faces.contains(face))
        return 0;

    if (IsRasterFace(face))
        m_sizes = RasterPointSizes(NormalWeightSizes(face));
    else
        m_sizes.assign(ScalableSizes.begin(), ScalableSizes.end());
    return static_cast<int>(m_sizes.size());
}

std::vector<int> RasterPointSizes(const QList<int>& available)
{
    std::vector<int> sizes;
    for (const int size : available) {
        // Compares with the last size kept, so 8, 10, 8, 12 becomes 8, 10, 12.
        if (sizes.size() < ScalableSizes.size() && (sizes.empty() || size > sizes.back()))
            sizes.push_back(size);
    }
    if (sizes.empty())
        sizes.push_back(FallbackSize);
    return sizes;
}

} // namespace kvx
