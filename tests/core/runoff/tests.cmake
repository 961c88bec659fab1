# Tests of the runoff subsystem.
target_sources(kalven_core_tests PRIVATE
  core/runoff/bad_input_test.cpp
  core/runoff/chain_test.cpp
  core/runoff/convolution_test.cpp
  core/runoff/flood_chain_test.cpp
  core/runoff/losses_test.cpp
  core/runoff/resampling_test.cpp
  core/runoff/time_steps_test.cpp
  core/runoff/unit_hydrograph_test.cpp
  core/runoff/value_texts_test.cpp
  core/runoff/volumes_test.cpp
)
