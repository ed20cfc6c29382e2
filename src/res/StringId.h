#pragma once

#include <QString>

#include <cstdint>
#include <initializer_list>
#include <type_traits>
#include <variant>

namespace kvx {

/// A value that fills one placeholder of a text.
using TextArgument = std::variant<QString, long long, double>;

/// Fills the placeholders of a text: %1 to %9 by position; %s, %d, %u and %f (with width and precision) in order.
/// A percent sign that starts no placeholder, or has no argument left, stays as it is.
[[nodiscard]] QString FormatText(const QString& text, std::initializer_list<TextArgument> arguments);

/// One text of the module with its number. The default value stands for "no text".
struct StringId {
    std::uint16_t number = 0;
    const char* text = "";

    [[nodiscard]] QString Text() const { return QString::fromUtf8(text); }
    operator QString() const { return Text(); }

    /// The text with its placeholders filled, as FormatText does.
    template <typename... Arguments>
    [[nodiscard]] QString Format(const Arguments&... arguments) const
    {
        return FormatText(Text(), {ToArgument(arguments)...});
    }

    [[nodiscard]] constexpr bool IsNull() const { return number == 0; }
    friend constexpr bool operator==(StringId a, StringId b) { return a.number == b.number; }

private:
    template <typename T>
    static TextArgument ToArgument(const T& value)
    {
        if constexpr (std::is_integral_v<T>)
            return static_cast<long long>(value);
        else if constexpr (std::is_floating_point_v<T>)
            return static_cast<double>(value);
        else
            return QString(value);
    }
};

} // namespace kvx
