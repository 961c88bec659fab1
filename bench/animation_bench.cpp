// The flow paths and the isochrone map drawn at once (Shift) in the geometry window, offscreen:
// the drawing cost that the paced animations spread over their frames.
#include "support/plane_mouse.h"
#include "support/window_app.h"
#include "ui/geometry/geometry_window.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <benchmark/benchmark.h>

#include <memory>

namespace kalven {
namespace {

struct Drawn {
    std::unique_ptr<test::WindowApp> app;
    GeometryWindow* window = nullptr;
};

// A square outline from lo to hi, its outlet at (lo, lo), and two network nodes, finished.
Drawn drawSquare(int16_t dim, double lo, double hi) {
    Drawn d;
    d.app = std::make_unique<test::WindowApp>(dim);
    d.app->main->BAS_GEO_CLICK();
    d.window = d.app->main->windows().loaded<GeometryWindow>();
    QTest::qWait(1);
    const double mid = (lo + hi) / 2;
    test::clickAll(d.window->plane(), {{lo, lo}, {hi, lo}, {hi, hi}, {lo, hi}});
    QTest::mouseClick(d.window->finishButton(), Qt::LeftButton);
    test::clickAll(d.window->plane(), {{mid, mid}, {hi - 2, lo + 2}});
    QTest::mouseClick(d.window->finishButton(), Qt::LeftButton);
    return d;
}

// Largest: plane 1001, 300 x 300 grid units, 22 500 cells; typical: plane 100, 42 x 42, 441 cells.
Drawn drawCatchment(int64_t largest) {
    return largest != 0 ? drawSquare(1001, 10, 310) : drawSquare(100, 10, 52);
}

void BM_FlowPathsAtOnce(benchmark::State& state) {
    Drawn d = drawCatchment(state.range(0));
    for (auto _ : state) QTest::mouseClick(d.window->finishButton(), Qt::LeftButton, Qt::ShiftModifier);
    state.counters["cells"] = d.app->state.BV[0].NB_MAILLES;
}
BENCHMARK(BM_FlowPathsAtOnce)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_IsochronesAtOnce(benchmark::State& state) {
    Drawn d = drawCatchment(state.range(0));
    for (auto _ : state) QTest::mouseClick(d.window->isochroneButton(), Qt::LeftButton, Qt::ShiftModifier);
    state.counters["cells"] = d.app->state.BV[0].NB_MAILLES;
}
BENCHMARK(BM_IsochronesAtOnce)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kalven

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
