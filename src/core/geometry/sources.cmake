# Sources of the geometry subsystem.
target_sources(kalven_core PRIVATE
  geometry/network.cpp
)
