# Shell window tests.
kalven_ui_test(startup_test shell/startup_test.cpp)
kalven_ui_test(main_window_test shell/main_window_test.cpp)
