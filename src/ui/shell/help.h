// The help pages: AIDE_FENETRE shows page k in INFORM; F1 in a window opens that window's page.
#pragma once

class QWidget;

namespace kalven {

struct AppContext;

// Help pages by window: 0 general, 1 geometry, 2 characteristics, 3 unit hydrograph,
// 4 raw rain, 5 curve-number table, 6 resulting hydrograph, 7 sub-basins.
void AIDE_FENETRE(AppContext& ctx, int k);

// F1 anywhere in window (its controls included, before they see the key) opens page k.
void install_help_key(QWidget& window, AppContext& ctx, int k);

}  // namespace kalven
