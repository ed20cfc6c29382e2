#pragma once

#include "pagefile/pcx/DcxTable.h"
#include "pagefile/pcx/PCXFile.h"

namespace kvx {

/// A DCX file: up to 511 PCX pages behind a table of their offsets. SavePage() writes a DCX file of one page.
class DCXFile : public PCXFile {
public:
    using PCXFile::PCXFile;

    /// These two need the file open. Reading fails for a page that the table lacks.
    [[nodiscard]] bool ReadPageHeader() override;
    [[nodiscard]] bool WritePageHeader() override;
    /// Reads the table.
    [[nodiscard]] bool ReadFileHeader() override;

    /// Starts a replacement to which pages can be added. Fails unless the file is empty or a whole DCX file.
    [[nodiscard]] bool OpenForAppend();
    /// Lists a new page at the end of the replacement, makes it the current one and leaves the file there. Fails when
    /// the table is full.
    [[nodiscard]] bool WriteDcxHeader();

    [[nodiscard]] FileKind GetFileKind() override { return FileKind::Dcx; }
    [[nodiscard]] int GetPageCount() override;
    [[nodiscard]] std::int64_t GetPageDataSize() override;

    /// Builds the file anew around the page. Fails when one of its other pages could not be carried over.
    [[nodiscard]] PageResult ReplacePage(const QString& pagePath, int index, const QString& target = {}) override;

protected:
    PageResult WriteOnlyPage(const PageContent& page, CFile& out) override;

private:
    /// Whether the table lists all the pages of the open file, and all that it lists begin inside the file.
    bool IsTableComplete();
    bool CopyPageTo(int page, CFile& out);

    DcxTable m_table;
};

} // namespace kvx
