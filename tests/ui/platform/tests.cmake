# Tests of the platform layer.
kalven_ui_test(drawing_area_test platform/drawing_area_test.cpp)
kalven_ui_test(child_windows_test platform/child_windows_test.cpp)
