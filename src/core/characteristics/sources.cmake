# Sources of the characteristics subsystem.
target_sources(kalven_core PRIVATE
  characteristics/basin_area.cpp
  characteristics/shape_indices.cpp
  characteristics/size_texts.cpp
  characteristics/velocities.cpp
)
