#pragma once

#include <cstdint>
#include <type_traits>

namespace kvx {

/// One entry of a plug-in, looked up by name through `Find` at each call. Without the plug-in, or without that entry,
/// nothing is called and the result is the entry's failure value, Result{} unless it is given.
template <void* (*Find)(const char*), class Signature>
class PluginEntry;

template <void* (*Find)(const char*), class Result, class... Parameters>
class PluginEntry<Find, Result(Parameters...)> {
public:
    static constexpr int Arguments = sizeof...(Parameters);

    constexpr explicit PluginEntry(const char* name, Result failure = Result{}) : m_name(name), m_failure(failure) {}

    [[nodiscard]] constexpr const char* Name() const { return m_name; }

    Result operator()(Parameters... arguments) const
    {
        const auto function = reinterpret_cast<Result (*)(Parameters...)>(Find(m_name));
        return function != nullptr ? function(arguments...) : m_failure;
    }

    /// A call with every argument zero or null, its result as a word.
    [[nodiscard]] std::intptr_t CallWithZeros() const { return ToWord((*this)(Parameters{}...)); }

    [[nodiscard]] static std::intptr_t ToWord(Result value)
    {
        if constexpr (std::is_pointer_v<Result>)
            return reinterpret_cast<std::intptr_t>(value);
        else
            return static_cast<std::intptr_t>(value);
    }

private:
    const char* m_name;
    Result m_failure;
};

/// An entry without a result.
template <void* (*Find)(const char*), class... Parameters>
class PluginEntry<Find, void(Parameters...)> {
public:
    static constexpr int Arguments = sizeof...(Parameters);

    constexpr explicit PluginEntry(const char* name) : m_name(name) {}

    [[nodiscard]] constexpr const char* Name() const { return m_name; }

    void operator()(Parameters... arguments) const
    {
        if (const auto function = reinterpret_cast<void (*)(Parameters...)>(Find(m_name)))
            function(arguments...);
    }

    std::intptr_t CallWithZeros() const
    {
        (*this)(Parameters{}...);
        return 0;
    }

private:
    const char* m_name;
};

} // namespace kvx
