# Compiler and linker settings shared by every target. Precompiled headers are reused across
# targets, which works only while all of them are compiled with the same flags.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_AUTOGEN_ORIGIN_DEPENDS OFF)
# The moc of Qt 6.4 cannot parse <concepts>, and needs nothing of it: its include guard keeps it out.
set(CMAKE_AUTOMOC_MOC_OPTIONS -D_GLIBCXX_CONCEPTS)
set(CMAKE_OPTIMIZE_DEPENDENCIES ON)

add_compile_options(-Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers
                    "$<$<COMPILE_LANGUAGE:CXX>:-Wnon-virtual-dtor;-Woverloaded-virtual>"
                    -fPIC -ffunction-sections -fdata-sections)
add_link_options(-Wl,--gc-sections)

if(KVX_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
    # A program tells LeakSanitizer what to pass over through this function, which the sanitizer finds only when the
    # program exports it.
    add_link_options(-Wl,--export-dynamic-symbol=__lsan_default_suppressions)
endif()
if(KVX_TSAN)
    add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
    add_link_options(-fsanitize=thread)
endif()
if(KVX_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

find_program(KVX_MOLD mold)
if(KVX_MOLD)
    add_link_options(-fuse-ld=mold)
endif()

find_program(KVX_CCACHE ccache)
if(KVX_CCACHE)
    # These settings let several checkouts share results, precompiled headers included.
    get_filename_component(checkouts ${PROJECT_SOURCE_DIR} DIRECTORY)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${checkouts} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_INODECACHE=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
        ${KVX_CCACHE})
endif()
