# Tests of the state subsystem.
target_sources(kalven_core_tests PRIVATE
  core/state/defaults_test.cpp
  core/state/file_status_text_test.cpp
  core/state/plane_fit_test.cpp
  core/state/catchment_file_test.cpp
  core/state/rain_file_test.cpp
  core/state/safe_file_test.cpp
  core/state/short_name_test.cpp
)
