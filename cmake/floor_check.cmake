# Checks that the floors hold in the build itself: for each pair, a file on the library's
# floor includes the header named. Each check is an object library outside the normal build,
# compiled by its test; an include of a floor above must fail, one of the floor itself or
# below must compile (so that a failure means the header was not found, not a broken check).
function(lbtrough_floor_check library header expect)
  string(MAKE_C_IDENTIFIER "${header}" header_id)
  set(id ${library}_${header_id})
  set(source ${PROJECT_BINARY_DIR}/floor_check/${id}.cpp)
  file(CONFIGURE OUTPUT ${source} CONTENT "#include \"${header}\"\n")
  add_library(floor_check_${id} OBJECT EXCLUDE_FROM_ALL ${source})
  target_link_libraries(floor_check_${id} PRIVATE ${library})
  if(expect STREQUAL "refused")
    set(name "Floors.${library}CannotInclude_${header_id}")
  else()
    set(name "Floors.${library}Includes_${header_id}")
  endif()
  add_test(NAME ${name}
           COMMAND ${CMAKE_COMMAND} --build ${PROJECT_BINARY_DIR} --target floor_check_${id})
  # The checks build in the same build folder, one at a time.
  set_tests_properties(${name} PROPERTIES RESOURCE_LOCK build_folder)
  if(expect STREQUAL "refused")
    set_tests_properties(${name} PROPERTIES WILL_FAIL TRUE)
  endif()
endfunction()

# Each floor against the one above it.
lbtrough_floor_check(core ui/input.h refused)
lbtrough_floor_check(ui graph/graph_session.h refused)
lbtrough_floor_check(view results/results_table.h refused)
lbtrough_floor_check(results parameters/parameter_window.h refused)
lbtrough_floor_check(parameters filedialog/file_dialog.h refused)
lbtrough_floor_check(filedialog documents/curve_saving.h refused)
lbtrough_floor_check(documents app/program.h refused)
# The same libraries reach their own floor and every floor below.
lbtrough_floor_check(view graph/graph_session.h compiles)
lbtrough_floor_check(results ui/input.h compiles)
lbtrough_floor_check(documents results/results_table.h compiles)
lbtrough_floor_check(shell documents/curve_saving.h compiles)
