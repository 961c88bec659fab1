// Every button of the working windows clicked where a student sees it: the widget on top at its
// centre is the button itself, and its command runs.
#include "support/pixel_count.h"
#include "support/plane_mouse.h"
#include "support/runoff_study.h"
#include "support/window_bench.h"
#include "ui/characteristics/characteristics_window.h"
#include "ui/characteristics/subbasin_window.h"
#include "ui/geometry/geometry_window.h"
#include "ui/platform/drawing_area.h"
#include "ui/runoff/rain_editor.h"
#include "ui/runoff/unit_hydrograph_window.h"
#include "ui/shell/about_window.h"
#include "ui/shell/inform_window.h"

#include <QFrame>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <vector>

using namespace kalven;
using kalven::test::clickAll;
using kalven::test::clickAt;
using kalven::test::WindowBench;

namespace {

// Brings the window of the control in front and lets it draw.
void bringForward(WindowBench& bench, ChildWindow& window) {
    // Activating the sub-window frame raises the whole window above any other that overlaps it, so
    // the childAt probe in widgetOnTop can only find this window's widgets at the control's
    // centre; the one-millisecond wait gives the event loop a turn to apply it.
    bench.area.setActiveSubWindow(window.frame());
    QTest::qWait(1);
}

// Shows the geometry window through the bench's window list and waits one event-loop turn, so the
// plane is laid out before any click is sent to it.
GeometryWindow& openGeometry(WindowBench& bench) {
    GeometryWindow& g = bench.windows.show<GeometryWindow>();
    QTest::qWait(1);
    return g;
}

// The square 10..30 with its outlet at (10, 10) and a branch up to (28, 28), finished.
GeometryWindow& drawCatchment(WindowBench& bench) {
    GeometryWindow& g = openGeometry(bench);
    // Four clicks mark the outline's corners; the Finish after them closes it and, as the Finish
    // case checks, puts ETAT_GEO in network mode, where the next two clicks draw the branch and
    // the second Finish ends it.
    clickAll(g.plane(), {{10, 10}, {30, 10}, {30, 30}, {10, 30}});
    QTest::mouseClick(g.finishButton(), Qt::LeftButton);
    clickAll(g.plane(), {{20, 20}, {28, 28}});
    QTest::mouseClick(g.finishButton(), Qt::LeftButton);
    // Raised again after the drawing, so that the geometry window's own buttons are the ones on
    // top for the case that uses it.
    bringForward(bench, g);
    return g;
}

// The catchment with sub-basin 1 placed at (20, 20): its window opens, the geometry comes back.
GeometryWindow& drawCatchmentWithSubbasin(WindowBench& bench) {
    GeometryWindow& g = drawCatchment(bench);
    // REF_SB gets the label "1" before the click at the catchment's centre places that sub-basin;
    // the placement opens the sub-basin window, so the geometry window is raised again afterwards.
    g.REF_SB("1");
    clickAt(g.plane(), 20, 20);
    bringForward(bench, g);
    return g;
}

RainEditor& openRainEditor(WindowBench& bench) {
    RainEditor& r = bench.windows.show<RainEditor>();
    QTest::qWait(1);
    // Every case that opens the editor adds the same step to the bench's fixed time, before any
    // click reaches the editor.
    bench.services.fixedNow = bench.services.fixedNow.addMSecs(1728);  // past the mouse guard
    return r;
}

// A bar drawn and the loss frame open with method m chosen, its OK and Cancel shown.
RainEditor& chooseMethod(WindowBench& bench, int m) {
    RainEditor& r = openRainEditor(bench);
    // The bar comes first, then the loss button opens the frame and the method button is clicked
    // in it; the OK, Cancel and SCS table cases all start from this state.
    test::drawBar(r, 1, 50);
    QTest::mouseClick(r.lossButton(), Qt::LeftButton);
    QTest::mouseClick(r.methodButton(m), Qt::LeftButton);
    return r;
}

void typeInto(QLineEdit* box, const char* text) {
    // Selecting all first makes the typed text replace the box's content: a box holding "12" given
    // "90" ends as "90", not "1290".
    box->selectAll();
    QTest::keyClicks(box, text);
}

InformWindow& openHelpButtons(WindowBench& bench) {
    InformWindow& w = bench.windows.show<InformWindow>();
    QTest::qWait(1);
    // Clicking B_OPS brings up the help page buttons, so each BHP entry can be reached by the help
    // page cases.
    QTest::mouseClick(w.B_OPS, Qt::LeftButton);
    return w;
}

// Dereferences whatever loaded returns, so it is only called once the case has already shown W.
template <class W>
W& loaded(WindowBench& bench) { return *bench.windows.loaded<W>(); }

// One control under test: reach builds a fresh state and returns the control, a single click is
// sent at its centre, then ran reads the effect from the same bench.
struct ButtonCase {
    const char* name;
    std::function<QWidget*(WindowBench&)> reach;  // the state where the control acts, and the control
    std::function<bool(WindowBench&)> ran;        // what shows that its command ran
};

// Rebuilt on each call; a row's index points into this order, the eighteen fixed cases first, then
// the four loss methods at 18 to 21 and the eight help pages at 22 to 29.
std::vector<ButtonCase> buttonCases() {
    std::vector<ButtonCase> cases = {
        {"geometry Finish closes the outline",
         [](WindowBench& b) {
             // The four corners are placed but the outline is left open, so Finish is the control
             // that closes it.
             GeometryWindow& g = openGeometry(b);
             clickAll(g.plane(), {{10, 10}, {30, 10}, {30, 30}, {10, 30}});
             return g.finishButton();
         },
         [](WindowBench& b) { return b.state.ETAT_GEO == GeoMode::Network; }},
        {"geometry Isochrones, catchment alone",
         [](WindowBench& b) {
             GeometryWindow& g = drawCatchment(b);
             // Hooks fired during the drawing are cleared, so that ran sees only the one fired by
             // the click on the isochrone button.
             b.tutorial.fired.clear();
             return g.isochroneButton();
         },
         [](WindowBench& b) { return b.tutorial.firedHook("isochronesClicked"); }},
        {"geometry Isochrones, with a sub-basin",
         [](WindowBench& b) { return drawCatchmentWithSubbasin(b).isochroneButton(); },
         [](WindowBench& b) { return loaded<GeometryWindow>(b).isochroneChoice()->isVisible(); }},
        {"geometry isochrone choice",
         [](WindowBench& b) {
             // The isochrone button is clicked first to show the choice; a click on panel 1 in it
             // must then hide the choice again.
             GeometryWindow& g = drawCatchmentWithSubbasin(b);
             QTest::mouseClick(g.isochroneButton(), Qt::LeftButton);
             return g.isochronePanel(1);
         },
         [](WindowBench& b) { return !loaded<GeometryWindow>(b).isochroneChoice()->isVisible(); }},
        {"geometry square",
         [](WindowBench& b) {
             GeometryWindow& g = openGeometry(b);
             // A frame of 420 by 620 leaves the plane taller than wide, so equal width and height
             // after the click can only come from the square button.
             g.frame()->resize(420, 620);
             QTest::qWait(1);
             return g.squareButton();
         },
         [](WindowBench& b) {
             const DrawingArea& plane = loaded<GeometryWindow>(b).plane();
             return plane.width() == plane.height();
         }},
        {"characteristics indices",
         [](WindowBench& b) { return b.windows.show<CharacteristicsWindow>().indicesButton(); },
         [](WindowBench& b) { return b.services.messages.size() == 1; }},
        {"characteristics Apply",
         [](WindowBench& b) {
             CharacteristicsWindow& c = b.windows.show<CharacteristicsWindow>();
             // The unit box gets a new value so Apply has something to apply; once applied the
             // button is disabled, which is what ran reads.
             c.unitBox()->setText("20");
             return c.applyButton();
         },
         [](WindowBench& b) { return !loaded<CharacteristicsWindow>(b).applyButton()->isEnabled(); }},
        {"sub-basin colour",
         [](WindowBench& b) {
             drawCatchmentWithSubbasin(b);
             // The colour answer is queued before the click; ran counts the command as run once
             // the queue is empty, that is once the colour request has taken it.
             b.services.colourAnswers.push_back(QColor(Qt::magenta));
             SubbasinWindow& w = loaded<SubbasinWindow>(b);
             bringForward(b, w);
             return w.colourButton();
         },
         [](WindowBench& b) { return b.services.colourAnswers.empty(); }},
        {"sub-basin Apply",
         [](WindowBench& b) {
             drawCatchmentWithSubbasin(b);
             SubbasinWindow& w = loaded<SubbasinWindow>(b);
             bringForward(b, w);
             // A colour is chosen first so the sub-basin window holds a change; this click takes
             // the queued answer, and Apply is then the control.
             b.services.colourAnswers.push_back(QColor(Qt::magenta));
             QTest::mouseClick(w.colourButton(), Qt::LeftButton);
             return w.applyButton();
         },
         [](WindowBench& b) { return !loaded<SubbasinWindow>(b).applyButton()->isEnabled(); }},
        {"unit hydrograph redraw",
         [](WindowBench& b) {
             test::load_square_catchment(b.state);
             UnitHydrographWindow& u = b.windows.show<UnitHydrographWindow>();
             QTest::qWait(1);
             // One bar is drawn in the colour value that countPixels searches for afterwards; the
             // redraw must leave no pixel of it on the plane.
             u.drawTimeAreaBars({{0.0f, 0.1f, 0.0f, 0x0000FFFF}});
             return u.redrawButton();
         },
         [](WindowBench& b) { return test::countPixels(loaded<UnitHydrographWindow>(b).plane(), 0x0000FFFF) == 0; }},
        {"rain parameters",
         [](WindowBench& b) { return openRainEditor(b).parametersButton(); },
         [](WindowBench& b) { return !loaded<RainEditor>(b).plane().isEnabled(); }},
        {"rain losses",
         [](WindowBench& b) { return openRainEditor(b).lossButton(); },
         [](WindowBench& b) { return loaded<RainEditor>(b).methodButton(0)->isVisible(); }},
        {"rain comment",
         [](WindowBench& b) { return openRainEditor(b).commentButton(); },
         [](WindowBench& b) { return loaded<RainEditor>(b).commentBox()->isVisible(); }},
        {"rain OK",
         [](WindowBench& b) { return chooseMethod(b, 1).okButton(); },
         [](WindowBench& b) { return b.state.METH_PERTE == 1; }},
        {"rain Cancel",
         [](WindowBench& b) { return chooseMethod(b, 1).cancelButton(); },
         [](WindowBench& b) { return !loaded<RainEditor>(b).cancelButton()->isVisible(); }},
        {"rain SCS table",
         [](WindowBench& b) {
             // Method 3 chosen, parameter boxes 5 and 6 filled and confirmed with OK is the state
             // where the SCS table button acts; ran then reads OUV_GR_SCS.
             RainEditor& r = chooseMethod(b, 3);
             typeInto(r.parameterBox(5), "0");
             typeInto(r.parameterBox(6), "90");
             QTest::mouseClick(r.okButton(), Qt::LeftButton);
             return r.scsTableButton();
         },
         [](WindowBench& b) { return b.state.OUV_GR_SCS == VRAI; }},
        {"help pages",
         [](WindowBench& b) {
             InformWindow& w = b.windows.show<InformWindow>();
             QTest::qWait(1);
             return w.B_OPS;
         },
         [](WindowBench& b) { return loaded<InformWindow>(b).OPS->isVisible(); }},
        {"about window",
         [](WindowBench& b) -> QWidget* {
             // The window itself is the control and its centre the point clicked; the case passes
             // when the window is no longer loaded afterwards.
             AboutWindow& w = b.windows.show<AboutWindow>();
             QTest::qWait(1);
             return &w;
         },
         [](WindowBench& b) { return b.windows.loaded<AboutWindow>() == nullptr; }},
    };
    // Each of the four method buttons is its own case; m is captured by value, so for m = 2 the
    // hook looked for is "lossMethodChosen(2)".
    for (int m = 0; m < 4; ++m) {
        cases.push_back({"rain loss method",
                         [m](WindowBench& b) {
                             RainEditor& r = openRainEditor(b);
                             QTest::mouseClick(r.lossButton(), Qt::LeftButton);
                             b.tutorial.fired.clear();
                             return r.methodButton(m);
                         },
                         [m](WindowBench& b) {
                             return b.tutorial.firedHook("lossMethodChosen(" + std::to_string(m) + ")");
                         }});
    }
    // The eight BHP buttons, each a case reached after B_OPS; a click on any one of them must hide
    // OPS again.
    for (int k = 0; k < 8; ++k) {
        cases.push_back({"help page",
                         [k](WindowBench& b) { return openHelpButtons(b).BHP[k]; },
                         [](WindowBench& b) { return !loaded<InformWindow>(b).OPS->isVisible(); }});
    }
    return cases;
}

// A button whose tooltip must equal the text stored under record and field in the bench's text
// table.
struct TooltipCase {
    const char* name;
    std::function<QWidget*(WindowBench&)> reach;
    int record, field;  // the tooltip's text
};

const std::vector<TooltipCase> kTooltipCases = {
    {"geometry square", [](WindowBench& b) { return openGeometry(b).squareButton(); }, 800, 1},
    {"help pages", [](WindowBench& b) { return b.windows.show<InformWindow>().B_OPS; }, 800, 2},
    {"rain P", [](WindowBench& b) { return openRainEditor(b).parametersButton(); }, 801, 1},
    {"rain F", [](WindowBench& b) { return openRainEditor(b).lossButton(); }, 801, 2},
    {"rain C", [](WindowBench& b) { return openRainEditor(b).commentButton(); }, 801, 3},
    {"characteristics i", [](WindowBench& b) { return b.windows.show<CharacteristicsWindow>().indicesButton(); }, 802, 1},
    {"unit hydrograph c", [](WindowBench& b) { return b.windows.show<UnitHydrographWindow>().redrawButton(); }, 802, 2},
};

// What lies on top at the centre of the control, inside the frame of all windows.
QWidget* widgetOnTop(WindowBench& bench, QWidget* control) {
    // The centre is mapped into the area's coordinates because childAt reads them there; childAt
    // returns the deepest visible child, so a widget laid over the control, or one inside it,
    // comes back in its place.
    const QPoint centre = control->mapTo(&bench.area, control->rect().center());
    return bench.area.childAt(centre);
}

QString describe(const QWidget* w) {
    // childAt gives null when no child lies under the point; the failure message then reads
    // "nothing".
    if (w == nullptr) return "nothing";
    return QString("%1 \"%2\"").arg(w->metaObject()->className(), w->objectName());
}

}  // namespace

