#pragma once

#include "doc/pages/Page.h"
#include "support/FileSet.h"

namespace kvx {

/// The page of a text file. It has neither image nor objects: loading it puts its text into the frame's text pane.
class CTextPage : public CPage {
public:
    /// How much of a file is shown.
    static constexpr std::int64_t MaxTextBytes = 31998;

    /// A file of type Text13 is stored scrambled.
    CTextPage(CBaseDoc& document, const QString& path, FileSetType type);

    [[nodiscard]] FileSetType GetTextType() const { return m_type; }

    [[nodiscard]] bool LoadPage(CBlockList& pool, bool report) override;
    [[nodiscard]] bool Load() override { return true; }
    [[nodiscard]] bool Save() override { return true; }
    [[nodiscard]] CSize GetPageSize() const override { return DefaultPageSize; }
    [[nodiscard]] bool HasObjects() const override { return true; }

private:
    /// Nothing when `file` cannot be read, which then has the cause.
    [[nodiscard]] std::optional<QString> ReadText(CFile& file);

    FileSetType m_type;
};

} // namespace kvx
