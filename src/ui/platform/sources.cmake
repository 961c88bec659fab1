# Sources of the platform windows.
target_sources(kalven_ui PRIVATE
  platform/drawing_area.cpp
  platform/event_hooks.cpp
  platform/child_window.cpp
  platform/child_windows.cpp
  platform/comment_box.cpp
  platform/frame_placement.cpp
  platform/frame_pacing.cpp
  platform/qt_services.cpp
  platform/picture_box.cpp
  platform/table_text.cpp
)
