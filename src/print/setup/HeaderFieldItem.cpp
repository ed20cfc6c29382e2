/*
 * Turns a field's format bits into the text to show and its DrawText flags; the two functions test
 * separate bits, so 0x0204 gives right-aligned text ending in a colon.
 */
#include "print/setup/HeaderFieldItem.h"

namespace kvx {

QString FormattedFieldText(const QString& text, std::uint32_t format)
{
    if (format & HeaderTextFormat::AppendSpace)
        return text + u' ';
    if (format & HeaderTextFormat::AppendColon)
        return text + u':';
    return text;
}

DrawTextFormat FieldTextLayout(std::uint32_t format)
{
    DrawTextFormat alignment = DT_CENTER;
    if (format == 0 || (format & HeaderTextFormat::AlignLeft))
        alignment = DT_LEFT;
    else if (format & HeaderTextFormat::AlignRight)
        alignment = DT_RIGHT;
    return alignment | DT_SINGLELINE | DT_VCENTER;
}

} // namespace kvx
