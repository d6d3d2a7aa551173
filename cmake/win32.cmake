# The libraries of the Windows build. Everything is linked statically.
enable_language(RC)
add_compile_definitions(UNICODE _UNICODE NOMINMAX _WIN32_WINNT=0x0A00 NTDDI_VERSION=0x0A000008)
add_compile_options($<$<COMPILE_LANGUAGE:C,CXX>:-ffunction-sections>)
add_link_options(-static -s -Wl,--gc-sections)

# Debian's header-only libraries are linked into a folder of our own, because the rest of
# /usr/include is for another system.
set(headers ${PROJECT_BINARY_DIR}/third-party)
file(MAKE_DIRECTORY ${headers})
foreach(library fmt spdlog tl nlohmann)
  file(CREATE_LINK /usr/include/${library} ${headers}/${library} SYMBOLIC)
endforeach()

function(third_party name)
  cmake_parse_arguments(arg "" "" "DEFINE;LINK" ${ARGN})
  add_library(third_party::${name} INTERFACE IMPORTED)
  target_include_directories(third_party::${name} INTERFACE ${headers})
  target_compile_definitions(third_party::${name} INTERFACE ${arg_DEFINE})
  target_link_libraries(third_party::${name} INTERFACE ${arg_LINK})
endfunction()

third_party(fmt DEFINE FMT_HEADER_ONLY)
third_party(spdlog DEFINE SPDLOG_FMT_EXTERNAL SPDLOG_WCHAR_FILENAMES)
third_party(expected)
third_party(json)
third_party(gcrypt LINK gcrypt gpg-error ws2_32)

# Brotli has no MinGW package; scripts/lib/setup.sh fetches Debian's source of it.
set(brotli ${PROJECT_SOURCE_DIR}/build/sources/brotli/c)
file(GLOB brotli_sources ${brotli}/common/*.c ${brotli}/dec/*.c)
add_library(brotli STATIC ${brotli_sources})
target_include_directories(brotli SYSTEM PUBLIC ${brotli}/include)
third_party(brotli LINK brotli)

set(INSTALL_GTEST OFF CACHE BOOL "")
add_subdirectory(/usr/src/googletest googletest EXCLUDE_FROM_ALL SYSTEM)
third_party(gtest LINK gtest_main gmock)
