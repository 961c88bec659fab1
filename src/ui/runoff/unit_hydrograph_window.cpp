/*
 * Draws the catchment unit hydrograph in black and, when a sub-basin is active, the sub-basin one
 * in red, on one drawing plane with a pointer read-out and a redraw button above it. Resizes drive
 * the drawing: the first resize that leaves the frame over 1000 twips each way asks for a
 * recompute, and later ones ask for a redraw. Both go through REF_X, which blanks the plane while
 * characteristics are pending and otherwise draws with DESSIN_HU. DESSIN_HU sets the scale and
 * then draws the axes, the curves, the legend and the title; drawTimeAreaBars reuses that scale.
 * OUV_HYDRO_U is set on construction and cleared on unload, so notifiers can find the open window.
 */
#include "ui/runoff/unit_hydrograph_window.h"

#include "core/geometry/subbasins.h"
#include "core/runoff/time_steps.h"
#include "core/runoff/value_texts.h"
#include "ui/platform/app_context.h"
#include "ui/platform/drawing_area.h"
#include "ui/platform/notifications.h"
#include "ui/platform/table_text.h"
#include "ui/platform/twips.h"
#include "ui/runoff/graph_style.h"
#include "ui/runoff/flood_hydrograph_window.h"
#include "ui/shell/help.h"

#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QResizeEvent>

#include <cmath>

