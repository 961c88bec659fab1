# Tests of the text subsystem.
target_sources(kalven_core_tests PRIVATE
  core/text/cp1252_test.cpp
  core/text/decimal_test.cpp
  core/text/number_format_test.cpp
  core/text/settings_test.cpp
  core/text/table_contents_test.cpp
  core/text/text_table_test.cpp
  core/text/user_settings_test.cpp
)
