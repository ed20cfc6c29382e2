#pragma once

#include "annot/AnnotList.h"
#include "annot/text/FillBox.h"
#include "platform/Geometry.h"
#include "platform/memory/Bytes.h"
#include "tests/support/CoverDocument.h"

#include <QString>

// Covers made for a test, saved as the designer saves them.
namespace kvx::test {

/// The size of the page that the covers of these tests have.
inline constexpr CSize CoverPage{1728, 2156};

class CoverBuilder {
public:
    CoverBuilder() = default;
    CoverBuilder(const CoverBuilder&) = delete;
    CoverBuilder& operator=(const CoverBuilder&) = delete;
    ~CoverBuilder() { layer.RemoveAll(); }

    CFillBox& AddField(const QString& name, const CRect& rect, const QString& text = {});
    CTextBox& AddText(const CRect& rect, const QString& text);

    /// Saves the layer as a cover in the scratch folder and returns its path.
    QString Save(const QString& name = "cover.cvp", CSize page = CoverPage) const;

    CoverDocument document;
    CAnnotList layer{&document};
};

/// The bytes of a data file: each pair is an entry's name and value, the first the cover's.
Bytes DataFileBytes(std::initializer_list<std::pair<QByteArray, QByteArray>> entries);

} // namespace kvx::test
