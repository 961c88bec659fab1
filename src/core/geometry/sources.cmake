# Sources of the geometry subsystem.
target_sources(kalven_core PRIVATE
  geometry/crossing.cpp
  geometry/edit_state.cpp
  geometry/inside.cpp
  geometry/network.cpp
  geometry/outline.cpp
  geometry/raster.cpp
)
