# Tests of the state subsystem.
target_sources(kalven_core_tests PRIVATE
  core/state/defaults_test.cpp
)
