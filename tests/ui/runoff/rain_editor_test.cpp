// The raw-rain editor driven by the mouse on its plane, its option buttons and typed parameters.
#include "support/plane_mouse.h"
#include "support/state_invariants.h"
#include "ui/platform/drawing_area.h"
#include "ui/runoff/scs_table_window.h"
#include "ui/runoff/flood_hydrograph_window.h"
#include "support/runoff_study.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <numeric>
#include <random>

using namespace kalven;
using namespace kalven::test;

namespace {

void click(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }

// What a student types over the whole text of a box.
void typeInto(QLineEdit* box, const QString& text) {
    // Selecting everything first makes the typed text replace the box's whole content instead of
    // being inserted at the cursor.
    box->selectAll();
    // An empty text cannot be typed with keyClicks, so a Backspace over the selection empties the
    // box, which is what the "emptied" row of typingIsCorrected expects to stay empty.
    if (text.isEmpty()) {
        QTest::keyClick(box, Qt::Key_Backspace);
    } else {
        QTest::keyClicks(box, text);
    }
}

// Confirms a method with the given box texts (box index, text).
void confirmMethod(RainEditor& w, int method, std::initializer_list<std::pair<int, QString>> boxes) {
    // A hidden OK button means no method frame is open; a hidden parent of frame 0 means the loss
    // panel is closed too, so the loss button is clicked before the method button. When OK is
    // already shown, the frame already open receives the texts and no method button is clicked.
    if (w.okButton()->isHidden()) {
        if (w.parameterFrame(0)->parentWidget()->isHidden()) click(w.lossButton());
        click(w.methodButton(method));
    }
    // Boxes are typed in the listed order, and any box index is typed into, even one from another
    // method's frame, as the random test does.
    for (const auto& [box, text] : boxes) typeInto(w.parameterBox(box), text);
    click(w.okButton());
}

// Steps are numbered from 1, so element 0 of each array is left out; the int initial value makes
// the int16 values add up as int.
int sum(const std::array<int16_t, NB_PAS_PLUIE + 1>& a) {
    return std::accumulate(a.begin() + 1, a.end(), 0);
}

// Every sum matches its array and every value stays within its range.
void verifyRainConsistent(const ProjectState& s) {
    // rain_invariant_failure gives an empty text when every rule holds, so comparing it as a
    // QString prints the failure text in the test output.
    QCOMPARE(QString::fromStdString(rain_invariant_failure(s)), QString());
    // Each SOM_ total must equal a fresh sum of its array, so a total updated by difference and
    // left stale fails here.
    QCOMPARE(int(s.SOM_P_BRUTE), sum(s.P_BRUTE));
    QCOMPARE(int(s.SOM_PERTE_1), sum(s.PERTE_1));
    QCOMPARE(int(s.SOM_PERTE_2), sum(s.PERTE_2));
    QCOMPARE(int(s.SOM_PERTE_3), sum(s.PERTE_3));
    QCOMPARE(int(s.SOM_P_NETTE), sum(s.P_NETTE));
    for (int k = 1; k <= NB_PAS_PLUIE; ++k) {
        // Net rain of a step never goes below zero and never above the raw rain of that step.
        QVERIFY(s.P_NETTE[k] >= 0 && s.P_NETTE[k] <= s.P_BRUTE[k]);
    }
}

}  // namespace

// Each slot builds its own WindowApp, so no state or open window carries from one test to the
// next.
class RainEditorTest : public QObject {
    Q_OBJECT

private slots:
    void loadsWithTheRainOfTheState() {
        WindowApp app;
        app.state.COMMENT_PLU = "Orage";
        RainEditor& w = open_rain_editor(app);
        // OUV_PLUIE_B is VRAI while the editor is loaded and back to FAUX after unload.
        QCOMPARE(app.state.OUV_PLUIE_B, VRAI);
        QCOMPARE(w.windowTitle(), app.text(91, 1));
        QCOMPARE(w.stepList()->count(), 13);
        QCOMPARE(w.stepList()->currentRow(), 3);
        QVERIFY(w.scaleOption(2)->isChecked());
        QCOMPARE(w.methodButton(0)->text(), QString(" X"));
        QCOMPARE(w.commentBox()->toPlainText(), QString("Orage"));
        // The scale label uses entry scale + 1 of text 96: the default scale 2 shows entry 3, and
        // scale 1 shows entry 2 in scaleChangeKeepsBarsAndDividesVolumes.
        QCOMPARE(w.label(24)->text(), "( " + app.text(96, 3) + " )");
        QCOMPARE(w.label(8)->text(), QString("0.00 / 0.00"));
        QCOMPARE(w.label(21)->text(), QString("0.00"));
        w.unload();
        QCOMPARE(app.state.OUV_PLUIE_B, FAUX);
    }

