# Sources of the runoff subsystem.
target_sources(kalven_core PRIVATE
  runoff/convolution.cpp
  runoff/flood_chain.cpp
  runoff/loss_parameters.cpp
  runoff/losses.cpp
  runoff/rain_units.cpp
  runoff/resampling.cpp
  runoff/scs_runoff.cpp
  runoff/scs_table.cpp
  runoff/time_steps.cpp
  runoff/unit_hydrograph.cpp
  runoff/value_texts.cpp
  runoff/volumes.cpp
)
