# Sources of the runoff windows: unit hydrograph, raw rain, SCS table, resulting hydrograph.
target_sources(kalven_ui PRIVATE
  runoff/graph_style.cpp
  runoff/unit_hydrograph_window.cpp
  runoff/flood_hydrograph_window.cpp
  runoff/rain_bars.cpp
  runoff/loss_box_checks.cpp
  runoff/rain_editor.cpp
  runoff/rain_editor_controls.cpp
  runoff/rain_editor_mouse.cpp
  runoff/rain_editor_scale.cpp
  runoff/rain_editor_losses.cpp
  runoff/scs_table_window.cpp
)