    void releasePositionsAreClamped_data() {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("value");
        // x keeps its integer part clamped to steps 1 to 20, so 0.3 gives step 1, 22.0 gives step
        // 20 and 7.9 gives step 7; y is clamped to 0 to 100 and rounded, 63.7 storing 64 and 40.5
        // storing 40.
        QTest::newRow("left of step 1") << 0.3 << 40.5 << 1 << 40;
        QTest::newRow("right of step 20") << 22.0 << 40.5 << 20 << 40;
        QTest::newRow("below the area") << 5.5 << 130.0 << 5 << 100;
        QTest::newRow("above the area") << 5.5 << -20.0 << 5 << 0;
        QTest::newRow("inside") << 7.9 << 63.7 << 7 << 64;
    }

    void releasePositionsAreClamped() {
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(int, step);
        QFETCH(int, value);
        WindowApp app;
        RainEditor& w = open_rain_editor(app);
        // The 55 is written behind the editor's back, so the total can only come out equal to
        // value if it is rebuilt from the array; adjusting it by the difference from 55 would give
        // value minus 55.
        app.state.P_BRUTE[step] = 55;
        // The press height plays no part: only the position of the release is stored.
        pressAt(w.plane(), x, 50.0);
        moveAt(w.plane(), x, y, Qt::LeftButton);
        releaseAt(w.plane(), x, y);
        QCOMPARE(int(app.state.P_BRUTE[step]), value);
        QCOMPARE(int(app.state.SOM_P_BRUTE), value);
    }

    void mouseIgnoredForAMomentAfterLoading() {
        WindowApp app;
        // The window is shown directly and the fixed clock is stepped by hand, so the time elapsed
        // since loading is exact.
        app.main->windows().show<RainEditor>();
        RainEditor& w = *app.main->windows().loaded<RainEditor>();
        const QDateTime opened = app.services.fixedNow;
        app.services.fixedNow = opened.addMSecs(1727);
        // At 1727 ms the drag is ignored, leaving both the array and the plane's pixel untouched;
        // one millisecond later the same drag stores 50.
        drawBar(w, 3, 50);
        QCOMPARE(int(app.state.P_BRUTE[3]), 0);
        QCOMPARE(w.plane().colourAt(3.5, 20.0), 0xFFFFFF);
        app.services.fixedNow = opened.addMSecs(1728);
        drawBar(w, 3, 50);
        QCOMPARE(int(app.state.P_BRUTE[3]), 50);
    }

    void provisionalBarFollowsThePointer() {
        WindowApp app;
        RainEditor& w = open_rain_editor(app);
        pressAt(w.plane(), 4.5, 30.0);
        QCOMPARE(w.plane().pointer(), PointerShape::NorthSouth);
        moveAt(w.plane(), 4.5, 70.0, Qt::LeftButton);
        // While dragging, label 5 shows the step under the pointer and label 3 shows the height.
        QCOMPARE(w.label(5)->text(), QString("4"));
        QCOMPARE(w.label(3)->text(), QString("70"));
        // Not drawn into the persistent image: the next redraw removes it.
        QCOMPARE(w.plane().colourAt(4.5, 50.0), 0xFFFFFF);
        releaseAt(w.plane(), 4.5, 70.5);
        QCOMPARE(w.plane().colourAt(4.5, 50.0), 0xFFFF00);  // net rain, cyan
        // Once released, a move with no button held brings the cross pointer back.
        moveAt(w.plane(), 6.5, 20.0);
        QCOMPARE(w.plane().pointer(), PointerShape::Cross);
    }

