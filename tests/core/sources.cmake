# Core test sources, grouped by subsystem.
include(core/text/tests.cmake)
include(core/geometry/tests.cmake)
include(core/state/tests.cmake)
include(core/runoff/tests.cmake)
include(core/characteristics/tests.cmake)
