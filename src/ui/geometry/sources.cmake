# Sources of the geometry window.
target_sources(kalven_ui PRIVATE
  geometry/channel_editing.cpp
  geometry/flow_paths.cpp
  geometry/geometry_drawing.cpp
  geometry/geometry_window.cpp
  geometry/network_editing.cpp
  geometry/outline_editing.cpp
  geometry/subbasin_display.cpp
  geometry/subbasin_placing.cpp
)
