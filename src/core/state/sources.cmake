# Sources of the state subsystem.
target_sources(kalven_core PRIVATE
  state/catchment_checks.cpp
  state/catchment_file.cpp
  state/catchment_parse.cpp
  state/defaults.cpp
  state/file_status_text.cpp
  state/plane_fit.cpp
  state/rain_file.cpp
  state/safe_file.cpp
  state/short_name.cpp
)
