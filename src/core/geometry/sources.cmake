# Sources of the geometry subsystem.
target_sources(kalven_core PRIVATE
  geometry/animation_pace.cpp
  geometry/attachment.cpp
  geometry/channel.cpp
  geometry/crossing.cpp
  geometry/edge_grid.cpp
  geometry/edit_result.cpp
  geometry/edit_state.cpp
  geometry/inside.cpp
  geometry/isochrones.cpp
  geometry/nearest_point.cpp
  geometry/network.cpp
  geometry/outline.cpp
  geometry/raster.cpp
  geometry/subbasins.cpp
  geometry/travel_times.cpp
)
