# Tests of the two characteristics windows (the sub-basin one through the geometry window too).
kalven_ui_test(characteristics_window_test characteristics/characteristics_window_test.cpp)
kalven_ui_test(subbasin_window_test characteristics/subbasin_window_test.cpp)

# Pictures of the sub-basins for the documentation; run by hand, not by CTest.
add_executable(subbasin_screenshots characteristics/subbasin_screenshots.cpp)
kalven_warnings(subbasin_screenshots)
target_link_libraries(subbasin_screenshots PRIVATE kalven_ui_test_support)
target_compile_definitions(subbasin_screenshots PRIVATE
  KALVEN_TABLE_DIR="${KALVEN_TABLE_DIR}"
  KALVEN_SCREENSHOT_DIR="${PROJECT_SOURCE_DIR}/docs/screenshots")
add_dependencies(subbasin_screenshots kalven_tables)
kalven_ui_test(characteristics_keys_test characteristics/characteristics_keys_test.cpp)
