#pragma once

#include <compare>
#include <cstdint>

namespace kvx {

/// Identifies a command, whether it comes from a menu, a button, a key or the host.
class CommandId {
public:
    /// No command: a separator in a menu or a bar.
    constexpr CommandId() = default;
    constexpr explicit CommandId(std::uint32_t value) : m_value(value) {}

    [[nodiscard]] constexpr std::uint32_t Value() const { return m_value; }
    constexpr explicit operator bool() const { return m_value != 0; }
    // clang-tidy 14 takes the 0 that the result is compared with for a null pointer.
    // NOLINTNEXTLINE(modernize-use-nullptr)
    constexpr auto operator<=>(const CommandId&) const = default;

    /// The command `offset` places further on in a run of consecutive ids.
    constexpr CommandId operator+(int offset) const { return CommandId(m_value + static_cast<std::uint32_t>(offset)); }
    /// The place of this command in the run that starts at `first`.
    constexpr int operator-(CommandId first) const { return static_cast<int>(m_value - first.m_value); }

private:
    std::uint32_t m_value = 0;
};

/// A run of consecutive commands, both ends included.
struct CommandRange {
    CommandId first;
    CommandId last;

    [[nodiscard]] constexpr bool Contains(CommandId id) const { return first <= id && id <= last; }
};

/// One row of the command table. Texts are UTF-8, and empty where a command has none.
struct CommandInfo {
    CommandId id;
    const char* text = "";   ///< Menu text, with "&" before its mnemonic.
    const char* prompt = ""; ///< Shown in the status bar while the command is pointed at.
    const char* tip = "";    ///< Tool tip of its button.
    const char* icon = "";   ///< Name of its icon.
};

} // namespace kvx
