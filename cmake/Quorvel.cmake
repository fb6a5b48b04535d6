# Helpers that keep each folder's CMakeLists.txt to a line or two.

# quorvel_library(<target> [DEPS <targets>...])
# One library from every .cpp of the calling folder; its headers are included as "folder/Unit.h"
# from the top of the tree.
function(quorvel_library target)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC ${ARG_DEPS})
endfunction()

# quorvel_tests(<name> [DEPS <targets>...])
# One test program from every .cpp of the calling tests folder, each test registered with CTest.
function(quorvel_tests name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} quorvel_testsupport GTest::gtest_main GTest::gmock)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "QUORVEL_FIXTURES=${PROJECT_SOURCE_DIR}/tests/fixtures;QT_QPA_PLATFORM=offscreen")
endfunction()

# quorvel_form_files(<target> <Unit.dfm>...)
# Compiles each form file of the calling folder into the target as `extern const char k<Unit>FormFile[]`.
function(quorvel_form_files target)
  foreach(form ${ARGN})
    get_filename_component(unit ${form} NAME_WE)
    set(out ${CMAKE_CURRENT_BINARY_DIR}/${unit}Form.cpp)
    add_custom_command(OUTPUT ${out}
      COMMAND ${CMAKE_COMMAND} -DIN=${CMAKE_CURRENT_SOURCE_DIR}/${form} -DOUT=${out}
              -DSYMBOL=k${unit}FormFile -P ${PROJECT_SOURCE_DIR}/cmake/EmbedText.cmake
      DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${form} ${PROJECT_SOURCE_DIR}/cmake/EmbedText.cmake
      COMMENT "Compiling the form file ${form}")
    target_sources(${target} PRIVATE ${out})
  endforeach()
endfunction()
