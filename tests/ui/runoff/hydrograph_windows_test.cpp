// The unit and resulting hydrograph windows: first resize, notification codes, pending characteristics, the flood's volume.
#include "core/runoff/rain_units.h"
#include "core/runoff/time_steps.h"
#include "core/text/decimal.h"
#include "support/pixel_count.h"
#include "support/plane_mouse.h"
#include "support/runoff_study.h"
#include "ui/platform/drawing_area.h"
#include "ui/platform/twips.h"
#include "ui/runoff/flood_hydrograph_window.h"
#include "ui/runoff/unit_hydrograph_window.h"
#include "ui/shell/inform_window.h"

#include <QCheckBox>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>

#include <cmath>
#include <numeric>
#include <random>

using namespace kalven;
using namespace kalven::test;

namespace {

constexpr int kWhite = 0xFFFFFF;
constexpr int kBlack = 0x000000;
constexpr int kGreen = 0x00FF00;

// True when every pixel of the kept image is white, so nothing has been drawn since the last
// clear.
bool blank(const DrawingArea& plane) {
    const QImage& image = plane.persistentImage();
    return countPixels(plane, kWhite) == image.width() * image.height();
}

// Opens the window through its menu action, as a user would.
UnitHydrographWindow& openUnit(WindowApp& app) {
    return openFromMenu<UnitHydrographWindow>(app, app.main->menus().HYD_UNIT);
}

FloodHydrographWindow& openFlood(WindowApp& app) {
    return openFromMenu<FloodHydrographWindow>(app, app.main->menus().HYD_TOT);
}

}  // namespace

class HydrographWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void unitWindowDrawsOnItsFirstResize() {
        WindowApp app;
        load_square_catchment(app.state);
        UnitHydrographWindow& u = openUnit(app);
        QCOMPARE(app.state.OUV_HYDRO_U, VRAI);
        QCOMPARE(u.windowTitle(), app.text(81, 1));
        const double d = app.state.TC_BV;
        // The time axis ends 2% past TC_BV, and the peak sits at 85% of the height.
        QCOMPARE(u.plane().scaleRight(), 1.02 * d);
        QCOMPARE(u.plane().scaleTop(), app.state.QMAX_HU_BV / 0.85);
        QVERIFY(countPixels(u.plane(), kBlack) > 50);
        // The peak ordinate lies on the black curve.
        const auto peak = std::max_element(app.state.HU_BV.begin(), app.state.HU_BV.end());
        // Ordinates are spaced by PAS_ROND(TC_BV), so the peak's index times that step is its
        // time.
        const double tPeak = double(peak - app.state.HU_BV.begin()) * PAS_ROND(app.state.TC_BV);
        QCOMPARE(u.plane().colourAt(tPeak, *peak), kBlack);
        moveAt(u.plane(), 0.5 * d, 0.0);
        QVERIFY(u.readout()->text().startsWith(app.text(82, 1)));
        QVERIFY(u.readout()->text().contains(app.text(82, 2)));
        u.unload();
        // Unloading clears the open marker.
        QCOMPARE(app.state.OUV_HYDRO_U, FAUX);
    }

    // The unit hydrograph's ordinates are discharges per millimetre of net rain, and its read-out
    // says so in either unit; the resulting hydrograph's read-out is a plain discharge.
    void unitReadoutIsPerMillimetre_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<double>("scale");
        QTest::addColumn<QString>("ending");
        QTest::newRow("fr l/s") << "fr" << 1.0 << QString("l/s par mm");
        QTest::newRow("fr m3/s") << "fr" << 1000.0 << QString::fromUtf8("m³/s par mm");
        QTest::newRow("en l/s") << "en" << 1.0 << QString("l/s per mm");
        QTest::newRow("en m3/s") << "en" << 1000.0 << QString::fromUtf8("m³/s per mm");
    }

    void unitReadoutIsPerMillimetre() {
        QFETCH(QString, language);
        QFETCH(double, scale);
        QFETCH(QString, ending);
        WindowApp app(50, language.toStdString());
        load_square_catchment(app.state);
        // Cell area grows with UNITE squared, so multiplying UNITE by √1000 multiplies discharges
        // by 1000 and puts 0.9 of the peak above 1000 l/s, where the read-out switches to m³/s.
        app.state.UNITE *= float(std::sqrt(scale));
        CALC_HU(app.state, true);
        CALC_HU(app.state, false);
        UnitHydrographWindow& u = openUnit(app);
        const double discharge = 0.9 * app.state.QMAX_HU_BV;
        QCOMPARE(discharge >= 1000.0, scale > 1.0);
        moveAt(u.plane(), 0.5 * app.state.TC_BV, discharge);
        QVERIFY2(u.readout()->text().endsWith(ending), qPrintable(u.readout()->text()));
        FloodHydrographWindow& g = openFlood(app);
        moveAt(g.plane(), 0.5 * g.plane().scaleRight(), 0.5 * g.plane().scaleTop());
        // section(' ', 1) turns "l/s par mm" into "par mm": the flood read-out must not carry the
        // per-millimetre ending.
        QVERIFY2(!g.readout()->text().endsWith(ending.section(' ', 1)), qPrintable(g.readout()->text()));
    }

    // The first resize has the flood recomputed ("X"); later ones only redraw ("R").
    void firstResizeRecomputesTheFloodLaterOnesRedraw() {
        WindowApp app;
        load_square_catchment(app.state);
        openFlood(app);
        app.state.HTOT_BV.assign(3, 5.0f);
        // Opening the unit window has the flood recomputed: the three dummy values give way to a
        // single 0, as there is no rain.
        UnitHydrographWindow& u = openUnit(app);
        QCOMPARE(app.state.HTOT_BV, std::vector<float>{0.0f});
        app.state.HTOT_BV.assign(3, 5.0f);
        u.frame()->resize(u.frame()->size() + QSize(40, 30));
        QTest::qWait(1);
        // A later resize only redraws, so the dummy values survive.
        QCOMPARE(app.state.HTOT_BV, std::vector<float>(3, 5.0f));
        // The plane fills the window's height less 330 twips.
        QCOMPARE(u.plane().height(), u.height() - twips_to_px(330));
    }

    void unitWindowCodes() {
        WindowApp app;
        load_square_catchment(app.state);
        UnitHydrographWindow& u = openUnit(app);
        FloodHydrographWindow& g = openFlood(app);
        QVERIFY(!blank(g.plane()));
        // Pending characteristics blank both graphs, whatever the code.
        app.state.CARAC_MODIF = VRAI;
        // With characteristics pending, "C" blanks this graph and the flood graph too.
        u.REF_X("C");
        QVERIFY(blank(u.plane()));
        QVERIFY(blank(g.plane()));
        u.REF_X("R");
        QVERIFY(blank(u.plane()));
        // After Apply, "X" redraws here and has the flood recomputed there.
        app.state.CARAC_MODIF = FAUX;
        app.state.HTOT_BV.assign(3, 0.0f);
        // The three zeros shrink to one only if "X" had the flood recomputed.
        u.REF_X("X");
        QVERIFY(!blank(u.plane()));
        QVERIFY(!blank(g.plane()));
        QCOMPARE(app.state.HTOT_BV.size(), size_t(1));  // no net rain: the single element 0
        // Without a complete geometry nothing is done.
        app.state.GEO_FINIE = FAUX;
        app.state.CARAC_MODIF = VRAI;
        // With GEO_FINIE cleared, even a pending "C" leaves the drawn graph alone.
        u.REF_X("C");
        QVERIFY(!blank(u.plane()));
    }

    void timeAreaBarsStayUntilTheNextRedraw() {
        WindowApp app;
        load_square_catchment(app.state);
        UnitHydrographWindow& u = openUnit(app);
        const float d = float(app.state.TC_BV);
        const float q = app.state.QMAX_HU_BV;
        // Two bars, each given as start, end, height and colour.
        u.drawTimeAreaBars({{0.0f, 0.1f * d, 0.5f * q, 0x0000FFFF}, {0.1f * d, 0.2f * d, 0.9f * q, 0x00FF00FF}});
        QVERIFY(countPixels(u.plane(), 0x0000FFFF) > 0);
        QVERIFY(countPixels(u.plane(), 0x00FF00FF) > 0);
        QTest::mouseClick(u.redrawButton(), Qt::LeftButton);
        // The redraw button clears the bars and draws the curve again.
        QCOMPARE(countPixels(u.plane(), 0x0000FFFF), 0);
        QVERIFY(countPixels(u.plane(), kBlack) > 50);
    }

    void noNetRainDrawsTheEmptyFrame() {
        WindowApp app;
        load_square_catchment(app.state);
        FloodHydrographWindow& g = openFlood(app);
        QCOMPARE(app.state.QMAX_HTOT, 10000.0f);
        QCOMPARE(app.state.HTOT_BV, std::vector<float>{0.0f});
        QCOMPARE(g.plane().scaleRight(), 494.0);
        // Without rain the frame still has axes: its top is 1.2 × 10000 = 12000, the same 1.2 ×
        // QMAX_HTOT rule checked below.
        QCOMPARE(g.plane().scaleTop(), 12000.0);
        QCOMPARE(g.plane().scaleBottom(), -300.0);
        QVERIFY(g.hydrographStep() > 0);
        // The hydrograph step divides the rain step, so each rain step spans a whole number of
        // hydrograph steps.
        QCOMPARE(rain_step_s(app.state) % g.hydrographStep(), 0);
    }

    // A rain drawn with the mouse on the square catchment: the flood carries the net rain.
    void floodVolumeEqualsTheNetRainOnTheCatchment() {
        WindowApp app;
        load_square_catchment(app.state);
        RainEditor& rain = open_rain_editor(app);
        FloodHydrographWindow& g = openFlood(app);
        drawBar(rain, 1, 30);
        drawBar(rain, 2, 80);
        drawBar(rain, 3, 45);
        drawBar(rain, 6, 10);
        // 30 + 80 + 45 + 10 = 165.
        QCOMPARE(int(app.state.SOM_P_NETTE), 165);
        const double dg = g.hydrographStep();
        const std::vector<float>& flood = app.state.HTOT_BV;
        // Discharges in l/s summed and multiplied by the step in seconds give litres; 1 mm over 1
        // m² is 1 litre, so net_mm × area_m2 is in litres too, and the two must agree within 1%.
        const double litres = std::accumulate(flood.begin(), flood.end(), 0.0) * dg;
        const double net_mm = 165.0 * depth_per_unit_mm(mm_h_per_unit(app.state), rain_step_s(app.state));
        // Each cell covers 4 × UNITE².
        const double area_m2 = 4.0 * app.state.UNITE * app.state.UNITE * app.state.BV[0].NB_MAILLES;
        QVERIFY2(std::abs(litres / (net_mm * area_m2) - 1.0) < 0.01,
                 qPrintable(QString("flood %1 l, net rain %2 l").arg(litres).arg(net_mm * area_m2)));
        QCOMPARE(g.plane().scaleTop(), 1.2 * app.state.QMAX_HTOT);
        QVERIFY(countPixels(g.plane(), kBlack) > 50);
        // The rain of step 2 hangs from the top in cyan.
        const double r = rain_step_s(app.state) / dg;
        QCOMPARE(g.plane().colourAt(1.5 * r, 1.1 * app.state.QMAX_HTOT), 0xFFFF00);
    }

    void partialHydrographsBehindTheCheckBox() {
        WindowApp app;
        load_square_catchment(app.state);
        RainEditor& rain = open_rain_editor(app);
        drawBar(rain, 1, 60);
        drawBar(rain, 3, 60);
        FloodHydrographWindow& g = openFlood(app);
        // Partial hydrographs stay hidden until the box is checked.
        QCOMPARE(countPixels(g.plane(), kGreen), 0);
        QTest::mouseClick(g.partialsBox(), Qt::LeftButton);
        QVERIFY(g.partialsBox()->isChecked());
        QVERIFY(countPixels(g.plane(), kGreen) > 20);
        moveAt(g.plane(), 10.0, 0.0);
        QVERIFY(g.readout()->text().startsWith(app.text(82, 1)));
    }

    void floodWindowCodes() {
        WindowApp app;
        load_square_catchment(app.state);
        RainEditor& rain = open_rain_editor(app);
        drawBar(rain, 2, 50);
        FloodHydrographWindow& g = openFlood(app);
        const std::vector<float> flood = app.state.HTOT_BV;
        app.state.CARAC_MODIF = VRAI;
        // Pending characteristics blank the graph, even for "0".
        g.REF("0");
        QVERIFY(blank(g.plane()));
        app.state.CARAC_MODIF = FAUX;
        g.REF("x");  // a letter reads as 0: nothing
        QVERIFY(blank(g.plane()));
        // "1" redraws.
        g.REF("1");
        QVERIFY(!blank(g.plane()));
        app.state.HTOT_BV.assign(2, 0.0f);
        // "2" rebuilds HTOT_BV, giving back the original flood.
        g.REF("2");
        QCOMPARE(app.state.HTOT_BV, flood);
        app.state.CONV_BV.assign(2, 0.0f);
        // Even with CONV_BV zeroed, "3" gives back the original flood.
        g.REF("3");
        QCOMPARE(app.state.HTOT_BV, flood);
    }

    // Its first redraw request may come while characteristics are pending: the first
    // redraw afterwards computes what it draws instead of dividing by a zero step.
    void firstRedrawAfterPendingCharacteristicsComputes() {
        WindowApp app;
        load_square_catchment(app.state);
        app.state.CARAC_MODIF = VRAI;
        FloodHydrographWindow& g = openFlood(app);
        QVERIFY(blank(g.plane()));
        // The step stays 0 while the first redraw is refused; the later "1" must compute it before
        // drawing.
        QCOMPARE(g.hydrographStep(), 0);
        app.state.CARAC_MODIF = FAUX;
        g.REF("1");
        QVERIFY(g.hydrographStep() > 0);
        QVERIFY(!blank(g.plane()));
    }

    // F1 anywhere in a runoff window shows that window's help page.
    void helpKeyShowsTheWindowsPage() {
        WindowApp app;
        load_square_catchment(app.state);
        RainEditor& rain = open_rain_editor(app);
        struct Case { QWidget* target; int page; };
        const Case cases[] = {{&openUnit(app).plane(), 3}, {&rain.plane(), 4}, {&openFlood(app).plane(), 6}};
        for (const Case& c : cases) {
            // A plane's parent widget is its ChildWindow, whose frame is made active before F1.
            auto* window = qobject_cast<ChildWindow*>(c.target->parentWidget());
            app.main->area().setActiveSubWindow(window->frame());
            c.target->setFocus();
            QTest::keyClick(c.target, Qt::Key_F1);
            // Text record 200 + page holds, as a decimal number, the record of the help window's
            // title.
            const int titleRecord = int(decimal_value(app.texts.TEXTE(int16_t(200 + c.page), 1)));
            InformWindow* help = app.main->windows().loaded<InformWindow>();
            QVERIFY(help != nullptr);
            QCOMPARE(help->windowTitle(), app.text(titleRecord, 1));
        }
    }

    // Any code in any order, with characteristics pending or not and a sub-basin switched on
    // and off, leaves finite results and never fails.
    void randomCodesNeverFail() {
        WindowApp app;
        load_square_catchment(app.state);
        RainEditor& rain = open_rain_editor(app);
        drawBar(rain, 2, 70);
        UnitHydrographWindow& u = openUnit(app);
        FloodHydrographWindow& g = openFlood(app);
        const QStringList codes = {"", "X", "R", "C", "0", "1", "2", "3", "x", "9", "-1", "abc"};
        // A fixed seed keeps the 200 rounds the same on every run.
        std::mt19937 random(327);
        auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
        for (int round = 0; round < 200; ++round) {
            // Characteristics are pending in about one round out of four, and the second sub-basin
            // is active in about one out of three.
            app.state.CARAC_MODIF = pick(4) == 0 ? VRAI : FAUX;
            app.state.BV[1].ACTIF = pick(3) == 0 ? VRAI : FAUX;
            if (pick(2)) {
                u.REF_X(codes[pick(int(codes.size()))]);
            } else {
                g.REF(codes[pick(int(codes.size()))]);
            }
            // Every flood value must stay finite and non-negative whatever the sequence.
            for (float q : app.state.HTOT_BV) QVERIFY(std::isfinite(q) && q >= 0.0f);
            QVERIFY(std::isfinite(app.state.QMAX_HTOT));
        }
    }

    void newCatchmentClosesTheGraphs() {
        WindowApp app;
        load_square_catchment(app.state);
        openUnit(app);
        openFlood(app);
        // A new catchment unloads both graph windows, clearing both open markers.
        app.main->NEW_BASSIN();
        QCOMPARE(app.state.OUV_HYDRO_U, FAUX);
        QCOMPARE(app.state.OUV_HYDRO_G, FAUX);
    }
};

QTEST_MAIN(HydrographWindowsTest)
#include "hydrograph_windows_test.moc"
