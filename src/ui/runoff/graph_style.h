// The colours and the pointer read-out shared by the unit, rain and resulting hydrograph graphs.
#pragma once

#include "core/text/text_table.h"

#include <QString>

namespace kalven {

// Colours of every graph, 0x00BBGGRR.
constexpr int kGraphAxisGrey = 0xC0C0C0;  // axes and ticks
constexpr int kGraphBlack = 0x000000;     // the catchment alone
constexpr int kGraphRed = 0x0000FF;       // with sub-basins; loss/net-rain limit
constexpr int kGraphBlue = 0xFF0000;      // legends, bar outlines
constexpr int kGraphCyan = 0xFFFF00;      // net rain
constexpr int kGraphGreen = 0x00FF00;     // partial hydrographs

// Pixels of the line of the catchment alone; every other curve is drawn one pixel wide.
constexpr int kGraphMainLineWidth = 2;

// The pointer read-out's prefixes of the time and of the discharge.
inline constexpr TextRef kTimeReadoutPrefix{82, 1};
inline constexpr TextRef kDischargeReadoutPrefix{82, 2};

// Pointer read-out: the time prefix, the duration (s), the discharge prefix, the discharge (l/s).
QString graph_readout(const TextTable& texts, float time_s, float discharge_l_s);

}  // namespace kalven
