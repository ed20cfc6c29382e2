#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <span>
#include <vector>

namespace kvx {

/// The faces that the font controls offer and, for one face at a time, its point sizes.
class CFontList {
public:
    /// Rebuilds the list of faces and returns their number.
    int LoadFaceNames();
    /// Empty when `index` is out of range.
    [[nodiscard]] QString GetFaceName(int index) const { return m_faces.value(index); }

    /// Builds the sizes of a face, named exactly, and returns their number. For a face that is not listed it
    /// returns 0 and leaves the sizes as they were.
    int LoadPointSizes(const QString& face);
    /// The sizes loaded last, ascending.
    [[nodiscard]] std::span<const int> GetPointSizes() const { return m_sizes; }

private:
    QStringList m_faces;
    std::vector<int> m_sizes;
};

/// The sizes to offer for a raster face whose normal-weight fonts come in the sizes `available`: at most 15, and
/// only those that keep the list ascending. A face that has none gets the single size 10.
[[nodiscard]] std::vector<int> RasterPointSizes(const QList<int>& available);

} // namespace kvx
