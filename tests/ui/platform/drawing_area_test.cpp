// The drawing plane: scale in both directions, persistent and provisional marks, mouse in user units.
#include "support/plane_mouse.h"
#include "ui/platform/drawing_area.h"

#include <QSignalSpy>
#include <QTest>

using namespace kalven;

namespace {

// Colour ints are in 0xBBGGRR order: kRed, 0x0000FF, reads back as Qt::red.
constexpr int kWhite = 0xFFFFFF;
constexpr int kRed = 0x0000FF;
constexpr int kBlue = 0xFF0000;
constexpr int kGreen = 0x00FF00;

}  // namespace

class DrawingAreaTest : public QObject {
    Q_OBJECT

    DrawingArea* plane = nullptr;

private slots:
    void init() {
        plane = new DrawingArea;
        plane->resize(200, 100);
        // setScale takes the user x at the left edge, y at the top, x at the right and y at the
        // bottom.
        plane->setScale(0, 50, 50, 0);  // y grows upwards, as on the geometry plane
        plane->show();
        QVERIFY(QTest::qWaitForWindowExposed(plane));
        // Cleared after the window is exposed, so each test starts from an all-white image.
        plane->clear();
    }
    void cleanup() { delete plane; }

    void userPointsMapToPixelsInBothDirections() {
        QCOMPARE(plane->toPixel(0, 50), QPointF(0, 0));
        QCOMPARE(plane->toPixel(50, 0), QPointF(200, 100));
        // Pixel (100, 50) is halfway across the 200 pixels and halfway down from y = 50 to y = 0,
        // so it maps to (25, 25).
        QCOMPARE(plane->toUser(QPointF(100, 50)), QPointF(25, 25));
        plane->setScale(10, 0, 0, 10);  // x grows to the left, y downwards
        QCOMPARE(plane->toPixel(10, 0), QPointF(0, 0));
        QCOMPARE(plane->toPixel(0, 10), QPointF(200, 100));
    }

    void persistentMarksStayAndProvisionalOnesGoAtRefresh() {
        plane->fillBox(10, 10, 20, 20, kBlue);
        QCOMPARE(plane->colourAt(15, 15), kBlue);
        plane->setPersistent(false);
        plane->fillBox(30, 30, 40, 40, kRed);
        plane->setPersistent(true);
        // The provisional box is shown but never reaches the kept image.
        QCOMPARE(plane->colourAt(35, 35), kWhite);
        // The grab shows the screen, which still holds the provisional red box, while colourAt
        // reads the kept image.
        QCOMPARE(plane->grab().toImage().pixelColor(plane->toPixel(35, 35).toPoint()), QColor(Qt::red));
        // refresh repaints from the kept image, so the red box goes and the persistent blue box
        // stays.
        plane->refresh();
        QCOMPARE(plane->grab().toImage().pixelColor(plane->toPixel(35, 35).toPoint()), QColor(Qt::white));
        QCOMPARE(plane->colourAt(15, 15), kBlue);
    }

    void clearEmptiesTheImage() {
        plane->line(0, 0, 50, 50, kGreen);
        plane->clear();
        QCOMPARE(plane->colourAt(25, 25), kWhite);
        QCOMPARE(plane->currentPoint(), QPointF(0, 0));
    }

    void linesMoveTheCurrentPoint() {
        plane->moveTo(5, 25);
        plane->lineTo(45, 25, kRed);
        QCOMPARE(plane->currentPoint(), QPointF(45, 25));
        QCOMPARE(plane->colourAt(25, 25), kRed);
        plane->polyline({QPointF(45, 5), QPointF(5, 5)}, kBlue);
        QCOMPARE(plane->currentPoint(), QPointF(5, 5));
        QCOMPARE(plane->colourAt(45, 15), kBlue);
    }

    void circlesAreRoundWithTheRadiusAlongX() {
        plane->circle(25, 25, 5, kRed);  // 5 units = 20 pixels along x
        const QPointF centre = plane->toPixel(25, 25);
        const QImage& image = plane->persistentImage();
        QCOMPARE(image.pixelColor(int(centre.x() + 20), int(centre.y())), QColor(Qt::red));
        // Along y one unit is only 2 pixels, yet the circle's top is also 20 pixels from the
        // centre, so the x radius holds for both axes.
        QCOMPARE(image.pixelColor(int(centre.x()), int(centre.y() - 20)), QColor(Qt::red));
        QCOMPARE(image.pixelColor(int(centre.x()), int(centre.y())), QColor(Qt::white));
    }

    void pointsSetOnePixel() {
        plane->point(10, 10, kGreen);
        QCOMPARE(plane->colourAt(10, 10), kGreen);
    }

    void textSizesArePositiveInUserUnits() {
        QVERIFY(plane->textWidth("Kalven") > 0);
        QVERIFY(plane->textHeight("Kalven") > 0);
        plane->moveTo(5, 40);
        plane->print("Kalven");
        // print leaves the current point just after the text, moved right by its width.
        QCOMPARE(plane->currentPoint().x(), 5 + plane->textWidth("Kalven"));
    }

    void mouseEventsArriveInUserUnits() {
        QSignalSpy down(plane, &DrawingArea::mouseDown);
        QSignalSpy moved(plane, &DrawingArea::mouseMoved);
        QSignalSpy up(plane, &DrawingArea::mouseUp);
        QSignalSpy clicked(plane, &DrawingArea::clicked);
        // Shift is held at the press; the signals carry the button, the shift flag, then x and y
        // in user units.
        test::pressAt(*plane, 20, 30, Qt::LeftButton, Qt::ShiftModifier);
        test::moveAt(*plane, 21, 30, Qt::LeftButton);
        test::releaseAt(*plane, 21, 30);
        QCOMPARE(down.size(), 1);
        QCOMPARE(down[0][0].value<Qt::MouseButton>(), Qt::LeftButton);
        QCOMPARE(down[0][1].toBool(), true);
        QCOMPARE(down[0][2].toDouble(), 20.0);
        QCOMPARE(down[0][3].toDouble(), 30.0);
        QCOMPARE(moved.size(), 1);
        QCOMPARE(up[0][2].toDouble(), 21.0);
        // A press and release on the plane also count as one click.
        QCOMPARE(clicked.size(), 1);
    }

    void pointerShapesFollowTheRequest() {
        plane->setPointer(PointerShape::Cross);
        QCOMPARE(plane->cursor().shape(), Qt::CrossCursor);
        plane->setPointer(PointerShape::FourWay);
        QCOMPARE(plane->cursor().shape(), Qt::SizeAllCursor);
        plane->setPointer(PointerShape::NorthSouth);
        QCOMPARE(plane->cursor().shape(), Qt::SizeVerCursor);
    }

    void resizingKeepsWhatFits() {
        // The box from (0, 50) to (5, 45) covers the top-left 20 by 10 pixels.
        plane->fillBox(0, 50, 5, 45, kBlue);
        plane->resize(300, 300);
        // After growing to 300 by 300, the kept image holds its old content at the same pixels.
        QCOMPARE(plane->persistentImage().pixelColor(2, 2), QColor(Qt::blue));
        QCOMPARE(plane->persistentImage().size(), QSize(300, 300));
    }
};

QTEST_MAIN(DrawingAreaTest)
#include "drawing_area_test.moc"
