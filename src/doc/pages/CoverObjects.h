#pragma once

#include "annot/AnnotDocument.h"
#include "annot/AnnotList.h"
#include "platform/Geometry.h"
#include "platform/files/FileError.h"

#include <QString>

#include <optional>

namespace kvx {

class CBaseFile;
class CCVPFile;

/// The steps of reading a cover file, in their order. The first that fails ends the reading.
enum class CoverLoadStep {
    Open,
    Header,
    Records,
};

/// What reading a cover file came to.
struct CoverReading {
    /// None when every step went well.
    std::optional<CoverLoadStep> failed;
    /// Why the file could not be opened.
    FileError cause = FileError::None;
    /// The page's size from the header, once the records have been read.
    CSize size;

    [[nodiscard]] bool Ok() const { return !failed; }
    /// The message that opening the cover shows for the step that failed; empty when none did.
    [[nodiscard]] QString Message() const;
};

/// Reads a cover file as opening the cover does: opens it, checks its header, reads its records into `objects`,
/// which should be empty, gives its pictures their extents, and takes its size. What could be read of damaged records
/// stays in `objects`.
[[nodiscard]] CoverReading ReadCoverFile(CCVPFile& cover, CAnnotList& objects);

/// Reads the records of a page file, if it has any, into `objects` and gives its pictures their extents. False when
/// they could not all be read; those that could stay in `objects`.
[[nodiscard]] bool ReadLayerRecords(CBaseFile& file, CAnnotList& objects);

/// The objects and size of a cover file in a layer of their own, read with no template, document or window, so on any
/// thread. The objects lie in it as in a cover's document, so their lines take the cover's pens.
///
/// The objects belong to it: none may outlive it.
class CCoverObjects final : private IAnnotDocument {
public:
    /// Reads the file at once; GetReading() tells how that went.
    explicit CCoverObjects(const QString& path);
    ~CCoverObjects();
    CCoverObjects(const CCoverObjects&) = delete;
    CCoverObjects& operator=(const CCoverObjects&) = delete;

    [[nodiscard]] bool IsLoaded() const { return m_reading.Ok(); }
    [[nodiscard]] const CoverReading& GetReading() const { return m_reading; }
    /// The objects, in drawing order; what could be read of them when the records are damaged.
    [[nodiscard]] const CAnnotList& GetAnnotList() const { return m_layer; }
    /// The size that the file's header gives; that of a new page when the cover could not be read.
    [[nodiscard]] CSize GetPageSize() const;

private:
    [[nodiscard]] bool IsFaxDocument() const override { return false; }
    [[nodiscard]] QString GetDocumentPath() const override { return m_path; }
    // Nothing shows the objects and nobody edits them.
    void InvalidateObject(const CAnnot&) override {}
    void OnObjectModified(const CAnnot&) override {}

    QString m_path;
    CAnnotList m_layer{this};
    CoverReading m_reading;
};

} // namespace kvx
