# A static library built from every .cpp file of the folders that feed it (lbtrough_sources),
# so that adding a file needs no edit here.
function(lbtrough_library name)
  add_library(${name} STATIC)
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()

# Adds every .cpp file of the current folder to the library.
function(lbtrough_sources name)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  target_sources(${name} PRIVATE ${sources})
endfunction()

# One test program per source folder, built from every .cpp file in the test folder; each
# GoogleTest case becomes its own CTest test. Tests run from the build folder and find their
# fixtures through LBTROUGH_FIXTURES.
function(lbtrough_tests name)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_compile_definitions(${name} PRIVATE
    LBTROUGH_FIXTURES="${PROJECT_SOURCE_DIR}/tests/fixtures"
    LBTROUGH_BINARY="$<TARGET_FILE:lbtrough>")
  add_dependencies(${name} lbtrough)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120)
endfunction()
