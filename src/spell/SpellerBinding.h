#pragma once

#include "platform/files/PluginEntry.h"

#include <kvxview/engines/SpellerEngine.h>

#include <array>
#include <cstdint>
#include <type_traits>

namespace kvx {

/// Loads the speller plug-in from the module's folder, once; true when it is loaded. A failure is tried again at the
/// next call. The plug-in stays loaded until the process ends.
[[nodiscard]] bool LoadSpeller();

/// The entry of that name of the loaded plug-in; null when it cannot be loaded or lacks the entry.
[[nodiscard]] void* FindSpellerEntry(const char* name);

/// Calls one entry of the speller by name. Without the plug-in, or without that entry, nothing is called and the
/// result is 0, which callers cannot tell from success: the context checks LoadSpeller() where that matters.
template <class Signature>
using SpellerEntry = PluginEntry<FindSpellerEntry, Signature>;

// The wrappers, one per entry of the speller, all of the same kind. The argument is the entry's C name, which the
// wrapper declares as its own: an identifier, no expression that parentheses could guard.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define KVX_SPELLER_WRAPPER(name, result, parameters)                                                                  \
    inline constexpr SpellerEntry<std::remove_pointer_t<decltype(&::name)>> name{#name};
// NOLINTEND(bugprone-macro-parentheses)
namespace speller {
SPELLER_CALLED_ENTRIES(KVX_SPELLER_WRAPPER)
SPELLER_UNCALLED_ENTRIES(KVX_SPELLER_WRAPPER)
} // namespace speller
#undef KVX_SPELLER_WRAPPER

/// The names of all entries, those the module calls first.
#define KVX_SPELLER_NAME(name, result, parameters) #name,
inline constexpr std::array SpellerCalledEntries{SPELLER_CALLED_ENTRIES(KVX_SPELLER_NAME)};
inline constexpr std::array SpellerUncalledEntries{SPELLER_UNCALLED_ENTRIES(KVX_SPELLER_NAME)};
#undef KVX_SPELLER_NAME

/// The module's character map, handed to the plug-in with every dictionary it opens.
extern const SpellerCharMap g_SpellerCharMap;

} // namespace kvx
