#include "core/text/help_page.h"

#include "core/text/decimal.h"

namespace kalven {

HelpPage help_page(const TextTable& table, int k) {
    if (k < 0 || k > 7) return {};
    const auto index = static_cast<int16_t>(200 + k);
    const int16_t title_record = round_int16(table.number(index, 1));
    const int16_t last_record = round_int16(table.number(index, 2));
    HelpPage page{table.TEXTE(title_record, 1), {}};
    // int, so that a title record of 32767 does not wrap round.
    for (int r = title_record + 1; r <= last_record; ++r) page.body += table.TEXTE(static_cast<int16_t>(r), 1);
    return page;
}

}  // namespace kalven
