set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
set(VQ_GENERATED ${CMAKE_BINARY_DIR}/generated)

find_package(PkgConfig REQUIRED)

# With paths made relative to the checkout, all checkouts of a machine share one cache.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

include_directories(${CMAKE_SOURCE_DIR} ${VQ_GENERATED})
add_compile_options(-Wall -Wextra -Werror -gline-tables-only -ffp-contract=off
    -Wno-missing-field-initializers -Wno-missing-designated-field-initializers
    -Wno-inconsistent-missing-override)  # VQ_EXPOSE serves records too, so it cannot say "override"
add_link_options(-fuse-ld=mold -pthread -Wl,--as-needed)

if(SANITIZE)
    add_compile_options(-fsanitize=address -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
    set(VQ_ENGINE_FLAGS -O1 -fsanitize=undefined -fno-sanitize=vptr,function -fno-sanitize-recover=undefined)
    set(VQ_APPLICATION_FLAGS -O0)
    set(VQ_FRAMEWORK_FLAGS ${VQ_APPLICATION_FLAGS})
else()
    set(VQ_ENGINE_FLAGS -O2)
    set(VQ_APPLICATION_FLAGS -O0)  # lessons spend their time in the engine and their frameworks
    set(VQ_FRAMEWORK_FLAGS ${VQ_ENGINE_FLAGS})  # a framework runs the frames of tens of lessons
endif()
