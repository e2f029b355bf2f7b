# zerudaro_library(NAME name DIR src/folder [DEPS lib...] [PACKAGES target...])
#
# A static library of every .cpp file in DIR and in its folder for the host
# (DIR/posix or DIR/windows, when there is one). Its headers are reached as
# "<name>/header.h" through a private include root that holds only a link to
# DIR, so a library can include only itself and the libraries it depends on.
function(zerudaro_library)
  cmake_parse_arguments(ARG "" "NAME;DIR" "DEPS;PACKAGES" ${ARGN})
  file(GLOB sources "${CMAKE_SOURCE_DIR}/${ARG_DIR}/*.cpp" "${CMAKE_SOURCE_DIR}/${ARG_DIR}/${ZERUDARO_HOST}/*.cpp")
  set(includeRoot "${CMAKE_BINARY_DIR}/include/${ARG_NAME}")
  file(MAKE_DIRECTORY "${includeRoot}")
  if(NOT EXISTS "${includeRoot}/${ARG_NAME}")
    file(CREATE_LINK "${CMAKE_SOURCE_DIR}/${ARG_DIR}" "${includeRoot}/${ARG_NAME}" SYMBOLIC)
  endif()
  add_library(${ARG_NAME} STATIC ${sources})
  target_include_directories(${ARG_NAME} PUBLIC "${includeRoot}")
  target_link_libraries(${ARG_NAME} PUBLIC ${ARG_DEPS} ${ARG_PACKAGES})
endfunction()

# zerudaro_tests(NAME name DIR tests/folder DEPS lib... [ENVIRONMENT_MODIFICATION change])
# One test executable of every *_test.cpp in DIR; ENVIRONMENT_MODIFICATION
# (one change, as ctest's property of that name takes it) for its tests alone.
function(zerudaro_tests)
  cmake_parse_arguments(ARG "" "NAME;DIR;ENVIRONMENT_MODIFICATION" "DEPS" ${ARGN})
  file(GLOB sources "${CMAKE_SOURCE_DIR}/${ARG_DIR}/*.cpp")
  if(NOT sources)
    return()
  endif()
  add_executable(${ARG_NAME} ${sources})
  target_link_libraries(${ARG_NAME} PRIVATE ${ARG_DEPS} GTest::gtest_main GTest::gmock)
  target_include_directories(${ARG_NAME} PRIVATE "${CMAKE_SOURCE_DIR}/tests")
  # The discovered tests take each property as one value: a list would be cut
  # at its first entry.
  set(properties ENVIRONMENT "ZERUDARO_BUILD=${CMAKE_BINARY_DIR}")
  if(ARG_ENVIRONMENT_MODIFICATION)
    list(APPEND properties ENVIRONMENT_MODIFICATION "${ARG_ENVIRONMENT_MODIFICATION}")
  endif()
  gtest_discover_tests(${ARG_NAME} WORKING_DIRECTORY "${CMAKE_BINARY_DIR}"
                       PROPERTIES ${properties}
                       DISCOVERY_TIMEOUT 30)
endfunction()
