#pragma once

#include "doc/pages/BasePage.h"
#include "pagefile/native/FXFile.h"
#include "support/TempFile.h"

#include <vector>

namespace kvx {

/// A page of a fax document: an image with an annotation layer above it, stored as one page of a page file.
class CPage : public CBasePage {
public:
    /// Page `index`, counted from 0, of the file at `path`. Reads nothing. A kind that holds no image gives no file.
    CPage(CBaseDoc& document, const QString& path, int index, FileKind kind);
    /// A blank page without a file.
    explicit CPage(CBaseDoc& document, int index = 0);

    // File

    [[nodiscard]] FileKind GetFileType() const { return m_kind; }
    /// The page's place in its file, counted from 0.
    [[nodiscard]] int GetFilePageIndex() const { return m_fileIndex; }
    [[nodiscard]] int GetFilePageCount() const;
    /// Null for a blank page and for a text page.
    [[nodiscard]] FXFile* GetPageFile() const { return dynamic_cast<FXFile*>(GetFile()); }

    /// The item of the opened file-set list that the page came from, counted from 0.
    [[nodiscard]] int GetSourceItem() const { return m_sourceItem; }
    void SetSourceItem(int item) { m_sourceItem = item; }

    /// Takes over a temporary file, which goes with the page whatever the page is called by then.
    void SetTempFile(TempFile file) { m_tempFile = std::move(file); }

    // Loading

    /// Reads the image, in the place of the present one and its changes. A failure leaves no image.
    [[nodiscard]] bool LoadPage(CBlockList& pool, bool report) override;
    /// Reads the objects. Of a layer that cannot all be read, those before the damage are kept, the user is told once
    /// for the file, and saving over that file is refused.
    [[nodiscard]] bool Load() override;
    [[nodiscard]] PageResult GetLoadResult() const { return m_loadResult; }
    /// Lets go of image and objects, with their changes.
    void Unload();

    // Image

    [[nodiscard]] CDLImageList& GetImageList() { return m_image; }
    [[nodiscard]] const CDLImageList& GetImageList() const { return m_image; }
    [[nodiscard]] bool HasImage() const { return !m_image.IsEmpty(); }
    /// 0 by 0 without an image.
    [[nodiscard]] CSize GetPageSize() const override { return {m_image.GetWidth(), m_image.GetHeight()}; }

    [[nodiscard]] bool IsModified() const override { return m_imageModified || IsAnnotModified(); }
    [[nodiscard]] bool IsImageModified() const { return m_imageModified; }
    void SetImageModified(bool modified = true);

    [[nodiscard]] bool HasImageUndo() const { return m_image.HasUndo(); }
    /// Also marks the image modified, since what is undone may have been saved.
    void UndoImage();

    void SwapOut() { m_image.SwapOut(); }
    /// False when memory is short.
    bool SwapIn() { return m_image.SwapIn(); }
    [[nodiscard]] bool IsSwappedOut() const { return m_image.IsSwappedOut(); }

    // A turn takes image and objects along. One that fails, as it does without an image, changes nothing.

    [[nodiscard]] bool Rotate(CBlockList& pool, PageTurn::Angle angle);
    [[nodiscard]] bool RotateClockwise90(CBlockList& pool) { return Rotate(pool, PageTurn::Angle::Quarter); }
    [[nodiscard]] bool Rotate180(CBlockList& pool) { return Rotate(pool, PageTurn::Angle::Half); }
    [[nodiscard]] bool RotateCounterclockwise90(CBlockList& pool)
    {
        return Rotate(pool, PageTurn::Angle::ThreeQuarters);
    }
    /// By how many degrees, clockwise, the page is turned against the one in its file.
    [[nodiscard]] int GetRotation() const;

    // Saving. The page takes its own place among any others of its file, and is coded as it was read.

    /// Writes image and objects. With a `target`, the changed file is written there and the page's own stays as it is;
    /// the page keeps its name. Either way the page then counts as saved, and as not turned. Into the page's own file
    /// only when its objects were all read.
    [[nodiscard]] bool SaveImageAndLayer(const QString& target = {});
    /// Writes the image under the objects that the file already has. Changes to the layer stay unsaved.
    [[nodiscard]] bool SaveImage();
    /// Writes the objects over the image that the file already has.
    [[nodiscard]] bool Save() override;
    /// Writes the image with the objects burnt in and, only when that has worked, makes it the page's. True once the
    /// file is written; a failure to read the page back from it is then told to the user. Reports nothing else.
    /// Refused while the layer holds only part of the stored objects.
    [[nodiscard]] bool Merge(CBlockList& pool);

protected:
    CPage(CBaseDoc& document, std::unique_ptr<CBaseFile> file, int index, FileKind kind);

private:
    /// Reads the stored objects, turned as the image is.
    [[nodiscard]] bool ReadTurnedRecords(CAnnotList& objects);
    /// Turns the layer back to where the stored image lies.
    void UndoTurns();
    PageResult Write(const CAnnotList& objects, bool merge, const QString& target = {});
    /// Tells the user of a failure. Returns whether there was none.
    bool CheckSaved(PageResult result);

    CDLImageList m_image;
    bool m_imageModified = false;
    CodingMode m_codingMode = CodingMode::Group3;
    PageResult m_loadResult = PageResult::Ok;
    FileKind m_kind;
    int m_fileIndex;
    int m_sourceItem = 0;
    std::vector<PageTurn> m_turns; ///< Since the image was last read or written.
    TempFile m_tempFile;
};

} // namespace kvx
