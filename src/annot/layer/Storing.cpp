/*
 * Reads annotation records from page files and writes them back, for native pages and for covers.
 * Reading goes through ReadRecordBlock, which fetches the bytes together with their count and
 * format, and RecordReader then loads objects from the block or just scans it. Writing goes
 * through WriteRecordsTo; a cover reaches it by way of CoverLayer, which the cover file calls back
 * while it saves.
 */
#include "annot/AnnotList.h"

#include "annot/records/RecordReader.h"
#include "annot/records/RecordWriter.h"
#include "pagefile/cover/CVPFile.h"
#include "pagefile/native/FaxPageHeader.h"
#include "platform/memory/Windows1252.h"
#include "support/TextUtilities.h"

namespace kvx {

namespace {

/// The records of the file's current page; nothing when they cannot be read.
std::optional<RecordBlock> ReadRecordBlock(CBaseFile& file)
{
    const ScopedOpen open(file);
    if (!open || !file.ReadPageHeader())
        return std::nullopt;
    // A page without annotations yields an empty block, which is a success, unlike the nullopt of
    // a page that cannot be read.
    if (!file.HasAnnotations())
        return RecordBlock{};

    std::optional<Bytes> bytes = file.ReadAt(file.GetAnnotationOffset(), file.GetAnnotationLength());
    if (!bytes)
        return std::nullopt;
    // Covers and native pages number their versions separately, so the kind of file must be known
    // before its version byte can be judged. Any version other than the current one counts as
    // older.
    const bool cover = dynamic_cast<const CCVPFile*>(&file) != nullptr;
    const int currentVersion = cover ? CCoverFileHeader::CurrentVersion : CFaxPageHeader::CurrentVersion;
    const RecordFormat format{.older = file.GetVersionByte() != currentVersion, .cover = cover};
    return RecordBlock{std::move(*bytes), file.GetAnnotationCount(), format, file.GetFileName()};
}

void ScanRecords(CBaseFile& file, const std::function<void(AnnotType, ByteSpan)>& visit)
{
    // An unreadable file is never visited, so the callers' start values stand: a count of 0, or
    // false.
    if (const std::optional<RecordBlock> block = ReadRecordBlock(file))
        RecordReader(*block).Scan(visit);
}

bool WriteRecordsTo(CFile& file, const CAnnotList& objects, RecordFormat format)
{
    // The records are built in full first, so if that fails nothing is written to the file.
    const std::optional<Bytes> records = WriteRecords(objects, format);
    return records && file.Write(*records);
}

/// A list as a cover stores it.
class CoverLayer : public IAnnotLayer {
public:
    // Holds a reference only, so the list must outlive the layer.
    explicit CoverLayer(const CAnnotList& objects) : m_objects(objects) {}

    int GetCount() const override { return m_objects.GetCount(); }
    bool SaveRecords(CFile& file) const override { return WriteRecordsTo(file, m_objects, {.cover = true}); }
    void DrawOnPage(CDC& dc, const CRect& clip) const override { m_objects.DrawOnPage(dc, clip); }

private:
    const CAnnotList& m_objects;
};

} // namespace

bool CAnnotList::LoadRecords(CBaseFile& file)
{
    const std::optional<RecordBlock> block = ReadRecordBlock(file);
    return block && RecordReader(*block).LoadAll(*this);
}

bool CAnnotList::LoadTextRecords(CBaseFile& file, bool fillBoxesOnly)
{
    const std::optional<RecordBlock> block = ReadRecordBlock(file);
    return block && RecordReader(*block).LoadTexts(*this, fillBoxesOnly);
}

int CAnnotList::CountFillFields(CBaseFile& file)
{
    int count = 0;
    // The comparison adds 1 for a fill box and 0 for other records.
    ScanRecords(file, [&](AnnotType type, ByteSpan) { count += type == AnnotType::FillBox; });
    return count;
}

bool CAnnotList::FileHasFieldTokens(CBaseFile& file)
{
    bool found = false;
    ScanRecords(file, [&](AnnotType type, ByteSpan text) {
        // The scan runs on to its end, but once a token is found the text of later records is no
        // longer converted.
        if (type == AnnotType::TextBox || type == AnnotType::FillBox)
            found = found || ContainsFieldToken(FromWindows1252(UpToZero(text)));
    });
    return found;
}

bool CAnnotList::SaveRecords(CFile& file) const
{
    return WriteRecordsTo(file, *this, {});
}

PageResult CAnnotList::SaveCover(CCVPFile& file, CSize page, const QString& target) const
{
    CCoverFileHeader header = file.GetHeader();
    // Loading takes any bytes for a header, but what is saved must be known for a cover.
    header.UpdateCRC();
    // The check follows the update of the CRC, so it does not fail over an outdated sum. A header
    // that still fails is replaced by a default one, which is why the size and the flag are set
    // afterwards.
    if (!header.IsValid())
        header = {};
    header.SetWidth(page.cx);
    header.SetHeight(page.cy);
    header.SetNoFillFields(GetFirstFillBox() == nullptr);
    // The temporary layer lives until Save returns, which is as long as the reference in it is
    // needed.
    return file.Save(header, CoverLayer(*this), target);
}

} // namespace kvx
