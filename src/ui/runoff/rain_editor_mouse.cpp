// Drawing the raw rain with the mouse: the provisional bar, the read-out and the stored step.
#include "ui/runoff/rain_editor.h"

#include "core/runoff/losses.h"
#include "core/runoff/rain_units.h"
#include "core/runoff/value_texts.h"
#include "core/text/number_format.h"
#include "ui/platform/app_context.h"
#include "ui/platform/drawing_area.h"
#include "ui/platform/services.h"
#include "ui/runoff/rain_bars.h"

#include <QLabel>

#include <algorithm>
#include <cmath>

namespace kalven {

namespace {

// 0.00002 day: the click that opened the window must not draw a bar.
constexpr qint64 kMouseGuardMs = 1728;

double clamp_step(double x) { return std::clamp(x, 1.0, static_cast<double>(NB_PAS_PLUIE)); }

// The bar a pointer height stands for, in whole per-cent units 0..100: the nearest one, since the
// bar drawn under the pointer ends there. The read-out, the provisional bar and the stored step
// all take it from here, so that the bar shown is the bar stored.
int percent_at(double y) { return static_cast<int>(std::nearbyint(std::clamp(y, 0.0, 100.0))); }

}  // namespace

bool RainEditor::mouseGuardActive() const {
    return loadTime_.msecsTo(ctx.services.now()) < kMouseGuardMs;
}

// The bar under the pointer, outside the persistent drawing: the next redraw removes it.
void RainEditor::drawProvisionalBar(double x, double y) {
    const double step = std::floor(clamp_step(x));
    PB->refresh();
    PB->setPersistent(false);
    PB->fillBox(step, 0.0, step + 1.0, percent_at(y), kProvisionalBarColour);
    PB->setPersistent(true);
}

void RainEditor::PB_MouseDown(double x, double y) {
    if (mouseGuardActive()) return;
    PB->setPointer(PointerShape::NorthSouth);
    drawProvisionalBar(x, y);
}

void RainEditor::PB_MouseMove(Qt::MouseButtons buttons, double x, double y) {
    if (mouseGuardActive()) return;
    const ProjectState& s = ctx.state;
    const std::string format = s.ECH_PLUIE >= 0 && s.ECH_PLUIE < 4 ? s.FMT_PLUIE[s.ECH_PLUIE] : "0";
    ETT[3]->setText(QString::fromStdString(format_number(percent_at(y) * double(mm_h_per_unit(s)), format)));
    x = clamp_step(x);
    ETT[5]->setText(QString::fromStdString(format_number(std::floor(x), "0")));
    const float end_s = static_cast<float>(std::floor(x) * rain_step_s(s));
    ETT[6]->setText(QString::fromStdString(TXT_DUREE(end_s, ctx.texts)));
    if (buttons != Qt::NoButton) {
        drawProvisionalBar(x, y);
    } else {
        PB->setPointer(PointerShape::Cross);
    }
}

void RainEditor::PB_MouseUp(double x, double y) {
    if (mouseGuardActive()) return;
    ProjectState& s = ctx.state;
    const int k = static_cast<int>(clamp_step(std::floor(x)));
    s.P_BRUTE[k] = static_cast<int16_t>(percent_at(y));
    s.rainChanged = true;
    PLUIE_NETTE(s);
    DESSIN_PLUIE(s, *PB);
    AFF_VOLUMES(false);
}

}  // namespace kalven
