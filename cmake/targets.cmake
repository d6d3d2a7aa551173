# How our own libraries, programs and tests are declared.
add_compile_options(
  $<$<COMPILE_LANGUAGE:CXX>:-Wall$<SEMICOLON>-Wextra$<SEMICOLON>-Werror>
  $<$<COMPILE_LANGUAGE:CXX>:-ffile-prefix-map=${PROJECT_SOURCE_DIR}/=>)

# Builds every unit test; they are not part of the default build.
add_custom_target(unit_tests)
# Likewise, what the tests of the real programs need besides them.
add_custom_target(test_equipment)

# glintpoint_library(name [PUBLIC ...] [PRIVATE ...] [LINUX ...] [WINDOWS ...])
#
# Every source below the calling folder, except the other system's backend. Sources named
# *_test.cpp make the program <name>_test instead.
function(glintpoint_library name)
  cmake_parse_arguments(arg "" "" "PUBLIC;PRIVATE;LINUX;WINDOWS" ${ARGN})
  if(WIN32)
    set(other_system linux)
    set(system_libraries ${arg_WINDOWS})
  else()
    set(other_system win32)
    set(system_libraries ${arg_LINUX})
  endif()

  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.cpp *.h)
  list(FILTER sources EXCLUDE REGEX "(^|/)${other_system}/|^main\\.cpp$")
  set(tests ${sources})
  list(FILTER tests INCLUDE REGEX "_test\\.cpp$")
  list(FILTER sources EXCLUDE REGEX "_test\\.cpp$")

  add_library(${name} STATIC ${sources})
  set_target_properties(${name} PROPERTIES LINKER_LANGUAGE CXX)
  target_include_directories(${name} PUBLIC include PRIVATE .)
  target_link_libraries(${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE} ${system_libraries})

  if(tests)
    add_executable(${name}_test EXCLUDE_FROM_ALL ${tests})
    set_target_properties(${name}_test PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
    target_include_directories(${name}_test PRIVATE $<TARGET_PROPERTY:${name},INCLUDE_DIRECTORIES>)
    target_link_libraries(${name}_test PRIVATE ${name} ${arg_PRIVATE} third_party::gtest)
    add_dependencies(unit_tests ${name}_test)
  endif()
endfunction()

# glintpoint_program(name MANIFEST file sources...)
#
# A program that ships: it goes into bin/, has the icon and opens no console window.
function(glintpoint_program name)
  cmake_parse_arguments(arg "" MANIFEST "" ${ARGN})
  add_executable(${name} WIN32 ${arg_UNPARSED_ARGUMENTS})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
  if(WIN32)
    set(icon ${GLINTPOINT_ASSETS}/icons/icon.ico)
    cmake_path(ABSOLUTE_PATH arg_MANIFEST)
    set(resources ${CMAKE_CURRENT_BINARY_DIR}/${name}.rc)
    file(CONFIGURE OUTPUT ${resources} CONTENT "1 ICON \"${icon}\"\n1 24 \"${arg_MANIFEST}\"\n")
    set_source_files_properties(${resources} PROPERTIES OBJECT_DEPENDS "${icon};${arg_MANIFEST}")
    target_sources(${name} PRIVATE ${resources})
  endif()
endfunction()
