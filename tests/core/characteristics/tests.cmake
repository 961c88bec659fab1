# Tests of the characteristics subsystem.
target_sources(kalven_core_tests PRIVATE
  core/characteristics/basin_area_test.cpp
  core/characteristics/characteristics_test.cpp
)
