// The table formats: every cell is a label, never a number or a formula, so that the text stays as recognised.

#include "Bytes.h"
#include "Writers.h"

#include <algorithm>
#include <ctime>

namespace kvxocrconvert {
namespace {

std::size_t ColumnCount(const std::vector<Row>& rows)
{
    std::size_t columns = 0;
    for (const Row& row : rows)
        columns = std::max(columns, row.size());
    return columns;
}

} // namespace

std::optional<std::string> WriteDbase(const Pages& pages)
{
    // Character fields hold at most 254 bytes; a table has at most 255 fields, and at least one.
    constexpr std::size_t FieldLength = 254;
    constexpr std::size_t MostFields = 255;
    const std::vector<Row> rows = TableRows(pages, FieldLength, false);
    const std::size_t fields = std::max<std::size_t>(1, ColumnCount(rows));
    if (fields > MostFields)
        return std::nullopt;

    const std::time_t now = std::time(nullptr);
    std::tm date{};
    localtime_r(&now, &date);

    ByteWriter out;
    out.U8(0x03); // dBASE IV, no memo file
    out.U8(date.tm_year);
    out.U8(date.tm_mon + 1);
    out.U8(date.tm_mday);
    out.U32(static_cast<std::uint32_t>(rows.size()));
    out.U16(static_cast<std::uint32_t>(32 + 32 * fields + 1));
    out.U16(static_cast<std::uint32_t>(1 + FieldLength * fields));
    out.Zeros(17);
    out.U8(0x57); // the language driver: Windows ANSI, code page 1252
    out.Zeros(2);
    for (std::size_t f = 0; f < fields; ++f) {
        const std::string name = "C" + std::to_string(f + 1);
        out.Text(name);
        out.Zeros(11 - name.size());
        out.Text("C");
        out.Zeros(4);
        out.U8(FieldLength);
        out.Zeros(15);
    }
    out.U8(0x0D);
    for (const Row& row : rows) {
        out.U8(' '); // not deleted
        for (std::size_t f = 0; f < fields; ++f) {
            const std::string value = f < row.size() ? Encode(row[f], Charset::Windows1252) : std::string();
            out.Text(value);
            out.Text(std::string(FieldLength - value.size(), ' '));
        }
    }
    out.U8(0x1A);
    return out.Take();
}

std::optional<std::string> WriteLotus(const Pages& pages)
{
    // A label holds at most 240 characters, its alignment prefix included; a sheet has 256 columns and 8192 rows.
    constexpr std::size_t LongestLabel = 239;
    const std::vector<Row> rows = TableRows(pages, LongestLabel, true);
    const std::size_t columns = ColumnCount(rows);
    if (columns > 256 || rows.size() > 8192)
        return std::nullopt;

    ByteWriter out;
    auto record = [&](std::uint32_t type, std::uint32_t length) {
        out.U16(type);
        out.U16(length);
    };
    record(0x0000, 2); // BOF
    out.U16(0x0406);   // release 2
    record(0x0006, 8); // RANGE
    out.U16(0);
    out.U16(0);
    out.U16(columns ? static_cast<std::uint32_t>(columns - 1) : 0);
    out.U16(rows.empty() ? 0 : static_cast<std::uint32_t>(rows.size() - 1));
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            if (rows[r][c].empty())
                continue;
            const std::string text = "'" + Encode(rows[r][c], Charset::Dos437);
            record(0x000F, static_cast<std::uint32_t>(5 + text.size() + 1)); // LABEL
            out.U8(0xFF);                                                    // the sheet's default format
            out.U16(static_cast<std::uint32_t>(c));
            out.U16(static_cast<std::uint32_t>(r));
            out.Text(text);
            out.U8(0);
        }
    }
    record(0x0001, 0); // EOF
    return out.Take();
}

std::optional<std::string> WriteExcel(const Pages& pages, int biffVersion)
{
    // A label holds at most 255 characters; a sheet has 256 columns and 16384 rows.
    constexpr std::size_t LongestLabel = 255;
    const std::vector<Row> rows = TableRows(pages, LongestLabel, true);
    const std::size_t columns = ColumnCount(rows);
    if (columns > 256 || rows.size() > 16384)
        return std::nullopt;

    ByteWriter out;
    auto record = [&](std::uint32_t id, std::uint32_t length) {
        out.U16(id);
        out.U16(length);
    };
    record(biffVersion == 3 ? 0x0209 : 0x0409, 6); // BOF
    out.U16(0);
    out.U16(0x0010); // a worksheet
    out.U16(0);
    record(0x0042, 2); // CODEPAGE
    out.U16(1252);
    constexpr std::string_view FontName = "Arial";
    record(0x0231, static_cast<std::uint32_t>(7 + FontName.size())); // FONT
    out.U16(200);                                                    // 10 points, in twips
    out.U16(0);
    out.U16(0x7FFF); // the window's text colour
    out.U8(static_cast<std::uint32_t>(FontName.size()));
    out.Text(FontName);
    record(biffVersion == 3 ? 0x0243 : 0x0443, 12); // XF: a cell of font 0 in the General format
    out.U8(0);
    out.U8(0);
    if (biffVersion == 3) {
        out.U8(0x01); // locked
        out.U8(0);
        out.U16(0);
    } else {
        out.U16(0x0001); // locked, parent style 0
        out.U8(0);
        out.U8(0);
    }
    out.U16(0);
    out.U32(0);
    record(0x0200, 10); // DIMENSIONS: first row, last row + 1, first column, last column + 1
    out.U16(0);
    out.U16(static_cast<std::uint32_t>(rows.size()));
    out.U16(0);
    out.U16(static_cast<std::uint32_t>(columns));
    out.U16(0);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            if (rows[r][c].empty())
                continue;
            const std::string text = Encode(rows[r][c], Charset::Windows1252);
            record(0x0204, static_cast<std::uint32_t>(8 + text.size())); // LABEL
            out.U16(static_cast<std::uint32_t>(r));
            out.U16(static_cast<std::uint32_t>(c));
            out.U16(0);
            out.U16(static_cast<std::uint32_t>(text.size()));
            out.Text(text);
        }
    }
    record(0x000A, 0); // EOF
    return out.Take();
}

} // namespace kvxocrconvert
