# Sources of the platform windows.
target_sources(kalven_ui PRIVATE
  platform/drawing_area.cpp
)
