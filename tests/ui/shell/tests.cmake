# Shell window tests: start-up, the main window, the catchment and rain file commands.
kalven_ui_test(startup_test shell/startup_test.cpp)
kalven_ui_test(main_window_test shell/main_window_test.cpp)
kalven_ui_test(file_commands_test shell/file_commands_test.cpp)
kalven_ui_test(change_notifications_test shell/change_notifications_test.cpp)
kalven_ui_test(buttons_on_screen_test shell/buttons_on_screen_test.cpp)
kalven_ui_test(unsaved_changes_test shell/unsaved_changes_test.cpp)
target_compile_definitions(unsaved_changes_test PRIVATE KALVEN_EXAMPLES_DIR="${PROJECT_SOURCE_DIR}/examples")
kalven_ui_test(window_placement_test shell/window_placement_test.cpp)
kalven_ui_test(labels_fit_test shell/labels_fit_test.cpp)
kalven_ui_test(command_line_test shell/command_line_test.cpp)
target_compile_definitions(command_line_test PRIVATE
  KALVEN_EXAMPLES_DIR="${PROJECT_SOURCE_DIR}/examples"
  KALVEN_APP_BINARY="$<TARGET_FILE:kalven>"
  KALVEN_VERSION="${PROJECT_VERSION}")
add_dependencies(command_line_test kalven)
