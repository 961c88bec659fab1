// The raw-rain editor's read-out under the pointer against the bar a release stores there.
#include "core/text/number_format.h"
#include "support/runoff_study.h"
#include "ui/platform/drawing_area.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace kalven;
using namespace kalven::test;

class RainEditorReadoutTest : public QObject {
    Q_OBJECT

private slots:
    void readoutShowsTheStoredBar_data() {
        QTest::addColumn<int>("scale");
        for (int e = 0; e < 4; ++e) QTest::addRow("scale %d", e) << e;
    }

    // A sweep of heights, fractions of a unit among them, near 0, near 100 and beyond both:
    // the intensity read while dragging is the stored bar's, formatted as the read-out does.
    void readoutShowsTheStoredBar() {
        QFETCH(int, scale);
        WindowApp app;
        RainEditor& w = open_rain_editor(app);
        QTest::mouseClick(w.parametersButton(), Qt::LeftButton);
        QTest::mouseClick(w.scaleOption(scale), Qt::LeftButton);
        QTest::mouseClick(w.parametersButton(), Qt::LeftButton);
        QCOMPARE(int(app.state.ECH_PLUIE), scale);
        const ProjectState& s = app.state;
        const double heights[] = {-4.0, 0.0, 0.3, 0.5, 0.7, 1.2,  1.5,  2.5,  37.49, 37.51,
                                  63.7, 98.6, 99.2, 99.5, 99.8, 100.0, 100.4, 112.0};
        int step = 0;
        for (const double y : heights) {
            step = step % NB_PAS_PLUIE + 1;
            const double x = step + 0.5;
            pressAt(w.plane(), x, 50.0);
            moveAt(w.plane(), x, y, Qt::LeftButton);
            const QString readout = w.label(3)->text();
            releaseAt(w.plane(), x, y);
            const double stored = s.P_BRUTE[step] * double(s.FACT_PLUIE[scale]);
            QVERIFY2(readout == QString::fromStdString(format_number(stored, s.FMT_PLUIE[scale])),
                     qPrintable(QString("height %1: read %2, stored %3 per cent")
                                    .arg(y).arg(readout).arg(s.P_BRUTE[step])));
        }
    }
};

QTEST_MAIN(RainEditorReadoutTest)
#include "rain_editor_readout_test.moc"
