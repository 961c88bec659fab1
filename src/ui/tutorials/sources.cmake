# Sources of the tutorials.
target_sources(kalven_ui PRIVATE
  tutorials/tutorials.cpp
)
