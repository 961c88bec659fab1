// The short texts of a discharge and of a duration shown on graphs, read-outs and the report.
#pragma once

#include <string>

#include "core/text/text_table.h"

namespace kalven {

// TXT_DEBIT: a discharge in l/s as "1.23 m3/s" from 1000 l/s up, else "999 l/s"
// (unit labels: texts 83/3 and 83/4).
std::string TXT_DEBIT(float discharge_l_s, const TextTable& texts);

// TXT_DUREE: a duration in seconds as a main part and, when not zero, one
// secondary part ("1 d 1 h", "1 h 30 min", "59 s"; unit labels: texts 83/5 to 83/8).
std::string TXT_DUREE(float duration_s, const TextTable& texts);

}  // namespace kalven