    void volumesAndCoefficient_data() {
        QTest::addColumn<std::vector<int>>("bars");
        QTest::addColumn<QString>("volumes");
        // Step of 10 minutes on 0-100 mm/h: 6 per-cent units make 1 mm.
        QTest::newRow("150 mm without decimals") << std::vector<int>{100, 100, 100, 100, 100, 100, 100, 100, 100}
                                                 << "150 / 150";
        QTest::newRow("99.5 mm with them") << std::vector<int>{100, 100, 100, 100, 100, 97} << "99.50 / 99.50";
    }

    void volumesAndCoefficient() {
        QFETCH(std::vector<int>, bars);
        QFETCH(QString, volumes);
        WindowApp app;
        RainEditor& w = open_rain_editor(app);
        for (size_t i = 0; i < bars.size(); ++i) drawBar(w, int(i) + 1, bars[i]);
        QCOMPARE(w.label(8)->text(), volumes);
        // With no loss method the net rain equals the raw rain, so label 8 shows the same value
        // twice and the coefficient in label 21 is 1.00.
        QCOMPARE(w.label(21)->text(), QString("1.00"));
    }

    void scaleChangeKeepsBarsAndDividesVolumes() {
        WindowApp app;
        RainEditor& w = open_rain_editor(app);
        drawBar(w, 1, 60);
        drawBar(w, 2, 30);
        // Phi 20 takes 20 units off each bar: 40 + 10 = 50 units of net rain, which is 8.33 mm,
        // against 90 units of raw rain, which is 15.00 mm; label 8 reads net / raw.
        confirmMethod(w, 0, {{0, "20"}});
        QCOMPARE(w.label(8)->text(), QString("8.33 / 15.00"));
        const auto net = app.state.P_NETTE;
        click(w.parametersButton());
        click(w.scaleOption(1));
        QCOMPARE(int(app.state.ECH_PLUIE), 1);
        QCOMPARE(int(app.state.P_BRUTE[1]), 60);
        QVERIFY(app.state.P_NETTE == net);
        // Scale 1 keeps the bars and the net array in per cent but divides both volumes by ten.
        QCOMPARE(w.label(8)->text(), QString("0.83 / 1.50"));
        QCOMPARE(w.label(24)->text(), "( " + app.text(96, 2) + " )");
    }

    void scaleChangeWithScsRecomputesTheNetRain() {
        WindowApp app;
        RainEditor& w = open_rain_editor(app);
        for (int k = 1; k <= 6; ++k) drawBar(w, k, 80);
        // SCS with Ia 0 and CN 80 works on depths, so on this method a change of scale must
        // rebuild the net array instead of keeping it.
        confirmMethod(w, 3, {{5, "0"}, {6, "80"}});
        QCOMPARE(int(app.state.METH_PERTE), 3);
        const auto net = app.state.P_NETTE;
        QVERIFY(app.state.SOM_P_NETTE > 0);
        click(w.parametersButton());
        click(w.scaleOption(1));
        QVERIFY(app.state.P_NETTE != net);
        QVERIFY(app.state.SOM_P_NETTE < sum(net));
        verifyRainConsistent(app.state);
        // Choosing another step row sets PAS_PLUIE to the row itself and triggers another rebuild,
        // which must stay consistent as well.
        w.stepList()->setCurrentRow(8);
        QCOMPARE(int(app.state.PAS_PLUIE), 8);
        verifyRainConsistent(app.state);
    }

    void typingIsCorrected_data() {
        QTest::addColumn<int>("method");
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        // Boxes by method, as used here: 0 for method 0, 1 for method 1, 2 to 4 for method 2, and
        // 5 and 6 for method 3. Values above 100 become 100, negatives become 0, CN 100 becomes
        // 99.99, and letters or an empty box are left as typed.
        QTest::newRow("W share above 100") << 1 << 1 << "120" << "100";
        QTest::newRow("remaining share above 100") << 2 << 4 << "250" << "100";
        QTest::newRow("Phi above the scale") << 0 << 0 << "150" << "100";
        QTest::newRow("modified Phi above the scale") << 2 << 3 << "1e9" << "100";
        QTest::newRow("negative") << 2 << 2 << "-5" << "0";
        QTest::newRow("curve number 100") << 3 << 6 << "100" << "99.99";
        QTest::newRow("letters stand") << 3 << 5 << "abc" << "abc";
        QTest::newRow("emptied") << 1 << 1 << "" << "";
    }

