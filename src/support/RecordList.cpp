/*
 * Packs, reads and extends record lists, and offers them to the host through the PEHandle
 * functions. Reading comes in two strengths: ReadRecords() keeps what it can of a damaged list,
 * while UnpackRecordList() demands an exact fit. Appending uses the strict one, because it
 * rewrites the whole list from the records it read.
 */
#include "support/RecordList.h"

#include "platform/memory/GlobalBlock.h"
#include "support/ListBlock.h"

#include <algorithm>
#include <cstring>

namespace kvx {
namespace {

// Two values and the text's length, 16 bits each, stand before the text.
constexpr std::size_t RecordHeaderSize = 6;

/// The first records, up to `count`, that lie within the list; nothing when the bytes are no list.
std::optional<ListRecords> ReadRecords(ByteSpan bytes, std::size_t count)
{
    std::optional<ByteReader> reader = ListBlock::Entries(bytes);
    if (!reader)
        return std::nullopt;
    ListRecords records;
    while (records.size() < count) {
        ListRecord record;
        record.valueA = reader->U16();
        record.valueB = reader->U16();
        const ByteSpan text = reader->Take(reader->U16());
        // One check covers all the reads above, so a record that is cut short is dropped whole.
        if (!reader->Ok())
            break;
        // The text is copied, so the records stay valid after the block is unlocked.
        record.text = AsChars(text).toByteArray();
        records.push_back(std::move(record));
    }
    return records;
}

std::size_t PackedSize(const ListRecords& records)
{
    // Counted in size_t, so a list that is too long shows as such and does not wrap at 16 bits.
    // Texts of 3 and 5 bytes give 6 + 9 + 11 = 26.
    std::size_t size = ListBlock::HeaderSize;
    for (const ListRecord& record : records)
        size += RecordHeaderSize + static_cast<std::size_t>(record.text.size());
    return size;
}

ListRecord MakeRecord(DWORD valueA, const char* text, DWORD valueB)
{
    // The values keep their low 16 bits, as the list's fields are 16 bits wide.
    return {static_cast<std::uint16_t>(valueA), static_cast<std::uint16_t>(valueB), QByteArray(text ? text : "")};
}

} // namespace

std::uint16_t RecordListCount(ByteSpan bytes)
{
    return ListBlock::Count(bytes);
}

std::optional<ListRecord> RecordListGet(ByteSpan bytes, std::uint16_t n)
{
    if (n >= RecordListCount(bytes))
        return std::nullopt;
    // Records vary in length, so reaching record `n` means walking all before it. Reading stops at
    // n + 1 records, which makes the last one the answer.
    const std::optional<ListRecords> records = ReadRecords(bytes, std::size_t{n} + 1);
    if (!records || records->size() <= n)
        return std::nullopt;
    return records->back();
}

std::optional<ListRecords> UnpackRecordList(ByteSpan bytes)
{
    const std::size_t count = RecordListCount(bytes);
    const std::size_t total = ListBlock::TotalSize(bytes);
    std::optional<ListRecords> records = ReadRecords(bytes, count);
    // Bytes left over also count as damage: a total of 30 over records that fill 26 is refused.
    if (!records || records->size() != count || total > bytes.size() || PackedSize(*records) != total)
        return std::nullopt;
    return records;
}

std::optional<Bytes> PackRecordList(const ListRecords& records)
{
    // This check comes before the casts below and makes them lossless: within 65,535 bytes there
    // is room for at most 10,921 records, or for one text of 65,523 bytes.
    if (PackedSize(records) > ListBlock::MaxSize)
        return std::nullopt;
    ByteWriter writer = ListBlock::Begin(static_cast<std::uint16_t>(records.size()));
    for (const ListRecord& record : records) {
        writer.U16(record.valueA);
        writer.U16(record.valueB);
        writer.U16(static_cast<std::uint16_t>(record.text.size()));
        writer.Write(AsBytes(record.text));
    }
    return ListBlock::Finish(std::move(writer));
}

std::optional<ListRecords> ReadRecordList(HGLOBAL list)
{
    const GlobalLock lock(list);
    return ReadRecords(lock.Data(), RecordListCount(lock.Data()));
}

HGLOBAL NewRecordList(const ListRecord& record)
{
    const std::optional<Bytes> bytes = PackRecordList({record});
    return bytes ? MakeGlobalBlock(*bytes) : 0;
}

bool AppendRecord(HGLOBAL list, const ListRecord& record)
{
    // The temporary lock ends with this statement.
    std::optional<ListRecords> records = UnpackRecordList(GlobalLock(list).Data());
    if (!records)
        return false;
    records->push_back(record);
    const std::optional<Bytes> bytes = PackRecordList(*records);
    // Our own lock is undone before the block grows: a block that someone holds locked cannot move.
    if (!bytes || !KvxGlobalReAlloc(list, bytes->size()))
        return false;
    // Nothing is written until the block has grown, so a failure leaves the old list intact. The
    // block is locked afresh because growing may have moved it.
    std::ranges::copy(*bytes, GlobalLock(list).Data().begin());
    return true;
}

} // namespace kvx

using namespace kvx;

HGLOBAL PEHandle_New(DWORD valueA, const char* text, DWORD valueB)
{
    return NewRecordList(MakeRecord(valueA, text, valueB));
}

BOOL PEHandle_Add(HGLOBAL list, DWORD valueA, const char* text, DWORD valueB)
{
    return AppendRecord(list, MakeRecord(valueA, text, valueB));
}

BOOL PEHandle_Delete(HGLOBAL list)
{
    return KvxGlobalFree(list);
}

WORD PEHandle_GetCount(HGLOBAL list)
{
    return RecordListCount(GlobalLock(list).Data());
}

BOOL PEHandle_Get(HGLOBAL list, WORD n, WORD* valueA, WORD* valueB, char* text)
{
    const std::optional<ListRecord> record = RecordListGet(GlobalLock(list).Data(), n);
    // All is checked before the first write, so on FALSE the caller's variables are unchanged.
    if (!record || !valueA || !valueB || !text)
        return FALSE;
    *valueA = record->valueA;
    *valueB = record->valueB;
    // The length is copied explicitly because the text may hold zero bytes. The caller's buffer
    // needs room for the text and one closing zero.
    std::memcpy(text, record->text.constData(), static_cast<std::size_t>(record->text.size()));
    text[record->text.size()] = '\0';
    return TRUE;
}
