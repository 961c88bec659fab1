# Tests of the runoff windows.
kalven_ui_test(rain_editor_test runoff/rain_editor_test.cpp)
kalven_ui_test(hydrograph_windows_test runoff/hydrograph_windows_test.cpp)
kalven_ui_test(scs_table_window_test runoff/scs_table_window_test.cpp)
kalven_ui_test(rain_editor_readout_test runoff/rain_editor_readout_test.cpp)

# Pictures of the runoff windows for the documentation; run by hand, not by CTest.
add_executable(runoff_screenshots runoff/runoff_screenshots.cpp)
kalven_warnings(runoff_screenshots)
target_link_libraries(runoff_screenshots PRIVATE kalven_ui_test_support)
target_compile_definitions(runoff_screenshots PRIVATE
  KALVEN_TABLE_DIR="${KALVEN_TABLE_DIR}"
  KALVEN_SCREENSHOT_DIR="${PROJECT_SOURCE_DIR}/docs/screenshots")
add_dependencies(runoff_screenshots kalven_tables)
