# Tests of the text-table compiler.
target_sources(kalven_core_tests PRIVATE tblc/table_source_test.cpp)
