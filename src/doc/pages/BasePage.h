#pragma once

#include "annot/AnnotList.h"
#include "pagefile/BaseFile.h"
#include "platform/Geometry.h"

#include <memory>

namespace kvx {

class CBaseDoc;
class CBlockList;

/// The size of a page that has none of its own yet.
inline constexpr CSize DefaultPageSize{1728, 2175};

/// A page with its annotation layer. This class itself is a cover page, which is stored in a cover file.
///
/// Loading and saving tell the user of their failures, through the document. A save that fails changes nothing.
class CBasePage {
public:
    /// Reads nothing. A new cover page has no path.
    explicit CBasePage(CBaseDoc& document, const QString& path = {});
    virtual ~CBasePage();
    CBasePage(const CBasePage&) = delete;
    CBasePage& operator=(const CBasePage&) = delete;

    [[nodiscard]] CBaseDoc& GetDocument() const { return m_document; }

    // File

    /// Null for a fax page without a file.
    [[nodiscard]] CBaseFile* GetFile() const { return m_file.get(); }
    /// Empty without a file.
    [[nodiscard]] QString GetFileName() const;
    void SetFileName(const QString& path);

    /// Reads the page's image. A cover page has none and does Load().
    [[nodiscard]] virtual bool LoadPage(CBlockList& pool, bool report);
    /// Reads the annotation layer, in the place of the present one and its changes.
    [[nodiscard]] virtual bool Load();
    /// Writes the annotation layer.
    [[nodiscard]] virtual bool Save();

    // Size

    [[nodiscard]] virtual CSize GetPageSize() const { return m_size; }
    [[nodiscard]] int GetWidth() const { return GetPageSize().cx; }
    [[nodiscard]] int GetHeight() const { return GetPageSize().cy; }
    /// These two are for a cover page; a fax page is as large as its image.
    void SetWidth(int width) { m_size.cx = width; }
    void SetHeight(int height) { m_size.cy = height; }

    // Objects

    [[nodiscard]] CAnnotList& GetAnnotList() { return m_layer; }
    [[nodiscard]] const CAnnotList& GetAnnotList() const { return m_layer; }
    [[nodiscard]] CAnnotList& GetSelectionList() { return m_selection; }
    [[nodiscard]] const CAnnotList& GetSelectionList() const { return m_selection; }
    /// What the last Delete took from the layer, kept for Undo.
    [[nodiscard]] CAnnotList& GetClearedList() { return m_cleared; }
    [[nodiscard]] virtual bool HasObjects() const { return !m_layer.IsEmpty(); }

    /// Has the selection repainted, and empties it.
    void DeselectAll();
    /// Accepts the pending edits, so that they can no longer be undone.
    void CommitEdits();
    [[nodiscard]] bool CanUndo() const { return m_layer.CanUndo() || !m_cleared.IsEmpty(); }

    // State

    [[nodiscard]] virtual bool IsModified() const { return m_annotModified; }
    [[nodiscard]] bool IsAnnotModified() const { return m_annotModified; }
    /// The document's modified flag follows IsModified() of its current page.
    void SetAnnotModified(bool modified = true);

    /// Whether the page's file holds objects that could not be read, which writing the layer over it would lose.
    [[nodiscard]] bool IsLayerUnread() const;

    /// Whether the converter made the page, whose file is then a temporary one.
    [[nodiscard]] bool IsConverted() const { return m_converted; }
    void SetConverted(bool converted) { m_converted = converted; }

    /// How large a speck the next cleanup of the image removes.
    [[nodiscard]] int GetCleanupDegree() const { return m_cleanupDegree; }
    void SetCleanupDegree(int degree) { m_cleanupDegree = degree; }

protected:
    CBasePage(CBaseDoc& document, std::unique_ptr<CBaseFile> file);

    /// Reads the records in the page's file into an empty list.
    [[nodiscard]] bool ReadRecords(CAnnotList& objects);
    /// Notes whether the layer holds only part of the objects of the page's file, as it is named now.
    void SetLayerUnread(bool unread);
    /// False when writing the layer to `path` would lose objects that could not be read; tells the user so.
    [[nodiscard]] bool CheckLayerWhole(const QString& path) const;
    /// Empties the layer, the selection and the cleared list.
    void RemoveAllObjects();
    void UpdateDocumentFlag();

private:
    static constexpr int InitialCleanupDegree = 5;

    CBaseDoc& m_document;
    std::unique_ptr<CBaseFile> m_file;
    CSize m_size = DefaultPageSize;
    CAnnotList m_layer;
    CAnnotList m_selection;
    CAnnotList m_cleared;
    QString m_unreadFile; ///< The file whose objects the layer holds only part of, if any.
    bool m_annotModified = false;
    bool m_converted = false;
    int m_cleanupDegree = InitialCleanupDegree;
};

} // namespace kvx
