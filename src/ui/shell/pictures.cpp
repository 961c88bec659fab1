#include "ui/shell/pictures.h"

#include <QtGlobal>

// Resources of a static library are registered by hand (outside any namespace).
static void register_pictures() { Q_INIT_RESOURCE(pictures); }

namespace kalven {

void load_pictures() { register_pictures(); }

}  // namespace kalven
