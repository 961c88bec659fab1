# Tests of the runoff windows.
set(runoff_fixtures ${PROJECT_SOURCE_DIR}/tests/support/fixtures.cpp)
kalven_ui_test(rain_editor_test runoff/rain_editor_test.cpp ${runoff_fixtures})
kalven_ui_test(hydrograph_windows_test runoff/hydrograph_windows_test.cpp ${runoff_fixtures})
kalven_ui_test(scs_table_window_test runoff/scs_table_window_test.cpp ${runoff_fixtures})

# Pictures of the runoff windows for the documentation; run by hand, not by CTest.
add_executable(runoff_screenshots runoff/runoff_screenshots.cpp)
target_link_libraries(runoff_screenshots PRIVATE kalven_ui_test_support)
target_compile_definitions(runoff_screenshots PRIVATE
  KALVEN_TABLE_DIR="${KALVEN_TABLE_DIR}"
  KALVEN_SCREENSHOT_DIR="${PROJECT_SOURCE_DIR}/docs/screenshots")
add_dependencies(runoff_screenshots kalven_tables)
