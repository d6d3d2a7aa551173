# The libraries of the Linux build, all from the distribution.
find_package(PkgConfig REQUIRED)
pkg_check_modules(gtk REQUIRED IMPORTED_TARGET gtk+-3.0)
pkg_check_modules(x11 REQUIRED IMPORTED_TARGET x11 xext xfixes xi)
pkg_check_modules(soup REQUIRED IMPORTED_TARGET libsoup-3.0)
pkg_check_modules(webkit REQUIRED IMPORTED_TARGET webkit2gtk-4.1)

add_link_options(-Wl,--as-needed)

function(third_party name)
  add_library(third_party::${name} INTERFACE IMPORTED)
  target_link_libraries(third_party::${name} INTERFACE ${ARGN})
endfunction()

find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(GTest REQUIRED)
third_party(fmt fmt::fmt)
third_party(spdlog spdlog::spdlog)
third_party(expected)
third_party(json)
third_party(gcrypt gcrypt)
third_party(brotli brotlidec)
third_party(gtest GTest::gtest_main GTest::gmock)
