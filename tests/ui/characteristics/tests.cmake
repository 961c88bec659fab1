# Tests of the characteristics window.
kalven_ui_test(characteristics_window_test characteristics/characteristics_window_test.cpp)