    void typingIsCorrected() {
        QFETCH(int, method);
        QFETCH(int, box);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        WindowApp app;
        RainEditor& w = open_rain_editor(app);
        click(w.lossButton());
        click(w.methodButton(method));
        typeInto(w.parameterBox(box), typed);
        // The correction shows in the box as soon as it is typed, before any OK.
        QCOMPARE(w.parameterBox(box)->text(), shown);
    }

    void curveNumberShowsRetention_data() {
        QTest::addColumn<QString>("cn");
        QTest::addColumn<QString>("ia");
        QTest::addColumn<QString>("retention");
        QTest::addColumn<QString>("ratio");
        // CN 50 gives S = 25400 / 50 - 254 = 254 mm, and Ia 50.8 / 254 = 0.20; CN 0 has no finite
        // S, so dots are shown and the ratio reads 0.00.
        QTest::newRow("CN 50") << "50" << "50.8" << "=  254.00" << "0.20*S";
        QTest::newRow("CN 0") << "0" << "10" << "= ....." << "0.00*S";
    }

    void curveNumberShowsRetention() {
        QFETCH(QString, cn);
        QFETCH(QString, ia);
        QFETCH(QString, retention);
        QFETCH(QString, ratio);
        WindowApp app;
        RainEditor& w = open_rain_editor(app);
        click(w.lossButton());
        click(w.methodButton(3));
        typeInto(w.parameterBox(5), ia);
        typeInto(w.parameterBox(6), cn);
        QCOMPARE(w.label(29)->text(), retention);
        QCOMPARE(w.label(28)->text(), ratio);
    }

    void wIndexConfirmedSplitsTheRain() {
        WindowApp app;
        RainEditor& w = open_rain_editor(app);
        drawBar(w, 1, 15);
        confirmMethod(w, 1, {{1, "70"}});
        // Typing W 70 stores the remaining 30; the bar of 15 loses 4.5, kept as 4 in PERTE_2, and
        // the other 11 is net rain.
        QCOMPARE(app.state.PARAM_PERTE[1], 30.0f);
        QCOMPARE(int(app.state.PERTE_2[1]), 4);
        QCOMPARE(int(app.state.P_NETTE[1]), 11);
        QCOMPARE(w.methodButton(1)->text(), QString(" X"));
        QCOMPARE(w.methodButton(0)->text(), QString());
        // Confirming hides OK and enables the loss button again.
        QVERIFY(w.okButton()->isHidden());
        QVERIFY(w.lossButton()->isEnabled());
        // Showing the method again shows what was confirmed.
        click(w.methodButton(1));
        QCOMPARE(w.parameterBox(1)->text(), QString("70"));
        click(w.cancelButton());
        QVERIFY(w.parameterFrame(1)->isHidden());
    }

    void cancelStoresNothing() {
        WindowApp app;
        RainEditor& w = open_rain_editor(app);
        click(w.lossButton());
        click(w.methodButton(2));
        typeInto(w.parameterBox(2), "7");
        click(w.cancelButton());
        // Cancel leaves the method and every parameter at their previous values.
        QCOMPARE(int(app.state.METH_PERTE), 0);
        QCOMPARE(app.state.PARAM_PERTE[2], 0.0f);
    }

    void framesLockTheRest() {
        WindowApp app;
        RainEditor& w = open_rain_editor(app);
        click(w.parametersButton());
        // While the parameter frame is open, the plane and the other frame buttons are disabled;
        // the comment frame in turn disables the parameters button.
        QVERIFY(!w.plane().isEnabled());
        QVERIFY(!w.lossButton()->isEnabled());
        QVERIFY(!w.commentButton()->isEnabled());
        click(w.parametersButton());
        QVERIFY(w.plane().isEnabled());
        click(w.commentButton());
        QTest::keyClicks(w.commentBox(), "Pluie de projet");
        // The comment goes into the state as it is typed, with no OK needed.
        QCOMPARE(QString::fromStdString(app.state.COMMENT_PLU), QString("Pluie de projet"));
        QVERIFY(!w.parametersButton()->isEnabled());
        click(w.commentButton());
        QVERIFY(w.parametersButton()->isEnabled());
    }

