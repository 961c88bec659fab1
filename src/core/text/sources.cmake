# Sources of the text subsystem.
target_sources(kalven_core PRIVATE
  text/cp1252.cpp
  text/decimal.cpp
  text/help_page.cpp
  text/number_format.cpp
  text/settings.cpp
  text/text_table.cpp
  text/user_settings.cpp
)
