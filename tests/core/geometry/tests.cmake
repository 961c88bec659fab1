# Tests of the geometry subsystem.
target_sources(kalven_core_tests PRIVATE
  core/geometry/crossing_test.cpp
  core/geometry/inside_test.cpp
  core/geometry/network_test.cpp
  core/geometry/outline_test.cpp
  core/geometry/raster_test.cpp
  support/fixtures.cpp
)