class ButtonsOnScreenTest : public QObject {
    Q_OBJECT

private slots:
    void everyButtonAnswersAtItsCentre_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("language");
        const std::vector<ButtonCase> cases = buttonCases();
        // Each case runs once per language, so thirty cases make sixty rows; the index is part of
        // the row name because several cases share a name.
        for (const char* language : {"fr", "en"})
            for (std::size_t i = 0; i < cases.size(); ++i)
                QTest::addRow("%s %zu %s", language, i, cases[i].name) << int(i) << QString(language);
    }

    void everyButtonAnswersAtItsCentre() {
        QFETCH(int, index);
        QFETCH(QString, language);
        // The list is rebuilt per row and a new bench made, so no state passes from one row to the
        // next.
        const ButtonCase c = buttonCases()[std::size_t(index)];
        WindowBench bench(50, language.toStdString());
        QWidget* control = c.reach(bench);
        // A hidden or disabled control fails here, before the check of what lies on top of it.
        QVERIFY(control->isVisible() && control->isEnabled());
        QWidget* top = widgetOnTop(bench, control);
        // top differs from control when another widget covers the centre; the message names that
        // widget by class and object name.
        QVERIFY2(top == control, qPrintable("covered by " + describe(top)));
        const QPoint centre = control->rect().center();
        // The click goes to the same centre that widgetOnTop probed.
        QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier, centre);
        QVERIFY(c.ran(bench));
    }

    // Seven tooltip cases in two languages make fourteen rows; their names differ, so no index is
    // added.
    void shortCaptionsHaveTooltips_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("language");
        for (const char* language : {"fr", "en"})
            for (std::size_t i = 0; i < kTooltipCases.size(); ++i)
                QTest::addRow("%s %s", language, kTooltipCases[i].name) << int(i) << QString(language);
    }

    void shortCaptionsHaveTooltips() {
        QFETCH(int, index);
        QFETCH(QString, language);
        const TooltipCase& c = kTooltipCases[std::size_t(index)];
        WindowBench bench(50, language.toStdString());
        const QWidget* button = c.reach(bench);
        const QString expected = QString::fromStdString(bench.texts.TEXTE(int16_t(c.record), int16_t(c.field)));
        QVERIFY(!expected.isEmpty() && expected != "???");
        QCOMPARE(button->toolTip(), expected);
    }
};

QTEST_MAIN(ButtonsOnScreenTest)
#include "buttons_on_screen_test.moc"
