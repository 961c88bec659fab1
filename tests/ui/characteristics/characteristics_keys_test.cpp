// Both characteristics windows from the keyboard: Enter applies, the range check on leaving the
// scale box, and closing with edits pending.
#include "support/pixel_count.h"
#include "support/plane_mouse.h"
#include "support/runoff_study.h"
#include "support/window_app.h"
#include "ui/characteristics/characteristics_window.h"
#include "ui/characteristics/subbasin_window.h"
#include "ui/geometry/geometry_window.h"
#include "ui/runoff/flood_hydrograph_window.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QTest>

using namespace kalven;
using kalven::test::clickAll;
using kalven::test::clickAt;
using kalven::test::WindowApp;

namespace {

// Selects which edit box a row exercises; the last two belong to the sub-basin window.
enum class Box { Scale, CatchmentSlope, RiverSlope, SubbasinSurfaceSlope, SubbasinRiverSlope };
// Where the focus goes after the scale box has been edited.
enum class Destination { AnotherControl, Menu, AnotherWindow };

// The square catchment drawn by clicks, its network finished, and sub-basin 1 placed on it.
GeometryWindow& catchmentWithSubbasin(WindowApp& app) {
    // Four clicks trace the square outline and Finish closes it. Two more clicks and Finish give
    // the network, and sub-basin 1 is then placed by a click at (24, 16) inside the square.
    app.main->BAS_GEO_CLICK();
    GeometryWindow& g = *app.main->windows().loaded<GeometryWindow>();
    // Lets the geometry window draw once before its plane takes clicks.
    QTest::qWait(1);
    clickAll(g.plane(), {{10, 10}, {30, 10}, {30, 30}, {10, 30}});
    QTest::mouseClick(g.finishButton(), Qt::LeftButton);
    clickAll(g.plane(), {{20, 20}, {28, 12}});
    QTest::mouseClick(g.finishButton(), Qt::LeftButton);
    app.main->SOUS_BASSIN_M_Click();
    app.main->menus().NEW_SB[1]->trigger();
    clickAt(g.plane(), 24, 16);
    return g;
}

// Dereferenced without a check, so the caller must have built the catchment first, which leaves
// this window loaded.
CharacteristicsWindow& catchmentWindow(WindowApp& app) {
    return *app.main->windows().loaded<CharacteristicsWindow>();
}

SubbasinWindow& subbasinWindow(WindowApp& app) { return *app.main->windows().loaded<SubbasinWindow>(); }

bool inSubbasinWindow(Box box) { return box == Box::SubbasinSurfaceSlope || box == Box::SubbasinRiverSlope; }

QLineEdit* boxOf(WindowApp& app, Box box) {
    switch (box) {
    case Box::Scale: return catchmentWindow(app).unitBox();
    case Box::CatchmentSlope: return catchmentWindow(app).catchmentSlopeBox();
    case Box::RiverSlope: return catchmentWindow(app).riverSlopeBox();
    case Box::SubbasinSurfaceSlope: return subbasinWindow(app).surfaceSlopeBox();
    case Box::SubbasinRiverSlope: return subbasinWindow(app).riverSlopeBox();
    }
    // Reached only for a value outside the enumerators listed above.
    return nullptr;
}

// The value as the catchment or sub-basin 1 holds it once applied.
float applied(const ProjectState& s, Box box) {
    switch (box) {
    case Box::Scale: return s.UNITE;
    case Box::CatchmentSlope: return s.BV[0].PENTE_B;
    case Box::RiverSlope: return s.BV[0].PENTE_R;
    case Box::SubbasinSurfaceSlope: return s.BV[1].PENTE_B;
    case Box::SubbasinRiverSlope: return s.BV[1].PENTE_R;
    }
    return 0.0f;
}

// Replaces the text of a box as a student does: focus, select all, type.
void typeInto(QLineEdit* box, const QString& text) {
    // Selecting all first makes the typed text replace the old value instead of being inserted
    // into it.
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
}

void activate(WindowApp& app, ChildWindow& window) {
    // The one-millisecond wait lets the events queued by the activation run before the test goes
    // on.
    app.main->area().setActiveSubWindow(window.frame());
    QTest::qWait(1);
}

// A plane counts as blank when every pixel of its persistent image is white (0xFFFFFF).
bool blank(const DrawingArea& plane) {
    const QImage& image = plane.persistentImage();
    return test::countPixels(plane, 0xFFFFFF) == image.width() * image.height();
}

// A rain on the catchment and the resulting hydrograph window drawing it.
FloodHydrographWindow& floodOnScreen(WindowApp& app) {
    RainEditor& rain = test::open_rain_editor(app);
    // A single bar of 50 per cent on step 2, which is enough for the hydrograph window to draw
    // something.
    test::drawBar(rain, 2, 50);
    return test::openFromMenu<FloodHydrographWindow>(app, app.main->menus().HYD_TOT);
}

}  // namespace

// Registers both enums with Qt's meta-type system so that QTest data columns can hold them.
Q_DECLARE_METATYPE(Box)
Q_DECLARE_METATYPE(Destination)

