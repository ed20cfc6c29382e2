#pragma once

#include "platform/memory/Bytes.h"

#include <kvxview/Print.h>

#include <QByteArray>

#include <optional>
#include <vector>

namespace kvx {

/// One record of a record list: two values whose meaning is the list's user's, and a text of bytes as the host gave
/// them.
struct ListRecord {
    std::uint16_t valueA = 0;
    std::uint16_t valueB = 0;
    QByteArray text;

    bool operator==(const ListRecord&) const = default;
};

using ListRecords = std::vector<ListRecord>;

/// The count that the header gives, unchecked.
std::uint16_t RecordListCount(ByteSpan bytes);

/// Record `n`, counted from 0, if the count has it and it and every record before it lie within the block and the
/// size that the list gives.
[[nodiscard]] std::optional<ListRecord> RecordListGet(ByteSpan bytes, std::uint16_t n);

/// Every record that the list holds, when it is sound: the records fill the size that it gives exactly, and that
/// lies within the block. Nothing otherwise.
[[nodiscard]] std::optional<ListRecords> UnpackRecordList(ByteSpan bytes);

/// Nothing when the list would pass 65,535 bytes.
[[nodiscard]] std::optional<Bytes> PackRecordList(const ListRecords& records);

/// The records of the host's list, in order, as far as they can be read: up to its count, and up to the first that
/// reaches past the block or the list's size. Nothing when the handle names no record list. The block's lock count is
/// as it was afterwards.
[[nodiscard]] std::optional<ListRecords> ReadRecordList(HGLOBAL list);

/// A new block of global memory holding a list of the one record; 0 when the list would pass 65,535 bytes or there is
/// no memory.
[[nodiscard]] HGLOBAL NewRecordList(const ListRecord& record);

/// Appends a record to the host's list, which keeps its handle. False, with the list as it was, when it is not sound,
/// would pass 65,535 bytes or cannot grow.
[[nodiscard]] bool AppendRecord(HGLOBAL list, const ListRecord& record);

} // namespace kvx
