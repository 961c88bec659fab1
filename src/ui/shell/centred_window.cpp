/*
 * Centres a widget on the screen size the services report, using its frame size. A 400 by 300
 * frame on a 1024 by 768 screen goes to (312, 234).
 */
#include "ui/shell/centred_window.h"

#include "ui/platform/services.h"

#include <QWidget>

namespace kalven {

void CENTRE_FEN(QWidget& window, const Services& services) {
    const QSize screen = services.screenSize();
    const QSize size = window.frameGeometry().size();
    window.move((screen.width() - size.width()) / 2, (screen.height() - size.height()) / 2);
}

}  // namespace kalven
