// Sub-basins through the windows: the menu, the outlet click on the geometry plane, the display and S_BAS_C.
#include "support/pixel_count.h"
#include "support/plane_mouse.h"
#include "support/window_app.h"
#include "ui/characteristics/subbasin_window.h"
#include "ui/geometry/geometry_window.h"
#include "ui/platform/drawing_area.h"
#include "ui/runoff/unit_hydrograph_window.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <random>

using namespace kalven;
using kalven::test::clickAt;
using kalven::test::countPixels;
using kalven::test::WindowApp;

namespace {

// Colours as colourAt and countPixels report them, with red in the low byte to match the bgr
// argument of paintedCells; green and magenta read the same either way.
constexpr int kGreen = 0x00FF00;
constexpr int kMagenta = 0xFF00FF;
constexpr int kRed = 0x0000FF;

MainMenus& menus(WindowApp& app) { return app.main->menus(); }

// Opening the menu runs its enabling rules, as the student's click on "Sous-Bassin" does.
void openSubbasinMenu(WindowApp& app) {
    QMenu* menu = menus(app).SOUS_BASSIN_M;
    menu->popup(QPoint(0, 0));
    menu->close();
}

void pressFinish(GeometryWindow& g) { QTest::mouseClick(g.finishButton(), Qt::LeftButton); }

// The square 10..30 with its outlet at (10, 10), a branch (10, 10) -> (20, 20) -> (28, 28) and a
// tributary (20, 20) -> (28, 12), drawn by clicks on a plane of 50 and finished.
GeometryWindow& drawBranchedCatchment(WindowApp& app) {
    app.main->BAS_GEO_CLICK();
    GeometryWindow& g = *app.main->windows().loaded<GeometryWindow>();
    // One short wait lets the new window settle before the first click.
    QTest::qWait(1);
    // Four clicks outline the square starting at its outlet corner; Finish closes it.
    for (auto [x, y] : {std::pair{10, 10}, {30, 10}, {30, 30}, {10, 30}}) clickAt(g.plane(), x, y);
    pressFinish(g);
    // With the outline closed, clicks draw the network from the outlet: (10, 10) to (20, 20) to
    // (28, 28).
    clickAt(g.plane(), 20, 20);
    clickAt(g.plane(), 28, 28);
    // The drag from (20, 20) starts the tributary at that branch point; the second Finish ends the
    // network.
    test::dragTo(g.plane(), 20, 20, 28, 12);
    pressFinish(g);
    return g;
}

// The New command of the sub-basin menu, as the student chooses it.
void chooseNew(WindowApp& app, int n) {
    // The menu is opened first, so NEW_SB[n] has its enabling rules applied; a disabled QAction
    // ignores trigger.
    openSubbasinMenu(app);
    menus(app).NEW_SB[n]->trigger();
}

// A cell has no sub-basin field of its own: its sub-basin is read through its network point,
// pt_reseau.
int subbasinOfCell(const ProjectState& s, int k) { return s.RESEAU_DENSE[s.MAILLES[k].pt_reseau].sb; }

// How many cells of sub-basin n show the colour at their centre.
int paintedCells(const ProjectState& s, const DrawingArea& plane, int n, int bgr) {
    // Cells run from 1 to NB_MAILLES, and only the pixel at each cell centre is sampled.
    int painted = 0;
    for (int k = 1; k <= s.BV[0].NB_MAILLES; ++k)
        if (subbasinOfCell(s, k) == n && plane.colourAt(s.MAILLES[k].x, s.MAILLES[k].y) == bgr) ++painted;
    return painted;
}

// Membership is stored once, on the network points: every defined sub-basin owns its outlet and
// exactly the cells it counts, and no point names a sub-basin that does not exist.
bool membershipConsistent(const ProjectState& s) {
    // Points run from 0 to NB_DENSE inclusive; sb must lie in 0..4, where 0 means no sub-basin and
    // any other value must name a defined one.
    for (int p = 0; p <= s.NB_DENSE; ++p) {
        const int w = s.RESEAU_DENSE[p].sb;
        if (w < 0 || w > 4 || (w != 0 && s.BV[w].DEFINI == 0)) return false;
    }
    // For each defined sub-basin, its outlet point must carry its number, and the cells counted
    // through subbasinOfCell must equal its NB_MAILLES.
    for (int n = 1; n <= 4; ++n) {
        if (s.BV[n].DEFINI == 0) continue;
        if (s.RESEAU_DENSE[s.BV[n].PT_EXUT].sb != n) return false;
        int cells = 0;
        for (int k = 1; k <= s.BV[0].NB_MAILLES; ++k) cells += subbasinOfCell(s, k) == n;
        if (cells != s.BV[n].NB_MAILLES) return false;
    }
    return true;
}

}  // namespace

