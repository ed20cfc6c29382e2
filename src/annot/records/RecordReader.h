#pragma once

#include "annot/AnnotList.h"
#include "annot/records/Record.h"

#include <functional>
#include <optional>

namespace kvx {

class CGraphBox;

/// The records of one page, as they lie in its file.
struct RecordBlock {
    Bytes bytes;
    int count = 0; ///< Top-level records only.
    RecordFormat format;
    QString path; ///< Of the file; graphics with bare names are looked for beside it.
};

/// Makes one pass over a block that it does not trust. It only moves forward, and stops at the first damage.
///
/// The end of the block is no damage, even before the count is reached: a group in an older file claims 255 members.
class RecordReader {
public:
    explicit RecordReader(const RecordBlock& block) : m_block(block), m_in(block.bytes) {}
    explicit RecordReader(RecordBlock&&) = delete;

    /// Appends an object for each record of a known type. False at damage.
    [[nodiscard]] bool LoadAll(CAnnotList& list);
    /// As CAnnotList::LoadTextRecords().
    [[nodiscard]] bool LoadTexts(CAnnotList& list, bool fillBoxesOnly);
    /// Shows `visit` the class data of every record but a group's, group members included.
    void Scan(const std::function<void(AnnotType, ByteSpan)>& visit);

private:
    /// The scans take the fixed part as it is stored; a full load tests and mends it.
    enum class Head { AsStored, Checked };

    [[nodiscard]] std::optional<Record> ReadHead(Head how);
    /// By the record's length, which only the types that have no structure of their own rely on.
    ByteSpan TakeClassData(const Record& record);

    void LoadList(CAnnotList& list, int count, int depth);
    void AddFromRecord(CAnnotList& list, const Record& record, int depth);
    void ReadClassData(CAnnot& object, const Record& record);
    void ReadGraphic(CGraphBox& graphic);

    const RecordBlock& m_block;
    ByteReader m_in;
};

} // namespace kvx
