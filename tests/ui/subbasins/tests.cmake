# Tests of the sub-basins through their windows.
kalven_ui_test(subbasins_window_test subbasins/subbasins_window_test.cpp)
