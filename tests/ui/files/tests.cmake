# Tests of the catchment and rain file commands of the main window.
kalven_ui_test(file_commands_test files/file_commands_test.cpp
  ${PROJECT_SOURCE_DIR}/tests/support/fixtures.cpp)
