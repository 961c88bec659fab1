// The help text of the tool and of each subcommand.
#include "cli/arguments.h"

namespace kalven::cli {

namespace {

constexpr const char* kSettings =
    "Settings: the settings file is --ini PATH, else $KALVEN_INI, else KALVEN.INI beside the\n"
    "executable, else $XDG_CONFIG_HOME/kalven/KALVEN.INI (~/.config/kalven/KALVEN.INI), which\n"
    "the first start of an installed program writes; its reference folder holds the text table\n"
    "that gives every default.\n";

constexpr const char* kGeneral =
    "Usage: kalven-cli COMMAND [OPTIONS]\n"
    "The command-line companion of Kalven: it runs the program's own computations.\n"
    "\n"
    "Commands:\n"
    "  catchment DESC.json -o OUT.BSN   build a catchment file from clicks described in JSON\n"
    "  rain DESC.json -o OUT.PLU        build a rain file from a JSON description\n"
    "  dump FILE [-o OUT.json]          print a catchment or rain file as JSON\n"
    "  study --catchment C.BSN --rain R.PLU [--format json|csv] [-o OUT]\n"
    "                                   every result the windows show, as JSON or CSV\n"
    "  profile DESC.json [--rain RAIN.json] [--runs N]\n"
    "                                   time each stage of the computation chain, as JSON\n"
    "\n"
    "kalven-cli COMMAND --help describes each command; kalven-cli --version prints the version. Exit status: 0 on success, 2 on any\n"
    "refusal or error, with a one-line message on standard error.\n";

constexpr const char* kCatchment =
    "Usage: kalven-cli catchment DESC.json -o OUT.BSN [--skip-refused] [--ini PATH]\n"
    "Builds a catchment as a student clicking in the geometry window would, and saves it.\n"
    "\n"
    "DESC.json keys (all but outline and network optional; defaults from the text table as for\n"
    "New catchment, dim_surf from the settings file):\n"
    "  dim_surf    plane size in grid units, 50..1001\n"
    "  unite       metres per grid unit, 1..1000\n"
    "  pente_b     surface slope in per cent, 0 < J < 100\n"
    "  pente_r     watercourse slope in per cent, 0 < J < 100\n"
    "  type_couv   land-cover type 0..14;  type_lit  bed type 0..14\n"
    "  comment     free text\n"
    "  outline     [[x, y], ...] pointer positions; the first is the outlet; closed as by Finish\n"
    "  network     [{\"at\": [x, y], \"from\": k}, ...] nodes in order; node 0 is the outlet, node k\n"
    "              the k-th of this list; from defaults to the node placed before\n"
    "  subbasins   [{\"number\": 1..4, \"click\": [x, y], \"pente_b\", \"pente_r\", \"type_couv\",\n"
    "               \"type_lit\", \"colour\": \"#rrggbb\", \"active\": true}, ...]\n"
    "Positions are in grid units, snapped to whole units and clamped to the plane as a mouse\n"
    "release is; a sub-basin click is used as it stands (its outlet is the nearest network point).\n"
    "\n"
    "A refused click stops with exit status 2 and names the point, its position and the reason:\n"
    "outside the plane, duplicate, outside the outline, crossing, closing edge crossing, too many\n"
    "cells, too far from the network, upstream of another sub-basin.\n"
    "  --skip-refused   ignore a refused click instead (reported on standard error), as the\n"
    "                   window does after its beeps; a refused closing still stops\n";

constexpr const char* kRain =
    "Usage: kalven-cli rain DESC.json -o OUT.PLU [--ini PATH]\n"
    "Builds a rain file. DESC.json keys (p_brute required, the others default as for New rain):\n"
    "  pas_pluie    index 0..12 of the rain time step: 1, 2, 5, 10, 15, 20, 30 min, 1, 2, 3, 6,\n"
    "               12, 24 h (3: 10 min)\n"
    "  ech_pluie    index 0..3 of the bar scale, 0-1, 0-10, 0-100, 0-1000 mm/h (2)\n"
    "  methode      loss method: 0 Phi index, 1 W index, 2 modified W index, 3 SCS (0)\n"
    "  param_perte  seven numbers in the rain file's units: 0 Phi level (bar units), 1 W lost\n"
    "               share (%), 2 modified-W initial loss (bar units per step), 3 its Phi level,\n"
    "               4 its lost share (%), 5 SCS initial loss (bar units per step), 6 curve\n"
    "               number 0..99.99\n"
    "  p_brute      20 whole numbers 0..100, per cent of the scale; not all 0\n"
    "  comment      free text\n";

constexpr const char* kDump =
    "Usage: kalven-cli dump FILE [-o OUT.json]\n"
    "Prints a catchment (.BSN, current or older layout) or rain (.PLU) file as JSON: every header\n"
    "field and every array element as the program reads them. Files the program refuses are\n"
    "refused with exit status 2.\n";

constexpr const char* kStudy =
    "Usage: kalven-cli study --catchment C.BSN --rain R.PLU [--format json|csv] [-o OUT] [--ini PATH]\n"
    "Loads both files as the windows do and computes every result they show.\n"
    "  json (default)  cells, area, perimeter, centroid, LONG_RESEAU, NB_DENSE, shape indices,\n"
    "                  velocities of every basin, TC_BV, TC_SB, the unit-hydrograph steps, HU_BV,\n"
    "                  HU_SB and their peaks, losses and net rain per step with their sums,\n"
    "                  volumes and runoff coefficient, PAS_HYD, CONV_BV, CONV_SB, HTOT_BV,\n"
    "                  HTOT_SB, QMAX_HTOT; floats in their shortest round-trip form\n"
    "  csv             one row per hydrograph step after a header: time_s, HTOT_BV, HTOT_SB (l/s),\n"
    "                  CONV_BV, CONV_SB (l/s per mm), P_NETTE_mm_h (net rain intensity)\n";

constexpr const char* kProfile =
    "Usage: kalven-cli profile DESC.json [--rain RAIN.json] [--runs N] [-o OUT.json] [--ini PATH]\n"
    "Builds the catchment of DESC.json as catchment does (and the rain of RAIN.json as rain does,\n"
    "else the default rain), then times each stage over N runs (default 5), each run on a fresh\n"
    "copy: raster, network_resampling, attachment, travel_times, unit_hydrographs, net_rain,\n"
    "hydrograph_step_and_kernels, convolution and the whole chain. Prints JSON: runs, sizes\n"
    "(cells, network_points, hydrograph_steps, PAS_HYD_s) and, per stage, best_ms and median_ms\n"
    "(milliseconds of a steady clock).\n";

}  // namespace

std::string help_text(Command command) {
    switch (command) {
    case Command::Catchment: return std::string(kCatchment) + kSettings;
    case Command::Rain: return std::string(kRain) + kSettings;
    case Command::Dump: return kDump;
    case Command::Study: return std::string(kStudy) + kSettings;
    case Command::Profile: return std::string(kProfile) + kSettings;
    case Command::Help: break;
    }
    return std::string(kGeneral) + kSettings;
}

std::string version_text() { return std::string("kalven-cli ") + KALVEN_VERSION + "\n"; }

}  // namespace kalven::cli
