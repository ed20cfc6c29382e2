#pragma once

#include <QRgb>

/// The colours that the module draws with. Any other is made with qRgb().
namespace kvx::Color {

inline constexpr QRgb Black = qRgb(0, 0, 0);
inline constexpr QRgb DarkGrey = qRgb(64, 64, 64);
inline constexpr QRgb Grey = qRgb(128, 128, 128);
inline constexpr QRgb LightGrey = qRgb(192, 192, 192);
inline constexpr QRgb White = qRgb(255, 255, 255);
inline constexpr QRgb Red = qRgb(255, 0, 0);
inline constexpr QRgb Green = qRgb(0, 255, 0);

} // namespace kvx::Color
