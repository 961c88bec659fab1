// The windows on an example catchment, offscreen: each window's own redraw of its plane, the
// start-up of the main window, and the resident memory with every window open.
#include "support/window_app.h"
#include "ui/geometry/geometry_window.h"
#include "ui/platform/drawing_area.h"
#include "ui/runoff/flood_hydrograph_window.h"
#include "ui/runoff/rain_editor.h"
#include "ui/runoff/unit_hydrograph_window.h"
#include "ui/shell/command_line.h"

#include <QPushButton>
#include <QTest>

#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <string>

namespace kalven {
namespace {

const std::string kExamples = KALVEN_EXAMPLES_DIR;

// Largest: examples/large.BSN on the plane of 1001; typical: examples/square.BSN on the plane
// of 100; both with examples/storm.PLU, opened as the Load commands open them, then both
// hydrograph windows opened from their menu items and the geometry window made square.
std::unique_ptr<test::WindowApp> openExample(int64_t largest) {
    auto app = std::make_unique<test::WindowApp>(largest != 0 ? 1001 : 100);
    const std::string catchment = largest != 0 ? "/large.BSN" : "/square.BSN";
    open_files(app->main->context(), {kExamples + catchment, kExamples + "/storm.PLU"});
    QTest::qWait(1);
    test::openFromMenu<UnitHydrographWindow>(*app, app->main->menus().HYD_UNIT);
    test::openFromMenu<FloodHydrographWindow>(*app, app->main->menus().HYD_TOT);
    QTest::mouseClick(app->main->windows().loaded<GeometryWindow>()->squareButton(), Qt::LeftButton);
    QTest::qWait(1);
    return app;
}

// The plane drawn again by its window, then painted on the screen at once.
template <class W, class Redraw>
void timeRedraw(benchmark::State& state, Redraw redraw) {
    const auto app = openExample(state.range(0));
    W* window = app->main->windows().loaded<W>();
    for (auto _ : state) {
        redraw(*window);
        window->plane().repaint();
    }
    state.counters["cells"] = app->state.BV[0].NB_MAILLES;
}

// CARRE on a window already square redraws the plane without resizing it.
void BM_GeometryRedraw(benchmark::State& state) {
    timeRedraw<GeometryWindow>(state, [](GeometryWindow& w) { QTest::mouseClick(w.squareButton(), Qt::LeftButton); });
}
BENCHMARK(BM_GeometryRedraw)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_UnitHydrographRedraw(benchmark::State& state) {
    timeRedraw<UnitHydrographWindow>(state, [](UnitHydrographWindow& w) { w.REF_X(UnitHydrographWindow::kRedraw); });
}
BENCHMARK(BM_UnitHydrographRedraw)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_FloodHydrographRedraw(benchmark::State& state) {
    timeRedraw<FloodHydrographWindow>(state, [](FloodHydrographWindow& w) { w.REF(FloodHydrographWindow::kRedraw); });
}
BENCHMARK(BM_FloodHydrographRedraw)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_RainEditorRedraw(benchmark::State& state) {
    timeRedraw<RainEditor>(state, [](RainEditor& w) { w.REF(RainEditor::kRedraw); });
}
BENCHMARK(BM_RainEditorRedraw)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// The text table read, the main window built, shown and exposed; closing it is not timed.
void BM_MainWindowStartUp(benchmark::State& state) {
    for (auto _ : state) {
        auto app = std::make_unique<test::WindowApp>(1001);
        state.PauseTiming();
        app.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MainWindowStartUp)->Unit(benchmark::kMillisecond);

// VmRSS of /proc/self/status in kB, 0 when it cannot be read.
double residentKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            double kb = 0;
            status >> kb;
            return kb;
        }
    }
    return 0;
}

// Read once with every window open; the figure includes whatever the process kept from
// benchmarks run before it, so it is measured with this benchmark alone.
void BM_ResidentMemoryAllOpen(benchmark::State& state) {
    const auto app = openExample(state.range(0));
    for (auto _ : state) QTest::qWait(1);
    state.counters["VmRSS_kB"] = residentKilobytes();
}
BENCHMARK(BM_ResidentMemoryAllOpen)->Arg(1)->Arg(0)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kalven