    void scsTableFollowsTheMethod() {
        WindowApp app;
        RainEditor& w = open_rain_editor(app);
        drawBar(w, 1, 50);
        confirmMethod(w, 3, {{5, "0"}, {6, "90"}});
        click(w.lossButton());
        QVERIFY(w.scsTableButton()->isEnabled());
        click(w.scsTableButton());
        // OUV_GR_SCS follows the table window: opening it sets the flag, and confirming a method
        // other than SCS closes it again.
        QCOMPARE(app.state.OUV_GR_SCS, VRAI);
        click(w.methodButton(0));
        click(w.okButton());
        QCOMPARE(app.state.OUV_GR_SCS, FAUX);
    }

    void newRainStartsFromTheDefaults() {
        WindowApp app;
        RainEditor& w = open_rain_editor(app);
        drawBar(w, 4, 40);
        confirmMethod(w, 1, {{1, "60"}});
        app.state.COMMENT_PLU = "Orage";
        // The queued Discard answers the prompt for the unsaved rain, so the new-rain command runs
        // to its end.
        app.services.saveChoices.push_back(SaveChoice::Discard);  // the drawn rain was never saved
        app.main->menus().PLU_NEW->trigger();
        RainEditor* fresh = app.main->windows().loaded<RainEditor>();
        QVERIFY(fresh != nullptr && fresh != &w);
        QCOMPARE(int(app.state.SOM_P_BRUTE), 0);
        QCOMPARE(int(app.state.METH_PERTE), 0);
        QCOMPARE(app.state.PARAM_PERTE[1], 0.0f);
        // The sums, the method and its parameters go back to zero, but the comment is kept.
        QCOMPARE(fresh->commentBox()->toPlainText(), QString("Orage"));
        QCOMPARE(fresh->label(8)->text(), QString("0.00 / 0.00"));
    }

    // Any mix of mouse events, typed parameters and scale or step changes keeps every sum
    // equal to its array, every value in range, and the flood computed without failing.
    void randomUseKeepsTheRainConsistent() {
        WindowApp app;
        // A catchment is loaded and the flood window is shown, so every round also checks the
        // flood ordinates.
        load_square_catchment(app.state);
        RainEditor& w = open_rain_editor(app);
        app.main->windows().show<FloodHydrographWindow>();
        // A fixed seed makes every run replay the same 300 rounds.
        std::mt19937 random(1996);
        const QStringList texts = {"", "0", "-3", "abc", "12.5", "1e30", "99.999", "100", "250", " 7"};
        auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
        for (int round = 0; round < 300; ++round) {
            // x spans -2.00 to 23.99 and y spans -30.0 to 129.9, beyond steps 1 to 20 and beyond
            // heights 0 to 100 on both sides.
            const double x = pick(2600) / 100.0 - 2.0;
            const double y = pick(1600) / 10.0 - 30.0;
            switch (pick(6)) {
            case 0: pressAt(w.plane(), x, y); break;
            case 1: moveAt(w.plane(), x, y, pick(2) ? Qt::LeftButton : Qt::NoButton); break;
            case 2: releaseAt(w.plane(), x, y); break;
            case 3: {
                const int m = pick(4);
                // The box index is picked independently of the method, so boxes of other frames
                // get the texts too.
                confirmMethod(w, m, {{pick(7), texts[pick(int(texts.size()))]}});
                break;
            }
            case 4:
                // An open loss panel is closed before the parameters frame is opened for the scale
                // and step change; row 0 to 12 covers the 13 entries.
                if (!w.parameterFrame(0)->parentWidget()->isHidden()) click(w.lossButton());
                click(w.parametersButton());
                click(w.scaleOption(pick(4)));
                w.stepList()->setCurrentRow(pick(13));
                click(w.parametersButton());
                break;
            default: dragTo(w.plane(), x, y, pick(2500) / 100.0 - 2.0, pick(1600) / 10.0 - 30.0);
            }
            verifyRainConsistent(app.state);
            // Each flood ordinate must be finite and not negative after every round.
            for (float q : app.state.HTOT_BV) QVERIFY(std::isfinite(q) && q >= 0.0f);
        }
    }
};

QTEST_MAIN(RainEditorTest)
#include "rain_editor_test.moc"
