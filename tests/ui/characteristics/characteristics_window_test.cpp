// The characteristics window: labels and their formats, editing rules, Apply, shape indices.
#include "core/characteristics/velocities.h"
#include "support/plane_mouse.h"
#include "support/window_app.h"
#include "ui/characteristics/characteristics_window.h"
#include "ui/geometry/geometry_window.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <cstdlib>

using namespace kalven;
using kalven::test::clickAll;
using kalven::test::clickAt;
using kalven::test::WindowApp;

namespace {

// Both windows as "Geometrie ..." opens them, with the 10..30 square drawn and rasterised
// (100 cells, perimeter 80) and, when asked, the network finished.
CharacteristicsWindow& squareCatchment(WindowApp& app, bool withNetwork) {
    // Four corner clicks outline the square from (10, 10), and Finish closes the outline; the
    // network is only drawn when asked.
    app.main->BAS_GEO_CLICK();
    GeometryWindow& g = *app.main->windows().loaded<GeometryWindow>();
    clickAll(g.plane(), {{10, 10}, {30, 10}, {30, 30}, {10, 30}});
    QTest::mouseClick(g.finishButton(), Qt::LeftButton);
    if (withNetwork) {
        // With the outline closed, the clicks draw the network, first to the centre and then to
        // (28, 12); the second Finish ends it.
        clickAt(g.plane(), 20, 20);
        clickAt(g.plane(), 28, 12);
        QTest::mouseClick(g.finishButton(), Qt::LeftButton);
    }
    return *app.main->windows().loaded<CharacteristicsWindow>();
}

// Replaces the text of a box as a student does: select all, type, leave with Tab.
void typeInto(QLineEdit* box, const QString& text) {
    // Focus comes first, so the keystrokes and a later leave act on this box; selectAll makes the
    // typed text replace the old value instead of adding to it.
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
}

// Tab moves focus out of the box, and that is when its range check runs; typing alone leaves the
// text exactly as typed.
void leave(QLineEdit* box) { QTest::keyClick(box, Qt::Key_Tab); }

void apply(CharacteristicsWindow& c) { QTest::mouseClick(c.applyButton(), Qt::LeftButton); }

}  // namespace