// Each test builds a fresh WindowApp and, in most cases, the branched catchment, so no sub-basin
// survives from one test to the next.
class SubbasinsWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Before any sub-basin exists, only New is offered for 1. Choosing it waits for the outlet,
    // shown by label 2 and the four-way pointer, and Finish is ignored meanwhile. A click near the
    // branch then defines sub-basin 1 as active and green, computes TC_SB, leaves the busy state
    // and opens its window as A.
    void placingByAClickOnTheNetwork() {
        WindowApp app;
        GeometryWindow& g = drawBranchedCatchment(app);
        openSubbasinMenu(app);
        QVERIFY(menus(app).NEW_SB[1]->isEnabled());
        QVERIFY(!menus(app).CARA_SB[1]->isEnabled());
        QVERIFY(!menus(app).VOIR_SB[5]->isEnabled());
        menus(app).NEW_SB[1]->trigger();
        QCOMPARE(app.state.ETAT_GEO, GeoMode::PlacingOutlet);
        QCOMPARE(g.label(2)->text(), app.text(28, 2) + "1");
        QCOMPARE(g.plane().pointer(), PointerShape::FourWay);
        pressFinish(g);  // Finish does nothing while the outlet is awaited
        QCOMPARE(app.state.ETAT_GEO, GeoMode::PlacingOutlet);

        // The position is fractional and off the exact network point (26, 26) on the branch from
        // (20, 20) to (28, 28).
        clickAt(g.plane(), 26.2, 25.9);
        const ProjectState& s = app.state;
        QCOMPARE(s.BV[1].DEFINI, VRAI);
        QCOMPARE(s.BV[1].ACTIF, VRAI);
        QCOMPARE(s.BV[1].COULEUR, kGreen);
        QCOMPARE(s.ETAT_GEO, GeoMode::Complete);
        QCOMPARE(g.label(2)->text(), app.text(22, 1));
        QVERIFY(s.BV[1].NB_MAILLES > 0);
        QVERIFY(s.TC_SB > 0);
        QVERIFY(membershipConsistent(s));
        // The last busy change is false: the busy state was left once placing completed.
        QCOMPARE(app.services.busyChanges.back(), false);
        // The sub-basin window shows it; the geometry window paints its cells.
        SubbasinWindow* w = app.main->windows().loaded<SubbasinWindow>();
        QVERIFY(w != nullptr);
        QCOMPARE(s.OUV_S_BAS_C, int16_t(1));
        QCOMPARE(w->windowTitle(), app.text(79, 1) + "A");
        QCOMPARE(w->letter()->text(), QString("A"));
        // At least three quarters of its cells, not all, must show the colour at their centre, and
        // no cell outside it may.
        QVERIFY(paintedCells(s, g.plane(), 1, kGreen) >= s.BV[1].NB_MAILLES * 3 / 4);
        QCOMPARE(paintedCells(s, g.plane(), 0, kGreen), 0);
        QCOMPARE(app.services.beeps, 0);

        // With 1 defined, the menu turns over: New is off, Characteristics and Delete are on,
        // Active is checked and view-all is on.
        openSubbasinMenu(app);
        QVERIFY(!menus(app).NEW_SB[1]->isEnabled());
        QVERIFY(menus(app).CARA_SB[1]->isEnabled() && menus(app).SUP_SB[1]->isEnabled());
        QVERIFY(menus(app).ACT_SB[1]->isChecked());
        QVERIFY(menus(app).VOIR_SB[5]->isEnabled());
    }

    // While waiting for 2: a far click costs three beeps; a click downstream of 1 on its branch
    // shows one plain message and keeps waiting; a click on the tributary is taken.
    void refusedClicksKeepWaiting() {
        WindowApp app;
        GeometryWindow& g = drawBranchedCatchment(app);
        chooseNew(app, 1);
        clickAt(g.plane(), 26, 26);
        chooseNew(app, 2);
        clickAt(g.plane(), 45, 45);  // far from the network: three beeps
        QCOMPARE(app.services.beeps, 3);
        clickAt(g.plane(), 15, 15);  // downstream of sub-basin 1 on its branch
        // messageTexts holds only this text, so the far click showed no message.
        QCOMPARE(app.services.messageTexts(), QStringList{app.text(28, 1)});
        QCOMPARE(app.services.messages.back().icon, MessageIcon::None);
        QCOMPARE(app.state.ETAT_GEO, GeoMode::PlacingOutlet);
        QCOMPARE(app.state.BV[2].DEFINI, int16_t(0));
        clickAt(g.plane(), 26, 14);  // on the tributary
        QCOMPARE(app.state.BV[2].DEFINI, VRAI);
        QCOMPARE(app.state.ETAT_GEO, GeoMode::Complete);
        QVERIFY(membershipConsistent(app.state));
    }

    // The catchment outlet is point 0: the click there still defines sub-basin 3, but its outlet
    // is another point and point 0 keeps sb 0.
    void aClickOnTheCatchmentOutletTakesTheNextPoint() {
        WindowApp app;
        GeometryWindow& g = drawBranchedCatchment(app);
        chooseNew(app, 3);
        clickAt(g.plane(), 10, 10);
        QCOMPARE(app.state.BV[3].DEFINI, VRAI);
        QVERIFY(app.state.BV[3].PT_EXUT != 0);
        QCOMPARE(app.state.RESEAU_DENSE[0].sb, int16_t(0));
    }

    void subbasinWindowEditsAndApplies() {
        WindowApp app;
        GeometryWindow& g = drawBranchedCatchment(app);
        chooseNew(app, 1);
        clickAt(g.plane(), 26, 26);
        SubbasinWindow& w = *app.main->windows().loaded<SubbasinWindow>();
        ProjectState& s = app.state;
        const PointDense& outlet = s.RESEAU_DENSE[s.BV[1].PT_EXUT];
        // The expected text rounds each outlet coordinate to the nearest integer.
        const QString coordinates =
            QString("x; y  %1; %2").arg(int(std::nearbyint(outlet.x))).arg(int(std::nearbyint(outlet.y)));
        QCOMPARE(w.valueLabel(1)->text(), coordinates);
        QVERIFY(w.valueLabel(3)->styleSheet().contains("blue"));
        QVERIFY(!w.applyButton()->isEnabled());

        const int32_t tcBefore = s.TC_SB;
        // Any cover other than the current one, wrapping round by NB_TYPES.
        w.coverList()->setCurrentIndex((s.BV[1].TYPE_COUV + 3) % NB_TYPES);
        QVERIFY(w.applyButton()->isEnabled());
        QCOMPARE(s.CARAC_MODIF, VRAI);
        // Every value label but 1, the outlet coordinates, turns red until Apply.
        for (int i : {0, 2, 3, 4}) QVERIFY(w.valueLabel(i)->styleSheet().contains("red"));
        QCOMPARE(s.BV[1].TYPE_COUV, s.BV[0].TYPE_COUV);  // only the working copy so far
        w.surfaceSlopeBox()->selectAll();
        QTest::keyClicks(w.surfaceSlopeBox(), "0.2");
        w.riverSlopeBox()->selectAll();
        // Zero is refused on entry, so the working copy keeps the stored river slope.
        QTest::keyClicks(w.riverSlopeBox(), "0");  // out of range: not taken
        QCOMPARE(w.workingCopy().PENTE_R, s.BV[1].PENTE_R);
        // The colour answer is queued; the button then changes only the working copy.
        app.services.colourAnswers.push_back(QColor(255, 0, 255));
        QTest::mouseClick(w.colourButton(), Qt::LeftButton);
        QCOMPARE(w.workingCopy().COULEUR, kMagenta);
        QCOMPARE(s.BV[1].COULEUR, kGreen);

        // Apply copies the working copy into BV[1], clears CARAC_MODIF and recomputes, and TC_SB
        // grows with the 0.2 surface slope.
        QTest::mouseClick(w.applyButton(), Qt::LeftButton);
        QCOMPARE(s.BV[1].COULEUR, kMagenta);
        QCOMPARE(s.BV[1].PENTE_B, 0.2f);
        QCOMPARE(s.CARAC_MODIF, FAUX);
        QVERIFY(!w.applyButton()->isEnabled());
        QVERIFY(w.valueLabel(3)->styleSheet().contains("blue"));
        QVERIFY(s.TC_SB > tcBefore);  // a gentler slope is slower
        // The warning of a watercourse steeper than the surface; the values stand all the same.
        QCOMPARE(app.services.messages.size(), std::size_t(1));
        QCOMPARE(app.services.messages.back().icon, MessageIcon::Exclamation);
        QVERIFY(paintedCells(s, g.plane(), 1, kMagenta) >= s.BV[1].NB_MAILLES * 3 / 4);
        // The unit-hydrograph window, opened with the finished network, draws the red curve.
        UnitHydrographWindow* unit = app.main->windows().loaded<UnitHydrographWindow>();
        QVERIFY(unit != nullptr);
        QVERIFY(countPixels(unit->plane(), kRed) > 0);
        // Deactivating through the menu takes the red curve off the unit hydrograph at once, with
        // no Apply.
        openSubbasinMenu(app);
        menus(app).ACT_SB[1]->trigger();
        QCOMPARE(countPixels(unit->plane(), kRed), 0);
    }

    // The window, its menu item and its large letter name the sub-basin alike, and its bed-type
    // list is labelled as in the catchment window.
    void namedAndLabelledAsTheCatchmentWindow_data() {
        // One row per language.
        QTest::addColumn<QString>("language");
        QTest::newRow("fr") << "fr";
        QTest::newRow("en") << "en";
    }

    void namedAndLabelledAsTheCatchmentWindow() {
        QFETCH(QString, language);
        // Sub-basin 2, placed on the branch, takes the letter B; the menu text loses its &
        // accelerator marks before the whole-word search.
        WindowApp app(50, language.toStdString());
        GeometryWindow& g = drawBranchedCatchment(app);
        chooseNew(app, 2);
        clickAt(g.plane(), 26, 26);
        SubbasinWindow& w = *app.main->windows().loaded<SubbasinWindow>();
        QVERIFY(w.windowTitle().endsWith(" B"));
        const QString item = menus(app).CARA_SB[2]->text().remove('&');
        QVERIFY2(item.contains(QRegularExpression("\\bB\\b")), qPrintable(item));
        const QLabel* bedLabel = nullptr;
        // The last label with text(51, 2) is kept; it must be visible, left of the bed list, and
        // within 8 pixels of it vertically at their centres.
        for (const QLabel* label : w.findChildren<QLabel*>())
            if (label->text() == app.text(51, 2)) bedLabel = label;
        QVERIFY(bedLabel != nullptr && bedLabel->isVisible());
        QVERIFY(bedLabel->geometry().right() < w.bedList()->geometry().left());
        QVERIFY(std::abs(bedLabel->geometry().center().y() - w.bedList()->geometry().center().y()) < 8);
    }

    // unload with a pending cover edit succeeds, clears CARAC_MODIF and drops the edit, so the
    // stored cover is unchanged.
    void closingWithPendingEditsLetsTheResultsDrawAgain() {
        WindowApp app;
        GeometryWindow& g = drawBranchedCatchment(app);
        chooseNew(app, 1);
        clickAt(g.plane(), 26, 26);
        SubbasinWindow& w = *app.main->windows().loaded<SubbasinWindow>();
        w.coverList()->setCurrentIndex((app.state.BV[1].TYPE_COUV + 1) % NB_TYPES);
        QCOMPARE(app.state.CARAC_MODIF, VRAI);
        const int16_t cover = app.state.BV[1].TYPE_COUV;
        QVERIFY(w.unload());
        QCOMPARE(app.state.CARAC_MODIF, FAUX);
        QCOMPARE(app.state.BV[1].TYPE_COUV, cover);  // the edit went with the window
    }

    // The outlet point is moved after placing, and the window reopened through CARA_SB[2] reads
    // it: 27.6 rounds to 28 and 14.2 to 14.
    void outletCoordinatesAreRounded() {
        WindowApp app;
        GeometryWindow& g = drawBranchedCatchment(app);
        chooseNew(app, 2);
        clickAt(g.plane(), 26, 14);
        PointDense& outlet = app.state.RESEAU_DENSE[app.state.BV[2].PT_EXUT];
        outlet.x = 27.6f;
        outlet.y = 14.2f;
        openSubbasinMenu(app);
        menus(app).CARA_SB[2]->trigger();
        QCOMPARE(app.main->windows().loaded<SubbasinWindow>()->valueLabel(1)->text(), QString("x; y  28; 14"));
        QCOMPARE(app.main->windows().loaded<SubbasinWindow>()->windowTitle(), app.text(79, 1) + "B");
    }

    // Sub-basin 1 stays green and 2 turns magenta. Deleting 1 frees its number and its points, and
    // the next full view shows no green pixel at all, while 2 keeps its colour and the window,
    // which showed 2, stays open.
    void deleteThenViewAll() {
        WindowApp app;
        GeometryWindow& g = drawBranchedCatchment(app);
        chooseNew(app, 1);
        clickAt(g.plane(), 26, 26);
        chooseNew(app, 2);
        clickAt(g.plane(), 26, 14);
        SubbasinWindow& w = *app.main->windows().loaded<SubbasinWindow>();
        app.services.colourAnswers.push_back(QColor(255, 0, 255));
        QTest::mouseClick(w.colourButton(), Qt::LeftButton);
        QTest::mouseClick(w.applyButton(), Qt::LeftButton);
        openSubbasinMenu(app);
        menus(app).VOIR_SB[5]->trigger();
        QVERIFY(paintedCells(app.state, g.plane(), 1, kGreen) > 0);
        QVERIFY(paintedCells(app.state, g.plane(), 2, kMagenta) > 0);

        openSubbasinMenu(app);
        menus(app).SUP_SB[1]->trigger();
        QVERIFY(app.services.messages.empty());  // no confirmation
        QCOMPARE(app.state.BV[1].DEFINI, int16_t(0));
        QVERIFY(membershipConsistent(app.state));
        openSubbasinMenu(app);
        QVERIFY(menus(app).NEW_SB[1]->isEnabled());
        QVERIFY(!menus(app).ACT_SB[1]->isChecked());
        menus(app).VOIR_SB[5]->trigger();
        // Neither its cells nor its outlet marker keep its green; the other one stays.
        QCOMPARE(countPixels(g.plane(), kGreen), 0);
        QVERIFY(paintedCells(app.state, g.plane(), 2, kMagenta) > 0);
        QVERIFY(app.main->windows().loaded<SubbasinWindow>() != nullptr);  // it showed sub-basin 2
    }

    // Both sub-basins start green. After 2 is deactivated, VOIR_SB[0] paints only the active 1 and
    // VOIR_SB[2] paints 2 alone; VOIR_SB[5] paints both, the inactive one too, after restoring a
    // minimised geometry window.
    void viewTheActiveOnesOrOne() {
        WindowApp app;
        GeometryWindow& g = drawBranchedCatchment(app);
        chooseNew(app, 1);
        clickAt(g.plane(), 26, 26);
        chooseNew(app, 2);
        clickAt(g.plane(), 26, 14);
        openSubbasinMenu(app);
        menus(app).ACT_SB[2]->trigger();
        menus(app).VOIR_SB[0]->trigger();
        QVERIFY(paintedCells(app.state, g.plane(), 1, kGreen) > 0);
        QCOMPARE(paintedCells(app.state, g.plane(), 2, kGreen), 0);
        menus(app).VOIR_SB[2]->trigger();
        QCOMPARE(paintedCells(app.state, g.plane(), 1, kGreen), 0);
        QVERIFY(paintedCells(app.state, g.plane(), 2, kGreen) > 0);
        // A minimised geometry window comes back for the display.
        g.frame()->showMinimized();
        menus(app).VOIR_SB[5]->trigger();
        QVERIFY(!g.frame()->isMinimized());
        QVERIFY(paintedCells(app.state, g.plane(), 1, kGreen) > 0);
        QVERIFY(paintedCells(app.state, g.plane(), 2, kGreen) > 0);
    }

    // A new catchment chosen while 2 waits for its outlet: the queued Discard answers the save
    // prompt, the sub-basin window closes, sub-basin 1 goes and the mode returns to Outline, so
    // the next click starts an outline.
    void newCatchmentClosesTheWindowAndEndsTheWait() {
        WindowApp app;
        GeometryWindow& g = drawBranchedCatchment(app);
        chooseNew(app, 1);
        clickAt(g.plane(), 26, 26);
        chooseNew(app, 2);
        app.services.saveChoices.push_back(SaveChoice::Discard);  // the drawn catchment was never saved
        menus(app).BAS_NEW->trigger();
        QVERIFY(app.main->windows().loaded<SubbasinWindow>() == nullptr);
        QCOMPARE(app.state.OUV_S_BAS_C, int16_t(0));
        QCOMPARE(app.state.BV[1].DEFINI, int16_t(0));
        QCOMPARE(app.state.ETAT_GEO, GeoMode::Outline);
        clickAt(g.plane(), 12, 12);  // the outlet of a new outline, not a sub-basin
        QCOMPARE(app.state.NB_CONTOUR, int16_t(1));
        QCOMPARE(app.state.BV[2].DEFINI, int16_t(0));
    }

    // Round trip through a file: sub-basins 1 and 4, with 4 in magenta, are saved, a new catchment
    // is made and the file loaded back. Every BV entry, the membership, the colours and HU_SB
    // return, and no sub-basin window is reopened.
    void savedAndLoadedWithTheCatchment() {
        QTemporaryDir folder;
        const QString path = folder.filePath("SB.BSN");
        WindowApp app;
        GeometryWindow& g = drawBranchedCatchment(app);
        chooseNew(app, 1);
        clickAt(g.plane(), 26, 26);
        chooseNew(app, 4);
        clickAt(g.plane(), 26, 14);
        SubbasinWindow& w = *app.main->windows().loaded<SubbasinWindow>();
        app.services.colourAnswers.push_back(QColor(255, 0, 255));
        QTest::mouseClick(w.colourButton(), Qt::LeftButton);
        QTest::mouseClick(w.applyButton(), Qt::LeftButton);
        // A full copy of the state before saving, to compare with after the load.
        const ProjectState saved = app.state;
        // Opening the catchment menu runs its enabling rules before BAS_SAV is triggered.
        QMenu* catchmentMenu = menus(app).BASSIN_M;
        catchmentMenu->popup(QPoint(0, 0));
        catchmentMenu->close();
        // The path is queued as the answer to the save dialog; openAnswers does the same for the
        // load.
        app.services.saveAnswers.push_back(path);
        menus(app).BAS_SAV->trigger();
        QVERIFY(QFile::exists(path));

        menus(app).BAS_NEW->trigger();
        app.services.openAnswers.push_back(path);
        menus(app).BAS_CH->trigger();
        QVERIFY(app.main->windows().loaded<SubbasinWindow>() == nullptr);
        for (int n = 1; n <= 4; ++n) QCOMPARE(app.state.BV[n], saved.BV[n]);
        QVERIFY(membershipConsistent(app.state));
        openSubbasinMenu(app);
        menus(app).VOIR_SB[5]->trigger();
        GeometryWindow& shown = *app.main->windows().loaded<GeometryWindow>();
        QVERIFY(paintedCells(app.state, shown.plane(), 1, kGreen) > 0);
        QVERIFY(paintedCells(app.state, shown.plane(), 4, kMagenta) > 0);
        QCOMPARE(app.state.HU_SB, saved.HU_SB);
    }

    // The window is on 3, the last one placed: deleting 2 leaves it open, while deleting 3 closes
    // it and resets OUV_S_BAS_C.
    void deletingAnotherSubbasinKeepsTheWindow() {
        WindowApp app;
        GeometryWindow& g = drawBranchedCatchment(app);
        chooseNew(app, 2);
        clickAt(g.plane(), 26, 26);
        chooseNew(app, 3);
        clickAt(g.plane(), 26, 14);
        QCOMPARE(app.state.OUV_S_BAS_C, int16_t(3));
        openSubbasinMenu(app);
        menus(app).SUP_SB[2]->trigger();
        QVERIFY(app.main->windows().loaded<SubbasinWindow>() != nullptr);
        QCOMPARE(app.state.OUV_S_BAS_C, int16_t(3));
        openSubbasinMenu(app);
        menus(app).SUP_SB[3]->trigger();
        QVERIFY(app.main->windows().loaded<SubbasinWindow>() == nullptr);
        QCOMPARE(app.state.OUV_S_BAS_C, int16_t(0));
    }

    // The active mark acts on BV[1] at once, apart from the working copy, and while inactive HU_SB
    // is just HU_BV. A later Apply copies the pending bed type but leaves ACTIF as the menu set
    // it.
    void activationFollowsTheCheckMarkAndApplyKeepsIt() {
        WindowApp app;
        GeometryWindow& g = drawBranchedCatchment(app);
        chooseNew(app, 1);
        clickAt(g.plane(), 26, 26);
        SubbasinWindow& w = *app.main->windows().loaded<SubbasinWindow>();
        w.bedList()->setCurrentIndex((app.state.BV[1].TYPE_LIT + 1) % NB_TYPES);
        openSubbasinMenu(app);
        menus(app).ACT_SB[1]->trigger();
        QVERIFY(!menus(app).ACT_SB[1]->isChecked());
        QCOMPARE(app.state.BV[1].ACTIF, FAUX);
        QCOMPARE(app.state.HU_SB, app.state.HU_BV);  // inactive: the catchment alone
        QTest::mouseClick(w.applyButton(), Qt::LeftButton);
        QCOMPARE(app.state.BV[1].ACTIF, FAUX);
        QCOMPARE(app.state.BV[1].TYPE_LIT, w.workingCopy().TYPE_LIT);
        openSubbasinMenu(app);
        menus(app).ACT_SB[1]->trigger();
        QCOMPARE(app.state.BV[1].ACTIF, VRAI);
    }

    void repeatedNewAndClicksAnywhereDuringTheWait() {
        WindowApp app;
        GeometryWindow& g = drawBranchedCatchment(app);
        // The fixed seed makes every run click the same points and delete the same numbers.
        std::mt19937 random(6);
        std::uniform_real_distribution<double> coordinate(0.0, 50.0);
        int placed = 0;
        for (int round = 0; round < 120; ++round) {
            int n = 1;
            while (n <= 4 && app.state.BV[n].DEFINI != 0) ++n;
            if (n > 4) {
                openSubbasinMenu(app);
                menus(app).SUP_SB[1 + int(random() % 4)]->trigger();
                continue;
            }
            chooseNew(app, n);
            // Every third round, New is chosen twice for the same number before the click.
            if (round % 3 == 0) chooseNew(app, n);  // the same number twice
            // A click anywhere on the 50-unit plane; a miss leaves n free, so the next round
            // chooses it again.
            clickAt(g.plane(), coordinate(random), coordinate(random));
            if (app.state.BV[n].DEFINI != 0) ++placed;
            // After each round the membership stays consistent, and the mode is either waiting for
            // an outlet or complete.
            QVERIFY(membershipConsistent(app.state));
            QVERIFY(app.state.ETAT_GEO == GeoMode::Complete || app.state.ETAT_GEO == GeoMode::PlacingOutlet);
        }
        QVERIFY(placed > 0);
    }

    // The hook runs at each yield of the painting, and its first three yields click the tributary;
    // at the end exactly one sub-basin is defined and the mode is Complete.
    void clicksDuringThePaintingPlaceNothing() {
        WindowApp app;
        GeometryWindow& g = drawBranchedCatchment(app);
        chooseNew(app, 1);
        int yields = 0;
        app.services.onProcessEvents = [&] {
            // While the new sub-basin's cells are painted: clicks on the other branch.
            if (++yields <= 3) clickAt(g.plane(), 26, 14);
        };
        clickAt(g.plane(), 26, 26);
        app.services.onProcessEvents = nullptr;
        // At least one yield shows the painting did hand control to the event loop.
        QVERIFY(yields > 0);
        int defined = 0;
        for (int n = 1; n <= 4; ++n) defined += app.state.BV[n].DEFINI != 0;
        QCOMPARE(defined, 1);
        QCOMPARE(app.state.ETAT_GEO, GeoMode::Complete);
        QVERIFY(membershipConsistent(app.state));
    }

    // Both windows are unloaded at the first yield of the painting; the placement still completes,
    // the busy state ends, and the geometry window stays closed until VOIR_SB[1] reopens it and
    // paints sub-basin 1.
    void windowsClosedDuringThePainting() {
        WindowApp app;
        GeometryWindow& g = drawBranchedCatchment(app);
        chooseNew(app, 1);
        bool closed = false;
        app.services.onProcessEvents = [&] {
            if (closed) return;
            closed = true;
            app.main->windows().unload<SubbasinWindow>();
            app.main->windows().unload<GeometryWindow>();
        };
        clickAt(g.plane(), 26, 26);
        app.services.onProcessEvents = nullptr;
        QVERIFY(closed);
        QTest::qWait(1);
        QVERIFY(app.main->windows().loaded<GeometryWindow>() == nullptr);
        QCOMPARE(app.state.BV[1].DEFINI, VRAI);
        QCOMPARE(app.services.busyChanges.back(), false);
        QCOMPARE(app.state.ETAT_GEO, GeoMode::Complete);
        // Shown again, the window is idle and paints the sub-basin on demand.
        openSubbasinMenu(app);
        menus(app).VOIR_SB[1]->trigger();
        GeometryWindow& again = *app.main->windows().loaded<GeometryWindow>();
        QVERIFY(paintedCells(app.state, again.plane(), 1, kGreen) > 0);
    }

    // Unloading the geometry window while waiting ends the wait; once reopened, a click defines
    // nothing and Finish runs the flow paths again.
    void closingTheWindowEndsTheWait() {
        WindowApp app;
        drawBranchedCatchment(app);
        chooseNew(app, 1);
        QVERIFY(app.main->windows().unload<GeometryWindow>());
        QCOMPARE(app.state.ETAT_GEO, GeoMode::Complete);
        app.main->BAS_GEO_CLICK();
        GeometryWindow& g = *app.main->windows().loaded<GeometryWindow>();
        clickAt(g.plane(), 26, 26);  // no longer an outlet
        QCOMPARE(app.state.BV[1].DEFINI, int16_t(0));
        // The yield count before Finish, so the yields of the flow paths can be counted on their
        // own: at least one per cell.
        const int yields = app.services.processEventsCalls;
        QTest::mouseClick(g.finishButton(), Qt::LeftButton);  // Finish works again: the flow paths
        QCOMPARE(app.state.ETAT_GEO, GeoMode::Complete);
        QVERIFY(app.services.processEventsCalls >= yields + app.state.BV[0].NB_MAILLES);
    }

    // New, asked for at the first yield of the flow-path animation, is refused with one beep;
    // Finish still completes, and its button then shows text(22, 2).
    void newDuringAnAnimationIsRefused() {
        WindowApp app;
        GeometryWindow& g = drawBranchedCatchment(app);
        bool asked = false;
        app.services.onProcessEvents = [&] {
            if (asked) return;
            asked = true;
            chooseNew(app, 1);
        };
        pressFinish(g);  // the flow-path animation yields once per cell
        app.services.onProcessEvents = nullptr;
        QVERIFY(asked);
        QCOMPARE(app.state.ETAT_GEO, GeoMode::Complete);
        QCOMPARE(g.finishButton()->text(), app.text(22, 2));
        QCOMPARE(app.services.beeps, 1);
    }
};

// Runs every private slot, with each _data slot feeding its test row by row.
QTEST_MAIN(SubbasinsWindowTest)
#include "subbasin_window_test.moc"
