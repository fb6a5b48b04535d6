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
# One test program from every .cpp of the calling tests folder, each test registered with CTest (after
# the second local user is made, before it is removed: see tests/support/account).
function(quorvel_tests name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} quorvel_testsupport GTest::gtest_main GTest::gmock)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
    # One variable per property: a list in ENVIRONMENT would be split among the properties.
    PROPERTIES ENVIRONMENT "QUORVEL_FIXTURES=${PROJECT_SOURCE_DIR}/tests/fixtures"
               ENVIRONMENT_MODIFICATION "QT_QPA_PLATFORM=set:offscreen"
               FIXTURES_REQUIRED quorvel_other_user)
endfunction()

# quorvel_form_files(<target>)
# Compiles every form file (.dfm) of the calling folder into the target: Unit.dfm becomes the text
# `extern const char kUnitFormFile[]`.
function(quorvel_form_files target)
  file(GLOB forms CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.dfm)
  foreach(form ${forms})
    get_filename_component(unit ${form} NAME_WE)
    set(out ${CMAKE_CURRENT_BINARY_DIR}/${unit}Form.cpp)
    add_custom_command(OUTPUT ${out}
      COMMAND ${CMAKE_COMMAND} -DIN=${form} -DOUT=${out} -DSYMBOL=k${unit}FormFile
              -P ${PROJECT_SOURCE_DIR}/cmake/EmbedText.cmake
      DEPENDS ${form} ${PROJECT_SOURCE_DIR}/cmake/EmbedText.cmake
      COMMENT "Compiling the form file ${unit}.dfm into the program")
    target_sources(${target} PRIVATE ${out})
  endforeach()
endfunction()
