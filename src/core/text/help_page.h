// A help page assembled from the text table: its title and its body.
#pragma once

#include "core/text/text_table.h"

#include <string>

namespace kalven {

struct HelpPage {
    std::string title;
    std::string body;  // lines separated by "\r\n"
};

// Help index k (0 to 7): record 200 + k gives in field 1 the title record X and
// in field 2 the last record Y of the page; the body is field 1 of records X + 1
// to Y joined as they stand. Any other k gives an empty page.
HelpPage help_page(const TextTable& table, int k);

}  // namespace kalven
