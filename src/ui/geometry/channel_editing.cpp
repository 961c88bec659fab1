// Routing-channel editing of the geometry window (channel mode, entered by the Muskingum command).
#include "ui/geometry/geometry_window.h"

#include "core/geometry/channel.h"
#include "ui/geometry/geometry_drawing.h"
#include "ui/geometry/geometry_texts.h"
#include "ui/platform/app_context.h"
#include "ui/platform/drawing_area.h"
#include "ui/platform/shell.h"
#include "ui/tutorials/tutorial_hooks.h"

#include <QLabel>
#include <QPushButton>

namespace kalven {

void GeometryWindow::addChannelPoint(int16_t x, int16_t y) {
    ProjectState& s = ctx.state;
    // Finish is offered as soon as a point beyond the first one is being placed.
    FINI->setEnabled(s.NB_PT_CANAL > 1);
    const EditResult result = kalven::AJ_CANAL(s, edit, x, y);
    if (!result.accepted()) {
        beepTwice();
        return;
    }
    drawEdit(result);
    FINI->setEnabled(true);
    setCounter(s.NB_PT_CANAL);
}

bool GeometryWindow::removeChannelPoint() {
    ProjectState& s = ctx.state;
    if (!kalven::SUP_CANAL(s)) return false;
    if (s.NB_PT_CANAL == 1) FINI->setEnabled(false);
    setCounter(s.NB_PT_CANAL);
    return true;
}

void GeometryWindow::finishChannel() {
    ProjectState& s = ctx.state;
    const PointCanal& last = s.PT_CANAL[s.NB_PT_CANAL - 1];
    IDB->circle(last.x, last.y, 1.3, kGeoGreen);
    finish_channel(s);
    setInstruction(kCompleteInstruction);
    FINI->setText(text(kFlowPathsCaption));
    ISOC->setEnabled(true);
    if (s.OUV_HYDRO_G == VRAI) ctx.shell.enableRoutedHydrograph(true);
    ctx.tutorial.channelFinished();
}

}  // namespace kalven
