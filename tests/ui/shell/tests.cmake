# Shell window tests.
kalven_ui_test(startup_test shell/startup_test.cpp)
