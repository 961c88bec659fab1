// Placing a sub-basin outlet: the wait for the click (mode 5) announced by REF_SB, and EXU_SB.
#include "ui/geometry/geometry_window.h"

#include "core/geometry/subbasins.h"
#include "core/text/decimal.h"
#include "ui/characteristics/subbasin_window.h"
#include "ui/geometry/geometry_drawing.h"
#include "ui/geometry/geometry_texts.h"
#include "ui/platform/app_context.h"
#include "ui/platform/child_windows.h"
#include "ui/platform/drawing_area.h"
#include "ui/platform/services.h"
#include "ui/shell/change_notifications.h"
#include "ui/tutorials/tutorial_hooks.h"

#include <QLabel>

namespace kalven {

namespace {

constexpr TextRef kEnclosingSubbasinMessage{28, 1};
constexpr TextRef kClickSubbasinOutletInstruction{28, 2};  // followed by the sub-basin's letter

}  // namespace

// A sub-basin number: the next click on the plane places its outlet. Only a complete, idle
// catchment waits for one: during an animation the stop hand-shake needs modes 4 and 3, and a
// half-drawn channel would be abandoned, so the request is refused with a beep there.
void GeometryWindow::REF_SB(const QString& code) {
    if (code.isEmpty()) return;
    ProjectState& s = ctx.state;
    const int16_t n = round_int16(decimal_value(code.toStdString()));
    if (n < 1 || n > 4 || s.GEO_FINIE != VRAI ||
        (s.ETAT_GEO != GeoMode::Complete && s.ETAT_GEO != GeoMode::PlacingOutlet)) {
        ctx.services.beep();
        return;
    }
    edit.NUM_SB = n;
    s.ETAT_GEO = GeoMode::PlacingOutlet;
    ETT[2]->setText(text(kClickSubbasinOutletInstruction) + code);
    IDB->setPointer(PointerShape::FourWay);
}

// EXU_SB: the release in mode 5, at the unsnapped pointer position (grid units).
void GeometryWindow::placeSubbasinOutlet(double x, double y) {
    ProjectState& s = ctx.state;
    const int16_t n = edit.NUM_SB;
    // Zero while a placement is finishing: releases during its yields place nothing.
    if (n < 1 || n > 4) return;
    const OutletChoice choice = kalven::EXU_SB(s, n, float(x), float(y));
    if (choice.outcome == OutletOutcome::TooFar) {
        for (int i = 0; i < 3; ++i) ctx.services.beep();
        return;
    }
    if (choice.outcome == OutletOutcome::EnclosesAnother) {
        ctx.services.message(text(kEnclosingSubbasinMessage), QString(), MessageIcon::None);
        return;
    }
    edit.NUM_SB = 0;
    ctx.services.setBusy(true);
    const PointDense& outlet = s.RESEAU_DENSE[std::size_t(choice.point)];
    IDB->circle(outlet.x, outlet.y, 1.25, kGeoBlack);
    IDB->circle(outlet.x, outlet.y, 0.6, kGeoBlue);
    place_subbasin(s, choice.point, n);
    notify_unit_hydrographs_changed(ctx);
    finishSubbasinPlacing(n);
}

// The sub-basin window shows the new sub-basin (which paints its cells here, yielding), then the
// window goes back to idle unless it was closed, the catchment replaced or a new wait started.
void GeometryWindow::finishSubbasinPlacing(int16_t n) {
    ProjectState& s = ctx.state;
    Services& services = ctx.services;  // this window may be gone after the yields below
    const QPointer<GeometryWindow> self(this);
    const uint64_t generation = s.generation;
    SubbasinWindow& subbasin = ctx.windows.show<SubbasinWindow>();
    ctx.tutorial.subbasinWindowShown(subbasin);
    subbasin.REF(QString::number(n));
    services.setBusy(false);
    if (!stillThere(self, s, generation) || edit.NUM_SB != 0 || s.ETAT_GEO != GeoMode::PlacingOutlet) return;
    s.ETAT_GEO = GeoMode::Complete;
    setInstruction(kCompleteInstruction);
}

}  // namespace kalven
