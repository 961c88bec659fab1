# Sources of the state subsystem.
target_sources(kalven_core PRIVATE
  state/defaults.cpp
)
