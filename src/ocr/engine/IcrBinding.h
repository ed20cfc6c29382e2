#pragma once

#include "platform/files/PluginEntry.h"

#include <kvxview/engines/OcrConverter.h>
#include <kvxview/engines/OcrEngine.h>

#include <QString>

#include <array>
#include <cstdint>
#include <type_traits>

namespace kvx {

// The engine and the converter are loaded from the module's folder by absolute path, and the working directory is left
// as it is: other threads of the process, the print workers among them, share it.

/// Loads the engine, at once when it is loaded already; false when it cannot be. A failure is tried again next time.
[[nodiscard]] bool LoadIcrLibrary();
/// Releases the engine; the next wrapper that is called loads it again.
void FreeIcrLibrary();
[[nodiscard]] bool IsIcrLibraryLoaded();
/// The same for the converter, which is loaded for one conversion at a time.
[[nodiscard]] bool LoadConverterLibrary();
void FreeConverterLibrary();

/// The engine's file, which the OCR frame looks for before it offers recognition.
[[nodiscard]] QString OcrEnginePluginPath();

/// The entry of that name of the engine, loading it first; null when it cannot be loaded or lacks the entry.
[[nodiscard]] void* FindIcrEntry(const char* name);
[[nodiscard]] void* FindConverterEntry(const char* name);

namespace detail {
// The entries that nothing calls take and give machine words, as many as the engine's own declared.
template <std::size_t, class T>
using Word = T;
template <class Result, class Indexes>
struct WordFunction;
template <class Result, std::size_t... Index>
struct WordFunction<Result, std::index_sequence<Index...>> {
    using Type = Result(Word<Index, std::intptr_t>...);
};
template <class Result, int Count>
using WordSignature = typename WordFunction<Result, std::make_index_sequence<Count>>::Type;
template <auto Function>
using DeclaredSignature = std::remove_pointer_t<decltype(Function)>;
} // namespace detail

template <class Signature>
using IcrEntry = PluginEntry<FindIcrEntry, Signature>;

// Every entry of the engine: its name, its number of arguments and what the wrapper gives when the engine or the entry
// is missing. CALLED(name, arguments, failure) is typed by the engine's header; UNCALLED(name, arguments, failure)
// passes machine words; UNCALLED_VOID(name, arguments) has no result.
#define KVX_ICR_WRAPPERS(CALLED, UNCALLED, UNCALLED_VOID)                                                              \
    CALLED(swapi_get_verstr, 0, nullptr)                                                                               \
    CALLED(icr_initialize, 1, 0)                                                                                       \
    CALLED(icr_set_value, 3, -1)                                                                                       \
    CALLED(icr_load_language, 2, -1)                                                                                   \
    CALLED(icr_start_document, 3, -1)                                                                                  \
    CALLED(icr_make_io_token, 3, -1)                                                                                   \
    CALLED(icr_end_document, 1, -1)                                                                                    \
    CALLED(icr_free_token, 2, -1)                                                                                      \
    CALLED(icr_image_dflts, 2, -1)                                                                                     \
    CALLED(icr_set_preprocessing, 2, -1)                                                                               \
    CALLED(icr_image_source, 4, -1)                                                                                    \
    CALLED(icr_read_image, 3, -1)                                                                                      \
    CALLED(icr_set_data, 4, -1)                                                                                        \
    CALLED(icr_get_errno, 1, -1)                                                                                       \
    CALLED(icr_text_sink, 2, -1)                                                                                       \
    CALLED(icr_reset_region_index, 2, -1)                                                                              \
    CALLED(icr_clear_region, 2, -1)                                                                                    \
    CALLED(icr_make_pgon, 5, 0)                                                                                        \
    CALLED(icr_set_region, 5, -1)                                                                                      \
    CALLED(icr_recognize, 1, -1)                                                                                       \
    CALLED(icr_get_status, 2, -1)                                                                                      \
    CALLED(icr_get_percent_recognized, 1, -1)                                                                          \
    CALLED(icr_get_data, 4, -1)                                                                                        \
    CALLED(icr_get_valid_im, 2, -1)                                                                                    \
    CALLED(icr_save_style, 2, -1)                                                                                      \
    CALLED(icr_cancel, 1, -1)                                                                                          \
    CALLED(icr_destroy, 1, -1)                                                                                         \
    UNCALLED(icr_disable_aen, 1, -1)                                                                                   \
    UNCALLED(icr_enable_aen, 1, -1)                                                                                    \
    UNCALLED(icr_first_tiff_handle, 2, 0)                                                                              \
    UNCALLED_VOID(icr_free_pgon, 2)                                                                                    \
    UNCALLED(icr_free_tifhndl, 2, -1)                                                                                  \
    UNCALLED(icr_gen_aen, 1, -1)                                                                                       \
    UNCALLED(icr_get_im_format, 2, -1)                                                                                 \
    UNCALLED(icr_get_langs, 3, -1)                                                                                     \
    UNCALLED(icr_get_orientation, 2, -1)                                                                               \
    UNCALLED(icr_get_preprocessing, 2, -1)                                                                             \
    UNCALLED(icr_get_process, 2, -1)                                                                                   \
    UNCALLED(icr_get_region, 5, -1)                                                                                    \
    UNCALLED(icr_get_thumbnail, 6, -1)                                                                                 \
    UNCALLED(icr_get_tifimhdr, 3, -1)                                                                                  \
    UNCALLED(icr_get_value, 3, -1)                                                                                     \
    UNCALLED(icr_get_value_array, 3, -1)                                                                               \
    UNCALLED(icr_i2vmp, 6, -1)                                                                                         \
    UNCALLED(icr_inspect_region, 5, -1)                                                                                \
    UNCALLED(icr_load_lexicon, 2, -1)                                                                                  \
    UNCALLED(icr_load_training, 2, -1)                                                                                 \
    UNCALLED(icr_make_view, 10, -1)                                                                                    \
    UNCALLED(icr_next_tiff_handle, 2, -1)                                                                              \
    UNCALLED(icr_read_vimage_supp, 2, -1)                                                                              \
    UNCALLED(icr_read_vrecres, 3, -1)                                                                                  \
    UNCALLED(icr_remove_language, 2, -1)                                                                               \
    UNCALLED(icr_remove_lexicon, 2, -1)                                                                                \
    UNCALLED(icr_save_training, 2, -1)                                                                                 \
    UNCALLED(icr_save_trainingx, 2, -1)                                                                                \
    UNCALLED(icr_set_value_array, 3, -1)                                                                               \
    UNCALLED(icr_v2imp, 6, -1)                                                                                         \
    UNCALLED(icr_v_cmdret, 2, -1)                                                                                      \
    UNCALLED(icr_vim_gen, 7, -1)                                                                                       \
    UNCALLED(icr_write_vrecres, 3, -1)

#define KVX_ICR_CALLED(name, arguments, failure)                                                                       \
    inline constexpr IcrEntry<detail::DeclaredSignature<&::name>> name{#name, failure};                                \
    static_assert(decltype(name)::Arguments == (arguments), #name " takes another number of arguments");
#define KVX_ICR_UNCALLED(name, arguments, failure)                                                                     \
    inline constexpr IcrEntry<detail::WordSignature<std::intptr_t, arguments>> name{#name, failure};
#define KVX_ICR_UNCALLED_VOID(name, arguments)                                                                         \
    inline constexpr IcrEntry<detail::WordSignature<void, arguments>> name{#name};
namespace icr {
KVX_ICR_WRAPPERS(KVX_ICR_CALLED, KVX_ICR_UNCALLED, KVX_ICR_UNCALLED_VOID)
} // namespace icr
#undef KVX_ICR_CALLED
#undef KVX_ICR_UNCALLED
#undef KVX_ICR_UNCALLED_VOID

/// The converter's one entry: (the engine's output without its extension, the file to write, the format code).
inline constexpr PluginEntry<FindConverterEntry, detail::DeclaredSignature<&::cventry>> cventry{"cventry", 0};

/// A row of the table as data: its name, its number of arguments, and a call with every argument zero or null, whose
/// result is given as a word (0 for the entry without one).
struct IcrWrapperRow {
    const char* name;
    int arguments;
    bool hasResult;
    std::intptr_t failure;
    std::intptr_t (*callWithZeros)();
};

/// The rows of KVX_ICR_WRAPPERS, in its order.
[[nodiscard]] const std::array<IcrWrapperRow, 60>& IcrWrapperRows();

} // namespace kvx
