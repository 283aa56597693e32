set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/lib)

# Fused multiply-add would make a seeded game differ from one processor to the next.
add_compile_options(-ffp-contract=off)
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers $<$<BOOL:${VEXA_WARNINGS_AS_ERRORS}>:-Werror>)
# g++ 12 raises these falsely inside std::string and std::variant once it optimises.
add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-stringop-overflow)

# The second only objects to a .cpp file being included; the first spares the compiler most of its garbage collection.
add_compile_options($<$<CXX_COMPILER_ID:GNU>:--param=ggc-min-heapsize=786432> -Wno-subobject-linkage)

find_program(CCACHE ccache)
if(CCACHE)
    # With these settings precompiled headers are cached too, and several checkouts share one cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Sets `variable` to what has to be compiled for the C++ files in and below the given folders. Most of the compiler's
# time goes into templates that neighbouring files share, so each folder is compiled as one file: several times faster,
# at the price that two files of a folder cannot use the same private name.
function(vexa_sources variable)
    list(TRANSFORM ARGN APPEND /*.cpp)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${ARGN})
    set(sources)
    set(wholes)
    foreach(file IN LISTS files)
        # A program's entry, and files with compile definitions of their own, stay apart.
        if(NOT VEXA_WHOLE_FOLDERS OR file MATCHES "/(main|Version|Fonts)[.]cpp$")
            list(APPEND sources ${file})
            continue()
        endif()
        cmake_path(GET file PARENT_PATH folder)
        file(RELATIVE_PATH folder ${CMAKE_SOURCE_DIR} ${folder})
        file(RELATIVE_PATH include ${CMAKE_BINARY_DIR}/folders/${folder} ${file})
        string(APPEND text_${folder} "#include \"${include}\"\n")
        list(APPEND wholes ${folder})
    endforeach()
    list(REMOVE_DUPLICATES wholes)
    foreach(folder IN LISTS wholes)
        file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/folders/${folder}/all.cpp CONTENT "${text_${folder}}")
        list(APPEND sources ${CMAKE_BINARY_DIR}/folders/${folder}/all.cpp)
    endforeach()
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

set(VEXA_COMMON_HEADERS
    <algorithm> <array> <cmath> <coroutine> <cstdint> <deque> <functional> <map> <memory> <optional> <set> <span>
    <stdexcept> <string> <string_view> <typeindex> <unordered_map> <utility> <variant> <vector>
    <fmt/core.h> <glm/vec2.hpp> <glm/common.hpp> <glm/geometric.hpp>)
