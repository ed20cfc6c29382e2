#pragma once

#include "platform/Geometry.h"
#include "platform/files/IniStore.h"
#include "platform/memory/Bytes.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace kvx {

/// The dock bar ids that a stored layout names a side by.
namespace DockBarId {
inline constexpr std::uint32_t Top = 0xE81B;
inline constexpr std::uint32_t Left = 0xE81C;
inline constexpr std::uint32_t Right = 0xE81D;
inline constexpr std::uint32_t Bottom = 0xE81E;
} // namespace DockBarId

/// How a bar was placed: floating, docked, or docked with no position worth keeping.
enum class DockState : std::uint32_t { Floating = 0, Docked = 1, DockedNoPosition = 2 };

/// The kinds of bar a layout can make.
enum class BarType : std::uint32_t { Plain = 0, Font = 1, RegionType = 2 };

/// The size of one button record of "CurData". Bytes 4 to 7 hold the string id of the button's command text.
inline constexpr std::size_t ButtonRecordSize = 452;

/// One toolbar as the layout stores it.
struct BarRecord {
    int id = 0;
    QString name;
    std::vector<std::uint32_t> ids; ///< Command ids of the buttons; 0 is a separator.
    Bytes records;                  ///< ButtonRecordSize bytes per button.
    bool visible = true;
    DockState dock = DockState::Docked;
    std::uint32_t dockedTo = DockBarId::Top;
    bool readOnly = false;
    BarType type = BarType::Plain;
    bool fixedSize = false;
    bool nonRemovable = false;
    /// Floating: the tool window in screen coordinates. Docked: the bar in the coordinates of its side's dock area.
    CRect point;

    friend bool operator==(const BarRecord&, const BarRecord&) = default;
};

/// The toolbars of one frame, in the order in which they are stored: top, bottom, left and right side from the frame's
/// edge inwards, then the floating ones.
struct BarLayout {
    std::uint32_t style = 0x21;
    bool visible = true;
    std::vector<BarRecord> bars;

    friend bool operator==(const BarLayout&, const BarLayout&) = default;
};

/// Replaces the layout of `section` in `store`, old entries included, in one safe write.
[[nodiscard]] bool SaveBarLayout(const IniStore& store, const QString& section, const BarLayout& layout);

/// The layout of `section`; nothing when there is none or when any of it is damaged, so that the caller makes its
/// default bars rather than half of a layout.
[[nodiscard]] std::optional<BarLayout> LoadBarLayout(const IniStore& store, const QString& section);

/// A button record that names `command` as its text.
[[nodiscard]] Bytes MakeButtonRecord(std::uint32_t command);
/// The string id in bytes 4 to 7 of button record `index`.
[[nodiscard]] std::uint32_t ButtonRecordText(const Bytes& records, std::size_t index);

} // namespace kvx
