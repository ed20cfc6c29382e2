#pragma once

#include <kvxview/HostMessages.h>

#include <cstdint>

namespace kvx {

/// A window message and the types of its arguments: `inline constexpr Message<Units> WM_SETSTATUSUNITS{WM_USER + 1};`
/// The arguments are values or pointers, never references, since a posted message outlives its sender's call.
template <class... Args>
struct Message {
    std::uint32_t number;
};

/// The module's private messages are numbered from here.
inline constexpr std::uint32_t WM_USER = 0x0400;

/// Asks a frame to close, as its close box does.
inline constexpr Message<> WM_CLOSE{0x0010};

/// To a host: a command id. Commands for the module's own windows go through SendCommand and PostCommand.
inline constexpr Message<std::uint32_t> WM_COMMAND{HostMessage::Command};

/// To a host: MouseKeys::Bits() and the point, x in the low and y in the high 16 bits.
inline constexpr Message<std::uint32_t, std::uint32_t> WM_RBUTTONDOWN{HostMessage::RightButtonDown};

} // namespace kvx
