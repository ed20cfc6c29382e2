/*
 * Computes a 16-bit check value a byte at a time, from a table built at compile time; empty data
 * gives 0.
 */
#include "pagefile/Crc16.h"

#include <array>

namespace kvx {

namespace {

constexpr unsigned ReflectedPolynomial = 0xA001;

constexpr auto CrcOfByte = [] {
    std::array<std::uint16_t, 256> table{};
    for (unsigned value = 0; value < table.size(); ++value) {
        // Eight shifts, one for each bit: 0x80 reaches 1 after seven, and the eighth makes it
        // 0xA001.
        unsigned crc = value;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) ? (crc >> 1) ^ ReflectedPolynomial : crc >> 1;
        table[value] = static_cast<std::uint16_t>(crc);
    }
    return table;
}();

} // namespace

std::uint16_t ComputeCRC16(ByteSpan data)
{
    std::uint16_t crc = 0;
    for (const std::uint8_t byte : data)
        crc = (crc >> 8) ^ CrcOfByte[(crc ^ byte) & 0xFF];
    return crc;
}

} // namespace kvx
