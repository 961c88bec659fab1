# Tests of the geometry window.
kalven_ui_test(geometry_window_test geometry/geometry_window_test.cpp)
kalven_ui_test(geometry_layout_test geometry/geometry_layout_test.cpp)
kalven_ui_test(geometry_modes_test geometry/geometry_modes_test.cpp)

# Not a test: draws a catchment and saves pictures of the windows (scripts/screenshot-windows.sh).
add_executable(geometry_screenshots geometry/geometry_screenshots.cpp)
kalven_warnings(geometry_screenshots)
target_link_libraries(geometry_screenshots PRIVATE kalven_ui_test_support)
target_compile_definitions(geometry_screenshots PRIVATE KALVEN_TABLE_DIR="${KALVEN_TABLE_DIR}")
add_dependencies(geometry_screenshots kalven_tables)
kalven_ui_test(geometry_pointer_test geometry/geometry_pointer_test.cpp)
kalven_ui_test(animation_pacing_test geometry/animation_pacing_test.cpp)
