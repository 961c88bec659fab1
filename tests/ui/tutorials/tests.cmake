# Tests of the tutorial hooks, on windows built without the main window.
kalven_ui_test(tutorial_hooks_test tutorials/tutorial_hooks_test.cpp)
