# Common settings of every Vantrel target.
function(vantrel_target_settings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
endfunction()

# vantrel_test(NAME name SOURCES ... LIBS ... [RESOURCE_LOCK name]): one
# GoogleTest executable, its cases registered with CTest one by one. Cases
# that share a server (the X display, the JACK graph) name it as their
# RESOURCE_LOCK so that CTest runs them one at a time.
#
# Every case runs in the build folder, and the paths that tests are compiled
# with are relative to it (VANTREL_TEST_ARTIFACTS, where views are rendered
# to PNG; see vantrel_test_path): the compiler's command line is then the same
# in every clone, so that the compiler cache serves a fresh clone (CI).
function(vantrel_test)
  cmake_parse_arguments(T "" "NAME;RESOURCE_LOCK" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  vantrel_target_settings(${T_NAME})
  # Line tables are all a test's failure needs (a sanitizer's stack, a
  # backtrace); the full debugging information of the test code alone took a
  # third of the time its files took to build.
  if(CMAKE_BUILD_TYPE MATCHES "Deb")
    target_compile_options(${T_NAME} PRIVATE -g1)
  endif()
  # Under the sanitizers the test code itself is not optimised (the code it
  # tests keeps its -O1): optimising the instrumented test code took a third
  # of the time its files took to build, and the sanitizers check
  # unoptimised code as closely.
  if(VANTREL_SANITIZE)
    target_compile_options(${T_NAME} PRIVATE -O0)
  endif()
  target_include_directories(${T_NAME} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_compile_definitions(${T_NAME} PRIVATE VANTREL_TEST_ARTIFACTS="test-artifacts")
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock)
  set(properties "")
  if(T_LABELS)
    list(APPEND properties LABELS "${T_LABELS}")
  endif()
  if(T_RESOURCE_LOCK)
    list(APPEND properties RESOURCE_LOCK "${T_RESOURCE_LOCK}")
  endif()
  gtest_discover_tests(${T_NAME}
    DISCOVERY_TIMEOUT 60
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
    PROPERTIES ${properties})
endfunction()

# vantrel_test_path(target NAME path): compiles `target` with NAME defined as
# `path` relative to the build folder, where its cases run.
function(vantrel_test_path target name path)
  file(RELATIVE_PATH relative "${CMAKE_BINARY_DIR}" "${path}")
  if(relative STREQUAL "")
    set(relative ".")
  endif()
  target_compile_definitions(${target} PRIVATE ${name}="${relative}")
endfunction()
