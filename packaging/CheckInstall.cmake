# Installs the build into an empty prefix and checks what a system or a host gets from it: the program starts from
# there, the desktop entry and file types are valid, and the embedding example builds and runs against the package.
#
#     cmake -DBUILD=<build dir> -DSOURCE=<checkout> -DWORK=<scratch dir> -DGENERATOR=<generator>
#           -DCXX=<compiler> -DVERSION=<version> [-DHOST_FLAGS=<flags>] -P CheckInstall.cmake

set(prefix ${WORK}/prefix)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

# Runs the command, failing with its output unless it exits with `expected`; sets `output` to what it printed.
function(run expected)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(NOT result STREQUAL expected)
        list(JOIN ARGN " " command)
        message(FATAL_ERROR "${command}: exit ${result}, expected ${expected}\n${out}")
    endif()
    set(output "${out}" PARENT_SCOPE)
endfunction()

function(expect text in)
    string(FIND "${${in}}" "${text}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "\"${text}\" is missing from ${in}:\n${${in}}")
    endif()
endfunction()

run(0 ${CMAKE_COMMAND} --install ${BUILD} --prefix ${prefix})

# The program finds the installed library from wherever the prefix is.
run(0 ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ${prefix}/bin/kelvox --version)
expect("kelvox ${VERSION}" output)

file(GLOB library ${prefix}/lib*/libkvxview.so.${VERSION})
if(NOT library)
    message(FATAL_ERROR "No libkvxview.so.${VERSION} below ${prefix}")
endif()
# The speller plug-in lies beside the library, which loads it when a check starts and does not link Hunspell.
get_filename_component(libraryFolder ${library} DIRECTORY)
if(NOT EXISTS ${libraryFolder}/kvxspell.so)
    message(FATAL_ERROR "The speller plug-in is not installed beside ${library}")
endif()
# So does the recognition engine, which alone links Tesseract.
if(NOT EXISTS ${libraryFolder}/kvxocrengine.so)
    message(FATAL_ERROR "The recognition engine is not installed beside ${library}")
endif()
# And the output converter, which the recognition of a host turns the engine's result into text with.
if(NOT EXISTS ${libraryFolder}/kvxocrconvert.so)
    message(FATAL_ERROR "The output converter is not installed beside ${library}")
endif()
foreach(descriptor USENG.SPL UKENG.SPL)
    if(NOT EXISTS ${prefix}/share/kelvox/dictionaries/${descriptor})
        message(FATAL_ERROR "The dictionary descriptor ${descriptor} is not installed")
    endif()
endforeach()
# Every public header, the plug-ins' interfaces among them, against which a replacement engine builds.
file(GLOB_RECURSE headers RELATIVE ${SOURCE}/include ${SOURCE}/include/*.h)
foreach(header IN LISTS headers)
    if(NOT EXISTS ${prefix}/include/${header})
        message(FATAL_ERROR "The public header ${header} is not installed")
    endif()
endforeach()
run(0 readelf -d ${library})
if(output MATCHES "hunspell")
    message(FATAL_ERROR "${library} links Hunspell:\n${output}")
endif()
if(output MATCHES "tesseract")
    message(FATAL_ERROR "${library} links Tesseract:\n${output}")
endif()
if(NOT EXISTS ${prefix}/share/icons/hicolor/scalable/apps/kelvox.svg)
    message(FATAL_ERROR "The icon is not installed")
endif()

set(entry ${prefix}/share/applications/kelvox.desktop)
run(0 desktop-file-validate ${entry})
if(NOT output STREQUAL "")
    message(FATAL_ERROR "desktop-file-validate warns about ${entry}:\n${output}")
endif()

# Every type that the entry claims is one that the installed database or the system's knows.
run(0 update-mime-database ${prefix}/share/mime)
file(READ ${prefix}/share/mime/globs2 globs)
foreach(glob fxs fxr fxd fxm)
    expect("application/x-kelvox-fax:*.${glob}" globs)
endforeach()
expect("image/x-dcx:*.dcx" globs)
file(STRINGS ${entry} types REGEX "^MimeType=")
string(REGEX REPLACE "^MimeType=|\\\\;$" "" types "${types}")
string(REPLACE "\\;" ";" types "${types}")
foreach(type IN LISTS types)
    if(NOT EXISTS ${prefix}/share/mime/${type}.xml AND NOT EXISTS /usr/share/mime/${type}.xml)
        message(FATAL_ERROR "The desktop entry claims ${type}, which no database knows")
    endif()
endforeach()

# A host builds against the package alone, with the public headers free of warnings, and starts.
run(0 ${CMAKE_COMMAND} -S ${SOURCE}/docs/examples/embed -B ${WORK}/embed -G ${GENERATOR} -DCMAKE_CXX_COMPILER=${CXX}
    -DCMAKE_PREFIX_PATH=${prefix} "-DCMAKE_CXX_FLAGS=-Wall -Wextra -Werror ${HOST_FLAGS}"
    "-DCMAKE_EXE_LINKER_FLAGS=${HOST_FLAGS}")
file(READ ${WORK}/embed/CMakeCache.txt cache)
expect("Kelvox_DIR:PATH=${prefix}/" cache)
run(0 ${CMAKE_COMMAND} --build ${WORK}/embed)
run(2 ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ${WORK}/embed/embed-example)
expect("Usage: embed-example [--recognise] [--print] FILE..." output)
