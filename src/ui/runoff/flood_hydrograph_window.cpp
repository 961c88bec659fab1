/*
 * Shows the flood computed from the net rain in a child window: a drawing plane, a
 * partial-hydrographs check box and a pointer read-out. REF is the entry point: its numeric code
 * picks between a redraw, a new convolution, or resampling then convolving, through
 * run_flood_chain, which also returns the hydrograph step PAS_HYD. DESSIN_HG then scales the plane
 * from the state's flood arrays and draws the rain bars, the axis, the optional partials and the
 * catchment and sub-basin curves. The first resize after construction triggers the full
 * computation and later resizes only redraw. OUV_HYDRO_G in the shared state marks the window open
 * from construction until unload.
 */
#include "ui/runoff/flood_hydrograph_window.h"

#include "core/geometry/subbasins.h"
#include "core/runoff/flood_chain.h"
#include "core/runoff/rain_units.h"
#include "core/text/decimal.h"
#include "ui/platform/app_context.h"
#include "ui/platform/drawing_area.h"
#include "ui/platform/services.h"
#include "ui/platform/shell.h"
#include "ui/platform/table_text.h"
#include "ui/platform/twips.h"
#include "ui/runoff/graph_style.h"
#include "ui/shell/help.h"
#include "ui/tutorials/tutorial_hooks.h"

#include <QCheckBox>
#include <QLabel>
#include <QMdiSubWindow>
#include <QResizeEvent>

#include <algorithm>
#include <cmath>

