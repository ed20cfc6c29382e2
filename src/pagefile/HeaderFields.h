#pragma once

#include "platform/memory/Bytes.h"

#include <QString>

/// Access to single fields of a header that is kept as its stored bytes, so that the reserved ones survive.
namespace kvx::fields {

struct Field {
    std::size_t offset;
    std::size_t size;
};

/// A number of one, two or four bytes.
[[nodiscard]] std::uint32_t Get(ByteSpan header, Field field);
/// A number of one or two bytes.
[[nodiscard]] int GetSmall(ByteSpan header, Field field);
/// Keeps as many of the value's low bytes as the field has.
void Set(MutableByteSpan header, Field field, std::int64_t value);

/// The field's last byte is taken as a terminating zero.
[[nodiscard]] QString GetText(ByteSpan header, Field field);
void SetText(MutableByteSpan header, Field field, QStringView text);

/// An offset is read as a signed number here: a part is present when that is above 0.
[[nodiscard]] bool IsPresent(ByteSpan header, Field offset);

} // namespace kvx::fields
