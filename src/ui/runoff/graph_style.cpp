/*
 * Builds the pointer read-out: the time prefix and formatted duration, then the discharge prefix
 * and formatted discharge, all from the text table.
 */
#include "ui/runoff/graph_style.h"

#include "core/runoff/value_texts.h"
#include "ui/platform/table_text.h"

namespace kalven {

QString graph_readout(const TextTable& texts, float time_s, float discharge_l_s) {
    return table_text(texts, kTimeReadoutPrefix) + QString::fromStdString(TXT_DUREE(time_s, texts)) +
           table_text(texts, kDischargeReadoutPrefix) + QString::fromStdString(TXT_DEBIT(discharge_l_s, texts));
}

}  // namespace kalven
