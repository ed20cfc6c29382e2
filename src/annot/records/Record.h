#pragma once

#include "annot/shapes/FreeHand.h"
#include "annot/text/TextFormat.h"
#include "platform/memory/ByteReader.h"
#include "platform/memory/ByteWriter.h"

#include <QString>

// The layout of an annotation record. See docs/ANNOTATION-FORMATS.md.

namespace kvx {

/// The part that every record starts with.
struct Record {
    static constexpr std::size_t FixedSize = 112;
    static constexpr std::size_t ExtensionSize = 7;
    /// The field of a graphic's class data that holds its file name.
    static constexpr std::size_t FileNameSize = 132;
    static constexpr int MaxMembers = 255;

    /// Of the fixed part, the extension and the class data together. A group's members are records of their own.
    std::uint32_t length = 0;
    /// A group's member count, and the border sides of every other kind.
    std::uint8_t sidesOrMembers = 0;
    AnnotType type{};
    CRect rect;
    LineCode line{};
    Shade shade{};
    Border border{};
    Arrow arrow{};
    TextFormat text{.pointSize = 0, .justify{}, .color{}};
    QString fieldName;
    /// The extension.
    Shadow shadow;
};

/// How the records of a file differ from those of a current fax page.
struct RecordFormat {
    /// From before the extension. Such records are read, but never written.
    bool older = false;
    /// In a cover: line codes are stored 3 lower, and the check value of a current record is tested.
    bool cover = false;

    [[nodiscard]] std::size_t HeadSize() const { return Record::FixedSize + (older ? 0 : Record::ExtensionSize); }
};

/// Groups lie no deeper than this in records and archives. What would not be read is not written either.
inline constexpr int MaxGroupNesting = 512;

/// Writes the fixed part with its check value, and the extension. Names that are too long are cut.
void WriteRecordHead(ByteWriter& out, const Record& record, RecordFormat format);

/// Reads the RecordFormat::HeadSize() bytes of `head`.
[[nodiscard]] Record ReadRecordHead(ByteSpan head, RecordFormat format);

/// Whether the check value of a fixed part holds, or is 0.
[[nodiscard]] bool HasValidCheck(ByteSpan head);

// Records and archives store these alike.

template <class Code>
void WriteCode(ByteWriter& out, Code code)
{
    out.U16(static_cast<std::uint16_t>(code));
}

/// Each coordinate keeps its low 16 bits.
void WritePoint(ByteWriter& out, CPoint point);
void ReadPoints(ByteReader& in, std::size_t count, CFreeHand& stroke);

/// All of a shadow but its switch.
void WriteShadowMeasures(ByteWriter& out, const Shadow& shadow);
void ReadShadowMeasures(ByteReader& in, Shadow& shadow);

} // namespace kvx
