# Tests of the geometry subsystem.
target_sources(kalven_core_tests PRIVATE
  core/geometry/animation_pace_test.cpp
  core/geometry/attachment_test.cpp
  core/geometry/channel_test.cpp
  core/geometry/crossing_test.cpp
  core/geometry/edge_grid_test.cpp
  core/geometry/edit_flag_test.cpp
  core/geometry/inside_test.cpp
  core/geometry/isochrones_test.cpp
  core/geometry/nearest_point_test.cpp
  core/geometry/network_test.cpp
  core/geometry/outline_test.cpp
  core/geometry/raster_test.cpp
  core/geometry/subbasins_test.cpp
  core/geometry/travel_times_test.cpp
)
