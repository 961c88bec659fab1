# Core test sources, grouped by subsystem.
include(core/text/tests.cmake)
