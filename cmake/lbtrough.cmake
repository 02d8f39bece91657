# A static library built from every .cpp file of its FOLDERS (each folder's CMakeLists.txt
# calls lbtrough_sources), on the libraries it LINKS. It sees only the headers of its own
# folders and of the libraries below it: its include directory is a tree in the build folder
# holding a link to each of its folders and nothing else, so an include of a folder above it
# is not found and does not compile.
function(lbtrough_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FOLDERS;LINKS")
  add_library(${name} STATIC)
  set(tree ${PROJECT_BINARY_DIR}/floors/${name})
  file(REMOVE_RECURSE ${tree})
  file(MAKE_DIRECTORY ${tree})
  foreach(folder IN LISTS arg_FOLDERS)
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${tree}/${folder} SYMBOLIC)
  endforeach()
  target_include_directories(${name} PUBLIC ${tree})
  target_link_libraries(${name} PUBLIC ${arg_LINKS})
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
