// A drawing plane in user coordinates with a persistent image, provisional marks, mouse events and pointer shapes.
#pragma once

#include <QImage>
#include <QPen>
#include <QPointF>
#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

namespace kalven {

// Pointer shapes a window may show over its plane.
enum class PointerShape { Default, Cross, FourWay, NorthSouth, Hourglass };

// Colours are 0x00BBGGRR ints throughout, as the state and the tables store them.
QColor colourFromBgr(int bgr);
int bgrFromColour(const QColor& colour);

// A QWidget plane with its own user scale. The scale is given by the user coordinates of the
// top-left and bottom-right corners, so either axis may grow downwards or upwards; the plane is
// stretched to the widget whatever its pixel size.
//
// Drawing is persistent by default: it goes into an image that survives covering, minimising and
// repainting. With persistence switched off, marks are provisional: they are shown over the
// persistent image until the next refresh() (a rubber band). Every drawing call uses the current
// foreground colour unless it takes one, the current line width in pixels and the dotted style.
// Lines, boxes and text move the current point like a pen.
class DrawingArea : public QWidget {
    Q_OBJECT

public:
    explicit DrawingArea(QWidget* parent = nullptr);

    // User coordinates of the top-left and the bottom-right corners.
    void setScale(double left, double top, double right, double bottom);
    double scaleLeft() const { return left_; }
    double scaleTop() const { return top_; }
    double scaleRight() const { return right_; }
    double scaleBottom() const { return bottom_; }

    // Persistent drawing on (default) or off (provisional marks until refresh()).
    void setPersistent(bool on);
    bool persistent() const { return persistent_; }
    // Shows the persistent image again, erasing provisional marks.
    void refresh();
    // Fills the persistent image with the background colour; the current point goes to (0, 0).
    void clear();

    void setForeColour(int bgr);
    int foreColour() const { return foreBgr_; }
    void setBackColour(int bgr);
    int backColour() const { return backBgr_; }
    void setLineWidth(int pixels);
    int lineWidth() const { return lineWidth_; }
    void setDotted(bool dotted);
    bool dotted() const { return dotted_; }

    // The pen: lines, boxes and text start from and move the current point (user units).
    void moveTo(double x, double y);
    QPointF currentPoint() const { return current_; }
    void lineTo(double x, double y);
    void lineTo(double x, double y, int bgr);
    void line(double x1, double y1, double x2, double y2);
    void line(double x1, double y1, double x2, double y2, int bgr);
    // From the current point through every point; the current point ends on the last one.
    void polyline(const std::vector<QPointF>& points);
    void polyline(const std::vector<QPointF>& points, int bgr);

    // Boxes between two opposite corners; the current point ends on the second corner.
    void box(double x1, double y1, double x2, double y2);
    void box(double x1, double y1, double x2, double y2, int bgr);
    void fillBox(double x1, double y1, double x2, double y2, int bgr);

    // Circles are round on screen; the radius is in user units along the x axis.
    void circle(double x, double y, double radius);
    void circle(double x, double y, double radius, int bgr);
    void fillCircle(double x, double y, double radius, int bgr);

    // One pixel (a dot of the line width when that is larger than one).
    void point(double x, double y);
    void point(double x, double y, int bgr);

    // Text with its top-left corner at the current point, in the widget's font and the
    // foreground colour; the current point moves to the end of the text on the same line.
    void print(const QString& text);
    // Size of a text in user units, always positive whatever the direction of the axes.
    double textWidth(const QString& text) const;
    double textHeight(const QString& text) const;

    void setPointer(PointerShape shape);
    PointerShape pointer() const { return pointer_; }

    // Mapping between user units and widget pixels (pixel centres).
    QPointF toPixel(double x, double y) const;
    QPointF toUser(const QPointF& pixel) const;

    // Colour (0x00BBGGRR) of the persistent image's pixel under a user point; tests read it.
    int colourAt(double x, double y) const;
    const QImage& persistentImage() const { return persistentImage_; }

signals:
    // Buttons as Qt reports them; shift is the state of the Shift key; x and y in user units.
    void mouseDown(Qt::MouseButton button, bool shift, double x, double y);
    void mouseMoved(Qt::MouseButtons buttons, bool shift, double x, double y);
    void mouseUp(Qt::MouseButton button, bool shift, double x, double y);
    // A press and a release of the same button over the plane.
    void clicked(Qt::MouseButton button, bool shift, double x, double y);
    // A key pressed while the plane has the focus (Qt key code).
    void keyDown(int key, Qt::KeyboardModifiers modifiers);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPen penFor(int bgr) const;
    void fitImage();
    double pixelsPerUnitX() const;
    double pixelsPerUnitY() const;
    void paintOn(const std::function<void(QPainter&)>& draw);

    double left_ = 0.0;
    double top_ = 0.0;
    double right_ = 1.0;
    double bottom_ = 1.0;
    bool persistent_ = true;
    int foreBgr_ = 0x000000;
    int backBgr_ = 0xFFFFFF;
    int lineWidth_ = 1;
    bool dotted_ = false;
    QPointF current_;
    PointerShape pointer_ = PointerShape::Default;
    Qt::MouseButton pressedButton_ = Qt::NoButton;
    QImage persistentImage_;
    QImage screenImage_;
    bool provisionalShown_ = false;
};

}  // namespace kalven