namespace kalven {

namespace {

constexpr TextRef kUnitHydrographCaption{81, 1};
constexpr TextRef kNetRainLegend{83, 1};
constexpr TextRef kRedrawTip{802, 2};
constexpr TextRef kPeakTitle{82, 7};  // over the time of concentration and peak of each version
constexpr TextRef kPerMillimetre{826, 1};

// Help page of this window.
constexpr int kHelpPage = 3;

// Strip above the graph holding the read-out and the redraw button, twips.
constexpr int kTopStripTwips = 330;
constexpr int kMarginTwips = 30;

// One unit hydrograph as a polyline from the origin, ordinate k at k * du seconds.
std::vector<QPointF> hydrograph_points(const std::vector<float>& ordinates, int32_t du_s) {
    std::vector<QPointF> points;
    points.reserve(ordinates.size());
    for (size_t k = 0; k < ordinates.size(); ++k) {
        // Ordinate k sits at k * du_s seconds. For example, ordinates {0, 2, 1} with du_s 60 give
        // (0,0), (60,2) and (120,1).
        points.emplace_back(static_cast<double>(k) * du_s, ordinates[k]);
    }
    return points;
}

}  // namespace

UnitHydrographWindow::UnitHydrographWindow(AppContext& context) : ChildWindow(context, "HYDRO_U") {
    // The flag is set before anything else, so notifications sent while the window is being built
    // already reach it.
    ctx.state.OUV_HYDRO_U = VRAI;
    createControls();
    setWindowTitle(table_text(ctx.texts, kUnitHydrographCaption));
    TXT->setText(table_text(ctx.texts, kNetRainLegend));
    REGE->setToolTip(table_text(ctx.texts, kRedrawTip));
    ETT0->setText(table_text(ctx.texts, kTimeReadoutPrefix) + "....." +
                  table_text(ctx.texts, kDischargeReadoutPrefix) + "......");
    firstResizePending_ = true;
    install_help_key(*this, ctx, kHelpPage);
}

void UnitHydrographWindow::createControls() {
    DS = new DrawingArea(this);
    DS->setObjectName("DS");
    DS->setPointer(PointerShape::Cross);
    connect(DS, &DrawingArea::mouseMoved, this,
            [this](Qt::MouseButtons, bool, double x, double y) { onMouseMoved(x, y); });

    ETT0 = new QLabel("Temps: .....    Q: ......", this);
    ETT0->setObjectName("ETT_0");
    TXT = new QLabel("V = 1mm", this);
    TXT->setObjectName("TXT");
    TXT->setStyleSheet("QLabel { color: #000080; background: white; }");
    REGE = new QPushButton("c", this);
    REGE->setObjectName("REGE");
    connect(REGE, &QPushButton::clicked, this, [this] { REF_X(kRedraw); });
}

void UnitHydrographWindow::framed(QMdiSubWindow& frame) {
    frame.resize(twips_size(7500, 5400));
}

void UnitHydrographWindow::unloadHandler() { ctx.state.OUV_HYDRO_U = FAUX; }

void UnitHydrographWindow::resizeEvent(QResizeEvent* event) {
    ChildWindow::resizeEvent(event);
    QMdiSubWindow* f = frame();
    // A minimized frame is neither laid out nor drawn.
    if (f != nullptr && f->isMinimized()) return;
    const QSize outer = f != nullptr ? f->size() : size();
    // Frames of 1000 twips or less either way are skipped entirely, and firstResizePending_ stays
    // set, so the recompute waits for the first larger resize.
    if (px_to_twips(outer.height()) <= 1000 || px_to_twips(outer.width()) <= 1000) return;
    layoutControls();
    if (firstResizePending_) {
        firstResizePending_ = false;
        // Only the first drawing recomputes, which also tells HYDRO_G to resample and convolve.
        // Every later resize only redraws.
        REF_X(kRecompute);
    } else {
        REF_X(kRedraw);
    }
}

void UnitHydrographWindow::layoutControls() {
    const int inner_w = px_to_twips(width());
    const int inner_h = px_to_twips(height());
    // For an inner area of 7000 by 5000 twips, the plane sits at (30, 300) and is 6940 by 4670
    // twips.
    DS->setGeometry(twips_rect(kMarginTwips, kTopStripTwips - kMarginTwips,
                               inner_w - 2 * kMarginTwips, inner_h - kTopStripTwips));
    const int strip_h = kTopStripTwips - 2 * kMarginTwips;
    const int rege_w = 330;
    // strip_h is 330 - 60 = 270. REGE is 330 twips wide, its right edge 30 twips from the right,
    // and 285 twips high. ETT0 fills the rest of the strip: 7000 - 90 - 330 = 6580 twips in the
    // example.
    REGE->setGeometry(twips_rect(inner_w - kMarginTwips - rege_w, 0, rege_w, strip_h + 15));
    ETT0->setGeometry(twips_rect(kMarginTwips, 0, inner_w - 3 * kMarginTwips - rege_w, strip_h));
    TXT->resize(TXT->sizeHint());
    // This is a provisional place. drawLegend moves the label onto the printed legend at each
    // drawing.
    TXT->move(DS->pos() + QPoint(twips_to_px(600), twips_to_px(240)));
}

void UnitHydrographWindow::REF_X(const QString& code) {
    if (code.isEmpty()) return;
    ProjectState& s = ctx.state;
    // Nothing is drawn until GEO_FINIE is set.
    if (s.GEO_FINIE == FAUX) return;
    // While CARAC_MODIF is set, any non-empty code blanks the plane and passes the blank on to
    // HYDRO_G instead of drawing.
    if (s.CARAC_MODIF != FAUX) {
        DS->clear();
        notify_if_open(ctx.windows, s.OUV_HYDRO_G, &FloodHydrographWindow::REF,
                       FloodHydrographWindow::kBlankWhilePending);
        return;
    }
    // Only kRecompute is forwarded to HYDRO_G. Every other accepted code only redraws this window.
    if (code == kRecompute) {
        notify_if_open(ctx.windows, s.OUV_HYDRO_G, &FloodHydrographWindow::REF,
                       FloodHydrographWindow::kResampleAndConvolve);
    }
    DESSIN_HU();
}

void UnitHydrographWindow::DESSIN_HU() {
    const ProjectState& s = ctx.state;
    DS->clear();
    const bool with_sb = any_subbasin_active(s);
    // d is the time axis: the longer of the two TC values when a sub-basin is active.
    double d = s.TC_BV;
    double peak = s.QMAX_HU_BV;
    if (with_sb) {
        peak = std::max(peak, static_cast<double>(s.QMAX_HU_SB));
        d = std::max(d, static_cast<double>(s.TC_SB));
    }
    // Without cells there is no time axis to draw on; a flat hydrograph still gets a scale.
    if (d <= 0.0) return;
    // A peak that is zero, negative or NaN fails the test and becomes 1, so the scale still has a
    // height.
    if (!(peak > 0.0)) peak = 1.0;
    // Dividing by 0.85 puts the peak at 85% of the height, which leaves room for the title lines.
    // For example, a peak of 170 gives a top of 200.
    const double top = peak / 0.85;
    // The time range runs from -2% to 102% of d, and 3% of top is added below the axis for the
    // tick marks. For d = 3600 s the range is -72 to 3672.
    DS->setScale(-0.02 * d, top, 1.02 * d, -0.03 * top);
    drawAxes(d, top);

    DS->setLineWidth(kGraphMainLineWidth);
    DS->moveTo(0.0, 0.0);
    // Each curve uses its own time step from PAS_ROND of its own TC, so the two curves can end at
    // different times on the shared axis.
    DS->polyline(hydrograph_points(s.HU_BV, PAS_ROND(s.TC_BV)), kGraphBlack);
    DS->setLineWidth(1);
    if (with_sb) {
        DS->moveTo(0.0, 0.0);
        DS->polyline(hydrograph_points(s.HU_SB, PAS_ROND(s.TC_SB)), kGraphRed);
    }
    drawLegend(d, top);
    drawTitle(top);
}

void UnitHydrographWindow::drawAxes(double d, double top) {
    DS->line(0.0, 0.0, 1.02 * d, 0.0, kGraphAxisGrey);
    DS->line(0.0, 0.0, 0.0, top, kGraphAxisGrey);
    // 51 ticks sit every 2% of d from 0 to d, each reaching 2% of top above and below the axis.
    // For d = 3600 s there is a tick every 72 s.
    for (int j = 0; j <= 50; ++j) {
        const double t = 0.02 * d * j;
        DS->line(t, 0.02 * top, t, -0.02 * top, kGraphAxisGrey);
    }
}

void UnitHydrographWindow::drawLegend(double d, double top) {
    // A blue block runs over the first 2% of d, from top down to 75% of top.
    DS->fillBox(0.0, top, 0.02 * d, 0.75 * top, kGraphBlue);
    const QString legend = table_text(ctx.texts, kNetRainLegend);
    DS->setForeColour(kGraphBlue);
    // The legend starts one text height below the top, to the right of the block.
    const double y = top - DS->textHeight(legend);
    DS->moveTo(d / 25.0, y);
    DS->print(legend);
    // The label lies over the printed legend, so that the two read as one.
    TXT->move(DS->mapTo(this, DS->toPixel(d / 25.0, y).toPoint()));
    TXT->raise();
}

// Axis title and one line per version: longest travel time / peak, at the top right.
void UnitHydrographWindow::drawTitle(double top) {
    const ProjectState& s = ctx.state;
    const double right = DS->scaleRight();
    const double line_h = DS->textHeight("X");
    const QString title = table_text(ctx.texts, kPeakTitle);
    DS->setForeColour(kGraphBlue);
    // The width of the title plus "XX", times 1.1, sets it back from the right edge of the scale.
    DS->moveTo(right - 1.1 * DS->textWidth(title + "XX"), top);
    DS->print(title);

    auto version_line = [&](int row, int32_t tc_s, float peak, int colour) {
        const QString text = QString::fromStdString(TXT_DUREE(static_cast<float>(tc_s), ctx.texts)) +
                             " / " + QString::fromStdString(TXT_DEBIT(peak, ctx.texts));
        DS->setForeColour(colour);
        // Row 1 sits one line height below top and row 2 two line heights below, each raised by a
        // tenth of a line.
        DS->moveTo(right - 1.05 * DS->textWidth(text), top - row * line_h + 0.1 * line_h);
        DS->print(text);
    };
    version_line(1, s.TC_BV, s.QMAX_HU_BV, kGraphBlack);
    if (any_subbasin_active(s)) version_line(2, s.TC_SB, s.QMAX_HU_SB, kGraphRed);
    DS->setForeColour(kGraphBlack);
}

void UnitHydrographWindow::drawTimeAreaBars(const std::vector<TimeAreaBar>& bars) {
    DS->setLineWidth(2);
    for (const TimeAreaBar& bar : bars) {
        // Each bar is a box from start_s to end_s, reaching up to its discharge per mm on the
        // current scale.
        DS->box(bar.start_s, 0.0, bar.end_s, bar.discharge_l_s_mm, bar.colour);
    }
    DS->setLineWidth(1);
}

// The ordinates are discharges per millimetre of net rain, and the read-out says so.
void UnitHydrographWindow::onMouseMoved(double x, double y) {
    // The read-out is the standard time and discharge text with the per-millimetre unit added.
    ETT0->setText(graph_readout(ctx.texts, static_cast<float>(x), static_cast<float>(y)) +
                  table_text(ctx.texts, kPerMillimetre));
}

}  // namespace kalven
