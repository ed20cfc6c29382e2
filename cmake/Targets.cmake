# The folders of src/, lowest first: each may include only those before it.
# scripts/check-layers reads this list.
set(KVX_FOLDERS faxcodec platform res support pagefile annot doc print spell view cover ocr module)

# Sets `result` to the sources and headers below `directory`.
function(kvx_glob result directory)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${directory}/*.cpp ${directory}/*.h)
    set(${result} ${files} PARENT_SCOPE)
endfunction()

# The moc step of Ninja builds does not run again when a glob finds a new header, which then links without its
# meta-object. So the step is made to run whenever the target's files are not those of the last configuration.
function(kvx_rerun_automoc_on_new_files target files)
    set(list ${CMAKE_CURRENT_BINARY_DIR}/${target}_files.txt)
    set(previous)
    if(EXISTS ${list})
        file(READ ${list} previous)
    endif()
    if(NOT previous STREQUAL files)
        file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
        file(WRITE ${list} "${files}")
    endif()
endfunction()

# Makes a target that only precompiles the given headers, for others to reuse.
function(kvx_add_precompiled_headers name)
    file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
    target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()

# Makes the program `<folder>_<kind>` from each folder of the current directory that mirrors one
# of src/, linked with the given libraries. Sets `result` to the programs' names.
function(kvx_add_programs_by_folder result kind)
    set(programs)
    foreach(folder IN LISTS KVX_FOLDERS)
        kvx_glob(sources ${CMAKE_CURRENT_SOURCE_DIR}/${folder})
        list(FILTER sources INCLUDE REGEX "\\.cpp$")
        if(kind STREQUAL "tests" AND folder STREQUAL "support")
            # tests/support/ also holds the shared helpers, which are a library of their own.
            list(FILTER sources INCLUDE REGEX "Test\\.cpp$")
        endif()
        if(sources)
            add_executable(${folder}_${kind} ${sources})
            target_link_libraries(${folder}_${kind} PRIVATE ${ARGN} kvx_${folder})
            target_precompile_headers(${folder}_${kind} REUSE_FROM kvx_test_headers)
            list(APPEND programs ${folder}_${kind})
        endif()
    endforeach()
    set(${result} ${programs} PARENT_SCOPE)
endfunction()

set(KVX_PRECOMPILED_HEADERS
    <algorithm> <array> <cstdint> <functional> <map> <memory> <optional> <span> <string> <variant> <vector>
    <QApplication> <QDialog> <QDir> <QFileInfo> <QImage> <QMainWindow> <QMenu> <QPainter> <QPointer> <QString>
    <QWidget> <QtGui/qevent.h>)