class CharacteristicsKeysTest : public QObject {
    Q_OBJECT

private slots:
    // The rows cover every box and both Return and keypad Enter, and each row uses a different
    // value.
    void enterInABoxApplies_data() {
        QTest::addColumn<Box>("box");
        QTest::addColumn<int>("key");
        QTest::addColumn<float>("value");
        QTest::newRow("scale, Return") << Box::Scale << int(Qt::Key_Return) << 20.0f;
        QTest::newRow("scale, keypad Enter") << Box::Scale << int(Qt::Key_Enter) << 30.0f;
        QTest::newRow("catchment slope") << Box::CatchmentSlope << int(Qt::Key_Return) << 3.0f;
        QTest::newRow("river slope") << Box::RiverSlope << int(Qt::Key_Enter) << 1.25f;
        QTest::newRow("sub-basin surface slope") << Box::SubbasinSurfaceSlope << int(Qt::Key_Return) << 3.0f;
        QTest::newRow("sub-basin river slope") << Box::SubbasinRiverSlope << int(Qt::Key_Enter) << 0.5f;
    }

    void enterInABoxApplies() {
        QFETCH(Box, box);
        QFETCH(int, key);
        QFETCH(float, value);
        WindowApp app;
        catchmentWithSubbasin(app);
        ChildWindow& window = inSubbasinWindow(box) ? static_cast<ChildWindow&>(subbasinWindow(app))
                                                    : static_cast<ChildWindow&>(catchmentWindow(app));
        QPushButton* apply = inSubbasinWindow(box) ? subbasinWindow(app).applyButton()
                                                   : catchmentWindow(app).applyButton();
        activate(app, window);
        QLineEdit* edit = boxOf(app, box);
        // QString::number writes 1.25 as "1.25" and 20.0 as "20".
        typeInto(edit, QString::number(double(value)));
        // Typing must enable Apply; otherwise the later check that Enter disabled it would prove
        // nothing.
        QVERIFY(apply->isEnabled());
        // Keypad Enter is sent with KeypadModifier, the way the keypad key arrives from a
        // keyboard.
        const Qt::KeyboardModifiers keypad = key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
        QTest::keyClick(edit, Qt::Key(key), keypad);
        QVERIFY(!apply->isEnabled());
        QCOMPARE(app.state.CARAC_MODIF, FAUX);
        QCOMPARE(applied(app.state, box), value);
    }

    // Only a move to another control runs the range check. Opening a menu or activating another
    // window leaves the box unchecked.
    void scaleCheckedOnlyWhenTheStudentMovesOn_data() {
        QTest::addColumn<Destination>("destination");
        QTest::addColumn<bool>("checked");
        QTest::newRow("another control") << Destination::AnotherControl << true;
        QTest::newRow("a menu") << Destination::Menu << false;
        QTest::newRow("another window") << Destination::AnotherWindow << false;
    }

    void scaleCheckedOnlyWhenTheStudentMovesOn() {
        QFETCH(Destination, destination);
        QFETCH(bool, checked);
        WindowApp app;
        GeometryWindow& g = catchmentWithSubbasin(app);
        CharacteristicsWindow& c = catchmentWindow(app);
        activate(app, c);
        QLineEdit* scale = c.unitBox();
        // Typing 2000 passes through 2, 20 and 200 on its way there.
        typeInto(scale, "2000");
        QCOMPARE(QApplication::focusWidget(), scale);
        switch (destination) {
        case Destination::AnotherControl: QTest::keyClick(scale, Qt::Key_Tab); break;
        case Destination::Menu:
            // Popping the menu up and closing it straight away is the menu case.
            app.main->menus().BASSIN_M->popup(QPoint(0, 0));
            app.main->menus().BASSIN_M->close();
            break;
        case Destination::AnotherWindow: activate(app, g); break;
        }
        // When the check runs, 2000 is refused with one beep, the box is rewritten as " 1.00" and
        // the scale is 1. When it does not run, the text stays as typed.
        QCOMPARE(app.services.beeps, checked ? 1 : 0);
        QCOMPARE(scale->text(), checked ? QString(" 1.00") : QString("2000"));
        // On its way to 2000 the box held 200, which was taken.
        QCOMPARE(app.state.UNITE, checked ? 1.0f : 200.0f);
    }

    // An edit blanks the hydrograph on screen, and closing the window with that edit pending must
    // redraw the hydrograph from the edited state.
    void closingWithEditsPendingLetsTheResultsDrawAgain() {
        WindowApp app;
        catchmentWithSubbasin(app);
        FloodHydrographWindow& flood = floodOnScreen(app);
        QVERIFY(!blank(flood.plane()));
        // Kept so the last check can show that TC_BV changed with the new scale.
        const int32_t before = app.state.TC_BV;
        CharacteristicsWindow& c = catchmentWindow(app);
        typeInto(c.unitBox(), "2");
        QVERIFY(blank(flood.plane()));
        QVERIFY(c.unload());
        QCOMPARE(app.state.CARAC_MODIF, FAUX);
        QVERIFY(!blank(flood.plane()));
        // The hydrographs drawn are those of the edited scale, which the state keeps.
        QCOMPARE(app.state.UNITE, 2.0f);
        QVERIFY(app.state.TC_BV != before);
    }
};

// Creates the application the windows need and runs each private slot as a test function.
QTEST_MAIN(CharacteristicsKeysTest)
#include "characteristics_keys_test.moc"
