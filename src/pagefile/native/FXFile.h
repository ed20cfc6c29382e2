#pragma once

#include "pagefile/BaseFile.h"
#include "pagefile/PageContent.h"
#include "pagefile/coding/PageIcon.h"
#include "pagefile/native/FaxPageHeader.h"
#include "pagefile/native/PageChain.h"

namespace kvx {

/// A native fax file, and the base of the classes of the other page image formats.
///
/// The page operations work on the current page, and open and close the file themselves. One that fails leaves every
/// file as it was. Where one takes a `target`, the changed file is written under that name and this one stays as it is;
/// without one, this file is replaced.
class FXFile : public CBaseFile {
public:
    using CBaseFile::CBaseFile;

    void Reset() override;

    // Headers

    /// These two need the file open.
    [[nodiscard]] bool ReadPageHeader() override;
    /// Writes fresh check values, and raises version 100 to 200.
    [[nodiscard]] bool WritePageHeader() override;
    /// These two work on the first page's header, and open a closed file for the while. The version is kept.
    [[nodiscard]] virtual bool ReadFileHeader();
    [[nodiscard]] virtual bool WriteFileHeader();
    /// Makes a fresh header for the current page, which the next WritePageHeader() writes.
    virtual void InitFileHeader(int lines, int width, int fine, std::int64_t dataLength, QStringView description);

    [[nodiscard]] const CFaxPageHeader& GetPageHeader() const { return m_pageHeader; }
    /// Makes it the current page's header and writes it.
    [[nodiscard]] bool SetPageHeader(const CFaxPageHeader& header);

    /// These four work on the header in memory.
    [[nodiscard]] virtual int GetWidth() const { return m_pageHeader.GetWidth(); }
    virtual void SetWidth(int width) { m_pageHeader.SetWidth(width); }
    [[nodiscard]] virtual int GetLineCount() const { return m_pageHeader.GetLines(); }
    virtual void SetLineCount(int lines) { m_pageHeader.SetLines(lines); }

    [[nodiscard]] bool HasAnnotations() override;
    [[nodiscard]] std::int64_t GetAnnotationOffset() override;
    [[nodiscard]] std::int64_t GetAnnotationLength() override;
    [[nodiscard]] int GetAnnotationCount() override;
    [[nodiscard]] int GetVersionByte() override;
    [[nodiscard]] CodingMode GetCodingType() override;
    [[nodiscard]] int GetFineResolution() override;
    [[nodiscard]] virtual std::int64_t GetPageDataSize();

    // The file as a whole

    [[nodiscard]] bool IsImageFile() const override { return true; }
    [[nodiscard]] FileKind GetFileKind() override;
    /// At least 1, and no more than the file has room for.
    [[nodiscard]] virtual int GetPageCount();
    /// GetPageCount(), less the pages that would follow one that the end of the file cuts short: none of those can be
    /// read.
    [[nodiscard]] int GetReachablePageCount();
    [[nodiscard]] std::optional<QString> GetFileDescription() override;
    [[nodiscard]] virtual bool SetFileDescription(QStringView description);

    // Loading

    /// Decodes the page into `image` and tells how it was coded. A file of the older form is converted first.
    virtual PageResult LoadPage(CBlockList& pool, CDLImageList& image, CodingMode& codingMode);

    // Saving

    /// Writes the page, with its records and a new icon, as the only page of the file at `path`.
    virtual PageResult SavePage(const PageContent& page, const QString& path);
    /// SavePage() for a file of one page. Pages that this file turns out to have besides are never overwritten.
    PageResult SavePageViaTemp(const PageContent& page, const QString& target = {});
    /// Puts the page in the current page's place among the others.
    PageResult ReplacePageViaTemp(const PageContent& page, const QString& target = {});
    /// Puts the page of the one-page file at `pagePath`, as SavePage() writes it, in the place of page `index`. A file
    /// that no longer has that page, as one that something else has replaced, gives ReadFailed and is left as it is.
    [[nodiscard]] virtual PageResult ReplacePage(const QString& pagePath, int index, const QString& target = {});

    /// Replaces the page's records with those of `layer`, and keeps its coded data and its icon.
    PageResult SaveAnnotations(const IAnnotLayer& layer, const QString& target = {});
    PageResult RemoveAnnotations();

    /// Makes the file anew, with the page's bits and neither records nor icon.
    PageResult CreateWithPage(const PageContent& page);
    /// Writes header and bits into the file just created, through the header operations of the object's class.
    virtual PageResult WritePageImage(const PageContent& page);

    // Icons

    /// Makes the page's icon and stores it at the page's end. NothingToDo when it has one, or is too wide for one.
    PageResult AppendPageIcon();
    /// The page's stored icon, or else one made for the occasion and not stored. Empty when neither can be had.
    [[nodiscard]] PageIcon GetPageIcon();

    // Coding

    /// Converts the page's data, at which the open file must stand, into `writer`. Gives the rows written, or nothing.
    [[nodiscard]] std::optional<int> TranscodePageTo(CFile& writer, CodingMode mode, bool doubleRows);
    /// Brings every page into Group 3 or Group 4 coding, and keeps all else.
    [[nodiscard]] bool ConvertCoding(CodingMode toMode);
    [[nodiscard]] bool ToGroup4() { return ConvertCoding(CodingMode::Group4); }
    [[nodiscard]] bool ToGroup3() { return ConvertCoding(CodingMode::Group3); }

private:
    bool ReadNativeHeaderAt(std::int64_t offset, CFaxPageHeader& header);
    bool FindCurrentPage();
    const CFaxPageHeader& LoadedHeader();
    /// Opens the file and reads the current page's header, converting a file of the older form on the way.
    PageResult OpenNativePage();
    /// Writes the file anew, with page `index` as `rewrite` makes it.
    PageResult RewritePage(int index, const QString& target, const PageRewriter& rewrite);
    PageResult ReplaceRecords(const IAnnotLayer* layer, const QString& target);
    /// Closes the file, and reads the page's header again if the file has been replaced.
    PageResult EndChange(PageResult result);

    CFaxPageHeader m_pageHeader;
    CFaxPageHeader m_fileHeader;
};

} // namespace kvx
