# Sources of the runoff windows: unit hydrograph, raw rain, SCS table, resulting hydrograph.
target_sources(kalven_ui PRIVATE
  runoff/graph_style.cpp
  runoff/hydro_u.cpp
  runoff/hydro_g.cpp
  runoff/rain_bars.cpp
  runoff/loss_box_checks.cpp
  runoff/pluie_b.cpp
  runoff/pluie_b_controls.cpp
  runoff/pluie_b_mouse.cpp
  runoff/pluie_b_scale.cpp
  runoff/pluie_b_losses.cpp
  runoff/gr_scs.cpp
)
