#pragma once

#include "faxcodec/Engine.h"
#include "pagefile/coding/PageIcon.h"
#include "platform/memory/Bytes.h"

#include <functional>
#include <optional>

namespace kvx {

class CBlockList;
class CDLImageList;
class CFile;

/// The shape of a page's coded data.
struct CodedFormat {
    CodingMode mode = CodingMode::Group3;
    int width = 0;
    /// The lines after which the page ends; 0, when reading, to go by the data.
    int height = 0;
    /// When reading: give every line twice, for a page of standard resolution.
    bool doubleRows = false;
    /// When reading raw or PCX rows: the bytes that each takes, when it is padded; 0 for just enough.
    int rowBytes = 0;
};

enum class StripResult { Failed = 0, PageComplete = 1, NeedNextStrip = 255 };

/// Streams one page at a time through the coding engine, from and to the present positions of files.
///
/// A Begin function fails when the engine refuses the format. A `length` may be untrusted: one that passes the end of
/// the file fails the run. Decoding that meets damage ends there, and the rows so far stand.
class CCodecStream {
public:
    [[nodiscard]] bool BeginDecode(CFile& reader, const CodedFormat& format);
    /// Makes `image` the page that the next `length` bytes hold, and gives its height: 0, and no bands, on failure.
    [[nodiscard]] int DecodeToImage(CDLImageList& image, CBlockList& pool, std::int64_t length);

    [[nodiscard]] bool BeginEncode(CFile& writer, const CodedFormat& format);
    /// Codes any number of whole rows. The page is finished and written out when its height is reached.
    [[nodiscard]] StripResult EncodeStrip(ByteSpan rows);

    [[nodiscard]] bool BeginTranscode(CFile& reader, const CodedFormat& format, CFile& writer, CodingMode outMode);
    /// Converts the next `length` bytes. Fails unless they hold a page that can be followed to its end.
    [[nodiscard]] bool Transcode(std::int64_t length);

    /// The rows in the next `length` bytes; nothing on failure.
    [[nodiscard]] std::optional<int> CountLines(CFile& reader, const CodedFormat& format, std::int64_t length);
    /// The icon of the page in the next `length` bytes; nothing on failure.
    [[nodiscard]] std::optional<PageIcon> MakeThumbnail(CFile& reader, const CodedFormat& format, std::int64_t length);

    /// The rows that the last run has put out.
    [[nodiscard]] int GetRows() const { return m_block.totalRows; }

private:
    /// Takes what the engine has ready. `more` says that the run goes on and will need room again.
    using OutputHandler = std::function<bool(ByteSpan ready, bool more)>;

    bool SetUp(const CodedFormat& format, CodingMode inMode, CodingMode outMode);
    void UseOwnOutput(std::size_t size);
    EngineResult RunUntilInputNeeded(const OutputHandler& take);
    EngineResult RunOverFile(std::int64_t length, const OutputHandler& take);
    bool DecodeRows(std::int64_t length, const std::function<void(ByteSpan)>& take);
    OutputHandler WriteOutput();

    EngineBlock m_block;
    CFile* m_reader = nullptr;
    CFile* m_writer = nullptr;
    Bytes m_output;
};

} // namespace kvx