namespace kalven {

namespace {

constexpr TextRef kFloodCaption{121, 1};
constexpr TextRef kPartialHydrographsCaption{122, 1};
constexpr TextRef kReadoutStart{122, 2};

constexpr int kHelpPage = 6;
constexpr int kTopStripTwips = 270;
constexpr int kMarginTwips = 30;

// The frame of an empty graph: a discharge (l/s) and a number of hydrograph steps.
constexpr float kEmptyGraphDischarge = 10000.0f;
constexpr int kEmptyGraphSteps = 494;

// A hydrograph as a polyline from the origin through ordinates 1..end, one per step.
std::vector<QPointF> flood_points(const std::vector<float>& flood) {
    std::vector<QPointF> points;
    // Index 0 is skipped, so a vector of size 4 yields three points, (1, f[1]) to (3, f[3]).
    for (size_t j = 1; j < flood.size(); ++j) points.emplace_back(static_cast<double>(j), flood[j]);
    return points;
}

// The last valid index, or 0 for an empty vector: a size of 495 gives 494.
int upper_index(const std::vector<float>& v) { return v.empty() ? 0 : static_cast<int>(v.size()) - 1; }

}  // namespace

FloodHydrographWindow::FloodHydrographWindow(AppContext& context) : ChildWindow(context, "HYDRO_G") {
    // Marks the window open in the shared state; unloadHandler clears the flag.
    ctx.state.OUV_HYDRO_G = VRAI;
    // The first layout will compute everything instead of only redrawing.
    firstResizePending_ = true;
    createControls();
    setWindowTitle(table_text(ctx.texts, kFloodCaption));
    C_CONV->setText(table_text(ctx.texts, kPartialHydrographsCaption));
    ETT0->setText(table_text(ctx.texts, kReadoutStart));
    ctx.tutorial.floodWindowLoaded(*this);
    // The routed hydrograph command is enabled only once the channel is finished.
    if (ctx.state.CANAL_FINI != FAUX) ctx.shell.enableRoutedHydrograph(true);
    install_help_key(*this, ctx, kHelpPage);
}

void FloodHydrographWindow::createControls() {
    HR = new DrawingArea(this);
    HR->setObjectName("HR");
    HR->setPointer(PointerShape::Cross);
    connect(HR, &DrawingArea::mouseMoved, this,
            [this](Qt::MouseButtons, bool, double x, double y) { onMouseMoved(x, y); });
    C_CONV = new QCheckBox("Conv._x", this);
    C_CONV->setObjectName("C_CONV");
    connect(C_CONV, &QCheckBox::clicked, this, [this] {
        // Ticking or unticking only redraws, using the partial hydrographs from the last
        // convolution.
        REF(kRedraw);
        ctx.tutorial.partialHydrographsClicked();
    });
    ETT0 = new QLabel("Position...", this);
    ETT0->setObjectName("ETT_0");
}

// The frame opens at 9100 x 5000 twips, which is 607 x 333 pixels.
void FloodHydrographWindow::framed(QMdiSubWindow& frame) { frame.resize(twips_size(9100, 5000)); }

void FloodHydrographWindow::unloadHandler() { ctx.state.OUV_HYDRO_G = FAUX; }

void FloodHydrographWindow::resizeEvent(QResizeEvent* event) {
    ChildWindow::resizeEvent(event);
    QMdiSubWindow* f = frame();
    // A minimised frame leaves the controls where they are.
    if (f != nullptr && f->isMinimized()) return;
    const QSize outer = f != nullptr ? f->size() : size();
    // Frames of 1000 twips or less in either direction, about 67 pixels, are not laid out.
    if (px_to_twips(outer.height()) <= 1000 || px_to_twips(outer.width()) <= 1000) return;
    const int inner_w = px_to_twips(width());
    const int inner_h = px_to_twips(height());
    // The plane spans the width less one margin on each side and starts at 240 twips; its height
    // is the inner height less 270 twips.
    HR->setGeometry(twips_rect(kMarginTwips, kTopStripTwips - kMarginTwips,
                               inner_w - 2 * kMarginTwips, inner_h - kTopStripTwips));
    const int strip_h = kTopStripTwips - 2 * kMarginTwips;
    // The check box is at least 900 twips wide and sits at the right of the strip; the read-out
    // takes the remaining width less three margins.
    const int box_w = std::max(px_to_twips(C_CONV->sizeHint().width()), 900);
    C_CONV->setGeometry(twips_rect(inner_w - kMarginTwips - box_w, 0, box_w, strip_h));
    ETT0->setGeometry(twips_rect(kMarginTwips, 0, inner_w - 3 * kMarginTwips - box_w, strip_h));
    // The first layout resamples and convolves, since PAS_HYD is unknown until that has run.
    if (firstResizePending_) {
        firstResizePending_ = false;
        REF(kResampleAndConvolve);
    } else {
        REF(kRedraw);
    }
}

void FloodHydrographWindow::REF(const QString& code) {
    // The empty code does nothing, even while characteristics are pending.
    if (code.isEmpty()) return;
    ProjectState& s = ctx.state;
    // While characteristics are pending the stored flood is out of date, so the plane is blanked
    // and nothing is computed.
    if (s.CARAC_MODIF != FAUX) {
        HR->clear();
        return;
    }
    // The code is read as a decimal and rounded: 1 redraws, 2 convolves then redraws, 3 resamples,
    // convolves and redraws, and 0 stops here.
    int v = round_int32(decimal_value(code.toStdString()));
    if (v == 0) return;
    // A redraw before any computation (its first request came while characteristics were
    // pending) has no hydrograph step yet: compute everything rather than divide by zero.
    if (PAS_HYD == 0) v = std::max(v, 3);
    // run_flood_chain returns the new hydrograph step in seconds, which the rain bars, the
    // partials and the read-out use to convert between steps and time.
    if (v > 1) PAS_HYD = run_flood_chain(s, v > 2 ? FloodStart::Resample : FloodStart::Convolve);
    DESSIN_HG();
}

void FloodHydrographWindow::DESSIN_HG() {
    ProjectState& s = ctx.state;
    ctx.services.setBusy(true);
    HR->clear();
    // The x range covers the longer of the catchment and sub-basin floods.
    int x_max = std::max(upper_index(s.HTOT_BV), upper_index(s.HTOT_SB));
    // With no net rain at all, the frame is fixed at 10000 l/s over 494 steps, and that discharge
    // is written back to QMAX_HTOT.
    if (s.SOM_P_NETTE == 0) {
        s.QMAX_HTOT = kEmptyGraphDischarge;
        x_max = kEmptyGraphSteps;
    }
    // Net rain whose kernel has no positive ordinate gives a flat flood: frame it like no rain.
    double q = s.QMAX_HTOT > 0.0f ? s.QMAX_HTOT : kEmptyGraphDischarge;
    if (x_max == 0) x_max = kEmptyGraphSteps;
    // The y range runs from 1.2 q at the top, where the rain bars hang, down to -0.03 q, which
    // leaves room for the ticks under the axis.
    HR->setScale(0.0, 1.2 * q, x_max, -0.03 * q);
    // Hydrograph steps per rain step, rounded: a 600 s rain step with PAS_HYD of 120 gives 5.
    const double r = std::nearbyint(static_cast<double>(rain_step_s(s)) / PAS_HYD);
    drawNetRain(q, r);
    drawAxis(x_max, q, r);
    if (C_CONV->isChecked()) drawPartials();
    HR->setLineWidth(kGraphMainLineWidth);
    HR->moveTo(0.0, 0.0);
    HR->polyline(flood_points(s.HTOT_BV), kGraphBlack);
    HR->setLineWidth(1);
    if (any_subbasin_active(s)) {
        HR->moveTo(0.0, 0.0);
        HR->polyline(flood_points(s.HTOT_SB), kGraphRed);
    }
    ctx.services.setBusy(false);
}

// Net-rain bars hanging from the top: a bar of 100 units reaches 0.8 * q.
void FloodHydrographWindow::drawNetRain(double q, double steps_per_rain_step) {
    const ProjectState& s = ctx.state;
    for (int i = 1; i <= NB_PAS_PLUIE; ++i) {
        const double x1 = steps_per_rain_step * (i - 1);
        const double x2 = steps_per_rain_step * i;
        // Example: a P_NETTE of 100 reaches down to 0.8 q, 50 reaches 1.0 q, and 0 gives y2 = 1.2
        // q, an empty bar.
        const double y2 = ((100 - s.P_NETTE[i]) * 0.4 / 100 + 0.8) * q;
        HR->fillBox(x1, 1.2 * q, x2, y2, kGraphCyan);
        HR->box(x1, 1.2 * q, x2, y2, kGraphBlue);
    }
}

void FloodHydrographWindow::drawAxis(double x_max, double q, double steps_per_rain_step) {
    // A zero step count would never advance the tick loop, so no ticks are drawn in that case.
    if (steps_per_rain_step > 0.0) {
        // One tick at each rain-step boundary, from the origin up to x_max inclusive.
        for (int m = 0; m * steps_per_rain_step <= x_max; ++m) {
            const double x = m * steps_per_rain_step;
            HR->line(x, -0.025 * q, x, 0.0, kGraphAxisGrey);
        }
    }
    HR->line(0.0, 0.0, x_max, 0.0, kGraphAxisGrey);
}

// Each rain step's share of the flood, catchment alone, as one polyline from the origin.
void FloodHydrographWindow::drawPartials() {
    const ProjectState& s = ctx.state;
    const int32_t steps_per_rain_step = rain_step_s(s) / PAS_HYD;  // PAS_HYD divides the rain step
    // The depth of one rain unit over a rain step; each step's depth multiplies the catchment's
    // CONV_BV ordinates to give that step's share.
    const float mm_per_unit = depth_per_unit_mm(mm_h_per_unit(s), rain_step_s(s));
    std::vector<QPointF> points;
    for (int i = 1; i <= NB_PAS_PLUIE; ++i) {
        // Step i's share starts i - 1 rain steps later, in hydrograph steps: with 5 steps per rain
        // step, step 3 starts at x = 10.
        const int32_t shift = (i - 1) * steps_per_rain_step;
        const float depth = mm_per_unit * static_cast<float>(s.P_NETTE[i]);
        for (size_t j = 0; j < s.CONV_BV.size(); ++j) {
            points.emplace_back(static_cast<double>(shift + static_cast<int32_t>(j)),
                                depth * s.CONV_BV[j]);
        }
    }
    HR->moveTo(0.0, 0.0);
    HR->polyline(points, kGraphGreen);
}

void FloodHydrographWindow::onMouseMoved(double x, double y) {
    // The plane's x is in hydrograph steps, so multiplying by PAS_HYD gives seconds for the
    // read-out; y is passed on as the discharge.
    ETT0->setText(graph_readout(ctx.texts, static_cast<float>(x * PAS_HYD), static_cast<float>(y)));
}

}  // namespace kalven
