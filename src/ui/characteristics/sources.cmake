# Sources of the characteristics windows.
target_sources(kalven_ui PRIVATE
  characteristics/characteristics_apply.cpp
  characteristics/characteristics_window.cpp
  characteristics/form_support.cpp
  characteristics/subbasin_apply.cpp
  characteristics/subbasin_window.cpp
)
