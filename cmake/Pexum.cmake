# pexum_library(NAME SOURCES... DEPS ...): one static library per folder. Each goes whole into the
# shared module library (module/CMakeLists.txt), and everything that runs with the module links
# that one library: each platform library exists once per process.
function(pexum_library name)
  cmake_parse_arguments(A "" "LOCK" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${A_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${A_DEPS})
  set_property(GLOBAL APPEND PROPERTY PEXUM_PLATFORM_LIBS ${name})
endfunction()

# pexum_test(NAME SOURCES... DEPS ...): one GoogleTest executable per folder.
function(pexum_test name)
  if(NOT PEXUM_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(A "" "LOCK" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE ${A_DEPS} pexum_testsupport GTest::gtest_main GTest::gmock)
  target_compile_definitions(${name} PRIVATE PEXUM_TEST_DATA_DIR="${PEXUM_TEST_DATA_DIR}")
  # LOCK names a resource the tests of this program share with those of others: tests writing
  # catalogues and files of many megabytes take turns, so that they never fill a short disk together.
  set(lock)
  if(A_LOCK)
    set(lock RESOURCE_LOCK ${A_LOCK})
  endif()
  # The reports and files the tests leave go below the build folder, not into the user's own
  # temporary folder, which every start of the program clears of old files. Each variable is a
  # property of its own: the discovery splits a list given as one value into loose words.
  set(runtime "${CMAKE_BINARY_DIR}/test-runtime")
  file(MAKE_DIRECTORY "${runtime}")
  file(CHMOD "${runtime}" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "PEXUM_RESOURCES=${PEXUM_RESOURCE_DIR}" ENVIRONMENT_MODIFICATION "XDG_RUNTIME_DIR=set:${runtime}" ${lock})
endfunction()
