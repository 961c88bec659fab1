/*
 * Helpers shared by the runoff windows. They turn a table text into a Qt string, place a plane so
 * that a hidden plane is resized at once, and check sub-basins 1 to 4 for one that is active.
 */
#include "ui/runoff/window_support.h"

#include "core/state/project_state.h"
#include "core/text/text_table.h"
#include "ui/platform/drawing_area.h"

#include <QApplication>
#include <QResizeEvent>

namespace kalven {

QString table_text(const TextTable& texts, int record, int field) {
    return QString::fromStdString(
        texts.TEXTE(static_cast<int16_t>(record), static_cast<int16_t>(field)));
}

void set_plane_geometry(DrawingArea& plane, const QRect& rect) {
    const QSize old_size = plane.size();
    plane.setGeometry(rect);
    // A hidden plane would otherwise get its resize only when shown. Sending the event now resizes
    // the plane before anything is drawn on it.
    if (!plane.isVisible() && old_size != rect.size()) {
        QResizeEvent event(rect.size(), old_size);
        QApplication::sendEvent(&plane, &event);
    }
}

bool sub_basin_active(const ProjectState& state) {
    for (int i = 1; i <= 4; ++i) {
        if (state.BV[i].ACTIF != 0) return true;
    }
    return false;
}

}  // namespace kalven