// Each test builds its own WindowApp, so no state passes from one test to the next.
class CharacteristicsWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Right after Geometrie, before any drawing: the open flag is set, both lists hold all 15
    // names, the cover list sits on the stored cover type, Apply is disabled, and the area label
    // is blue with text(71, 5) in place of a number.
    void opensWithEveryNameAndBlueLabels() {
        WindowApp app;
        app.main->BAS_GEO_CLICK();
        CharacteristicsWindow& c = *app.main->windows().loaded<CharacteristicsWindow>();
        QCOMPARE(app.state.OUV_BASSIN_C, VRAI);
        QCOMPARE(c.windowTitle(), app.text(30, 1));
        QCOMPARE(c.coverList()->count(), 15);
        QCOMPARE(c.bedList()->count(), 15);
        QCOMPARE(c.coverList()->itemText(14), app.text(47, 1));
        QCOMPARE(c.bedList()->itemText(0), app.text(52, 1));
        QCOMPARE(c.coverList()->currentIndex(), int(app.state.BV[0].TYPE_COUV));
        QVERIFY(!c.applyButton()->isEnabled());
        // Blue marks values in step with the state; red, seen after an edit, marks values that
        // wait for Apply.
        QVERIFY(c.valueLabel(0)->styleSheet().contains("blue"));
        QCOMPARE(c.valueLabel(0)->text(), app.text(71, 1) + app.text(71, 5) + app.text(71, 2));
        // The geometry window is in front.
        QCOMPARE(app.main->area().activeSubWindow(), app.main->windows().loaded<GeometryWindow>()->frame());
    }

    // Worked numbers for the 20 by 20 unit square of 100 cells and perimeter 80: at 10 m per unit
    // the area is 400 x 100 = 40 000 and the perimeter 800; at 20 m the perimeter 1 600 reads 1.60
    // with text(71, 9); at 100 m the area 4 000 000 reads 4.00 with text(71, 8).
    void areaPerimeterAndLengthTexts() {
        WindowApp app;
        CharacteristicsWindow& c = squareCatchment(app, false);
        typeInto(c.unitBox(), "10");
        // Typing alone turns the area label red; the value itself is only recomputed on Apply.
        QVERIFY(c.valueLabel(0)->styleSheet().contains("red"));
        apply(c);
        QCOMPARE(c.valueLabel(0)->text(), app.text(71, 1) + "40 000" + app.text(71, 2));
        QCOMPARE(c.valueLabel(1)->text(), app.text(71, 3) + "800" + app.text(71, 6));
        // There is no network yet, so the length label shows text(71, 5) where a number would be.
        QCOMPARE(c.valueLabel(2)->text(), app.text(71, 4) + app.text(71, 5) + app.text(71, 6));
        typeInto(c.unitBox(), "20");
        apply(c);
        QCOMPARE(c.valueLabel(1)->text(), app.text(71, 3) + "1.60" + app.text(71, 9));
        typeInto(c.unitBox(), "100");
        apply(c);
        QCOMPARE(c.valueLabel(0)->text(), app.text(71, 1) + "4.00" + app.text(71, 8));
        // Apply rewrites the box in its own format, with a leading space.
        QCOMPARE(c.unitBox()->text(), QString(" 100"));
        QVERIFY(c.valueLabel(0)->styleSheet().contains("blue"));
    }

    // Cover type 14 is tried with two catchment slopes on either side of 1 m/s: below it the label
    // shows two decimals (0.99), above it one (1.2).
    void velocityLabelsSwitchFormatAtOneMetrePerSecond() {
        WindowApp app;
        app.main->BAS_GEO_CLICK();
        CharacteristicsWindow& c = *app.main->windows().loaded<CharacteristicsWindow>();
        c.coverList()->setCurrentIndex(14);  // e^a = 0.5 m/s at 1 %
        typeInto(c.catchmentSlopeBox(), "3.9");
        apply(c);
        // V_BASSIN is checked to be below 1, so the first label really falls in the two-decimal
        // range.
        QVERIFY(V_BASSIN(app.state, 0) < 1.0f);
        QCOMPARE(c.valueLabel(3)->text(), app.text(72, 1) + "0.99" + app.text(72, 2));
        typeInto(c.catchmentSlopeBox(), "6.1");
        apply(c);
        QCOMPARE(c.valueLabel(3)->text(), app.text(72, 1) + "1.2" + app.text(72, 2));
    }

    // Zero lies outside the open range: on leaving, the value is kept and nothing beeps. 120 stays
    // as typed until focus leaves; then one beep sounds, the box and PENTE_B become 2.00, Apply is
    // enabled and CARAC_MODIF is set.
    void slopeBoxOpenRangeAndFocusCheck() {
        WindowApp app;
        app.main->BAS_GEO_CLICK();
        CharacteristicsWindow& c = *app.main->windows().loaded<CharacteristicsWindow>();
        // The window is shown so that focus changes, and with them the Tab in leave, take effect.
        c.show();
        const float before = app.state.BV[0].PENTE_B;
        typeInto(c.catchmentSlopeBox(), "0");
        leave(c.catchmentSlopeBox());
        QCOMPARE(app.state.BV[0].PENTE_B, before);
        QCOMPARE(app.services.beeps, 0);
        typeInto(c.catchmentSlopeBox(), "120");
        QCOMPARE(c.catchmentSlopeBox()->text(), QString("120"));
        leave(c.catchmentSlopeBox());
        QCOMPARE(app.services.beeps, 1);
        QCOMPARE(c.catchmentSlopeBox()->text(), QString(" 2.00"));
        QCOMPARE(app.state.BV[0].PENTE_B, 2.0f);
        QVERIFY(c.applyButton()->isEnabled());
        QCOMPARE(app.state.CARAC_MODIF, VRAI);
    }

    // The two language rows expect the same slope notation in the warning.
    void applyWarnsOfASteepWatercourse_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("riverSlope");
        QTest::addColumn<QString>("catchmentSlope");
        QTest::newRow("fr") << "fr" << "(J = 8 %)" << "(J = 5 %)";
        QTest::newRow("en") << "en" << "(J = 8 %)" << "(J = 5 %)";
    }

    // A river slope of 8 %, steeper than the catchment's 5 %, raises one exclamation warning whose
    // text starts with the river value; the value is stored anyway and Apply still clears
    // CARAC_MODIF.
    void applyWarnsOfASteepWatercourse() {
        QFETCH(QString, language);
        QFETCH(QString, riverSlope);
        QFETCH(QString, catchmentSlope);
        // A plane of 50 and the row's language.
        WindowApp app(50, language.toStdString());
        app.main->BAS_GEO_CLICK();
        CharacteristicsWindow& c = *app.main->windows().loaded<CharacteristicsWindow>();
        typeInto(c.riverSlopeBox(), "8");
        apply(c);
        QCOMPARE(int(app.services.messages.size()), 1);
        const auto& m = app.services.messages.front();
        QCOMPARE(m.icon, MessageIcon::Exclamation);
        QCOMPARE(m.title, app.text(77, 1));
        QVERIFY(m.text.startsWith(app.text(77, 2) + "8" + app.text(77, 3)));
        QVERIFY2(m.text.contains(riverSlope) && m.text.contains(catchmentSlope), qPrintable(m.text));
        QCOMPARE(app.state.BV[0].PENTE_R, 8.0f);
        QCOMPARE(app.state.CARAC_MODIF, FAUX);
    }

    // The network is finished, so a positive TC_BV exists to compare with after the scale changes.
    void applyRecomputesTheTravelTimes() {
        WindowApp app;
        CharacteristicsWindow& c = squareCatchment(app, true);
        const int32_t before = app.state.TC_BV;
        QVERIFY(before > 0);
        typeInto(c.unitBox(), "20");
        apply(c);
        // Twice the scale, twice the time, give or take the rounding to whole seconds.
        QVERIFY(std::abs(app.state.TC_BV - 2 * before) <= 1);
    }

    // Without a network, the indices button only shows the message pair text(76, 1) and text(76,
    // 2).
    void shapeIndicesNeedTheWholeGeometry() {
        WindowApp app;
        CharacteristicsWindow& c = squareCatchment(app, false);
        QTest::mouseClick(c.indicesButton(), Qt::LeftButton);
        QCOMPARE(app.services.messages.back().text, app.text(76, 1));
        QCOMPARE(app.services.messages.back().title, app.text(76, 2));
    }

    // The square's indices: the first reads 1.12, and the Miller value is 4 pi A / P^2 = 4 pi 400
    // / 80^2 = pi / 4 = 0.785398.
    void shapeIndicesOfTheSquare() {
        WindowApp app;
        CharacteristicsWindow& c = squareCatchment(app, true);
        QTest::mouseClick(c.indicesButton(), Qt::LeftButton);
        const test::RecordedMessage& m = app.services.messages.back();
        QCOMPARE(m.icon, MessageIcon::Information);
        QVERIFY2(m.text.startsWith(app.text(73, 1) + "1.12" + app.text(74, 1)), qPrintable(m.text));
        // The text after the text(75, 1) label is taken, to reach the Miller value.
        const QString miller = m.text.mid(m.text.indexOf(app.text(75, 1)) + app.text(75, 1).size());
        QVERIFY2(miller.startsWith("0.785398"), qPrintable(miller));
    }

    // Each keystroke in the comment box goes straight to COMMENT_BSN, and the comment never
    // enables Apply.
    void commentIsKeptWithoutApply() {
        WindowApp app;
        app.main->BAS_GEO_CLICK();
        CharacteristicsWindow& c = *app.main->windows().loaded<CharacteristicsWindow>();
        c.commentBox()->setFocus();
        QTest::keyClicks(c.commentBox(), "Bassin versant test");
        QCOMPARE(app.state.COMMENT_BSN, std::string("Bassin versant test"));
        QVERIFY(!c.applyButton()->isEnabled());
    }

    // The state is changed behind the window, then REF is called: the boxes reload from the state
    // (unit 25 with a leading space, bed 3) and Apply stays disabled.
    void notificationReloadsTheBoxes() {
        WindowApp app;
        app.main->BAS_GEO_CLICK();
        CharacteristicsWindow& c = *app.main->windows().loaded<CharacteristicsWindow>();
        app.state.UNITE = 25.0f;
        app.state.BV[0].TYPE_LIT = 3;
        c.REF("X");
        QCOMPARE(c.unitBox()->text(), QString(" 25"));
        QCOMPARE(c.bedList()->currentIndex(), 3);
        QVERIFY(!c.applyButton()->isEnabled());
    }
};

// Builds a main that runs every private slot; the moc include supplies the Q_OBJECT code for a
// class defined in a .cpp file.
QTEST_MAIN(CharacteristicsWindowTest)
#include "characteristics_window_test.moc"
