# Sources of the application shell: start-up, main window and its menus, help.
target_sources(kalven_ui PRIVATE
  shell/about_window.cpp
  shell/catchment_files.cpp
  shell/catchment_menu.cpp
  shell/centre_fen.cpp
  shell/help.cpp
  shell/hydrograph_menu.cpp
  shell/inform_window.cpp
  shell/main_menus.cpp
  shell/main_window.cpp
  shell/menu_rules.cpp
  shell/muskingum_command.cpp
  shell/new_catchment.cpp
  shell/pictures.cpp
  shell/pictures.qrc
  shell/rain_files.cpp
  shell/rain_menu.cpp
  shell/report_menu.cpp
  shell/routing_windows.cpp
  shell/screenshot_mode.cpp
  shell/splash_window.cpp
  shell/startup.cpp
  shell/subbasin_menu.cpp
  shell/tutorial_menu.cpp
  shell/window_arrangement.cpp
  shell/window_menu.cpp
)
