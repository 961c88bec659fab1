# Tests of the geometry subsystem.
target_sources(kalven_core_tests PRIVATE
  core/geometry/network_test.cpp
)
