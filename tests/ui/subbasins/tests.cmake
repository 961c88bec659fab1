# Tests of the sub-basins through their windows.
kalven_ui_test(subbasins_window_test subbasins/subbasins_window_test.cpp)

# Pictures of the sub-basins for the documentation; run by hand, not by CTest.
add_executable(subbasin_screenshots subbasins/subbasin_screenshots.cpp)
target_link_libraries(subbasin_screenshots PRIVATE kalven_ui_test_support)
target_compile_definitions(subbasin_screenshots PRIVATE
  KALVEN_TABLE_DIR="${KALVEN_TABLE_DIR}"
  KALVEN_SCREENSHOT_DIR="${PROJECT_SOURCE_DIR}/docs/screenshots")
add_dependencies(subbasin_screenshots kalven_tables)
