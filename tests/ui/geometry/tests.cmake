# Tests of the geometry window.
kalven_ui_test(geometry_window_test geometry/geometry_window_test.cpp)
