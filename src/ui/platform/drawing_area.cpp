/*
 * A widget plane holding two images: a persistent one and a provisional copy shown in its place
 * while non-persistent marks lie on it. Every drawing call goes through paintOn, which first
 * resizes the persistent image to the widget and then schedules a repaint. Points are mapped from
 * user units to pixels with toPixel, and paintEvent copies whichever image is shown. Mouse events
 * are mapped back with toUser and re-emitted as signals in user units.
 */
#include "ui/platform/drawing_area.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>

#include <algorithm>
#include <cmath>

namespace kalven {

// The low byte is red and the third byte blue, so 0x0000FF gives pure red.
QColor colourFromBgr(int bgr) {
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

int bgrFromColour(const QColor& colour) {
    return colour.red() | (colour.green() << 8) | (colour.blue() << 16);
}

namespace {

// Any shape not listed, Default included, falls back to the arrow.
Qt::CursorShape cursorFor(PointerShape shape) {
    switch (shape) {
    case PointerShape::Cross: return Qt::CrossCursor;
    case PointerShape::FourWay: return Qt::SizeAllCursor;
    case PointerShape::NorthSouth: return Qt::SizeVerCursor;
    case PointerShape::Hourglass: return Qt::WaitCursor;
    case PointerShape::Default: break;
    }
    return Qt::ArrowCursor;
}

// A zero-sized widget still gets a one-pixel image, so painting and pixel reads always have a
// pixel to work on.
QImage blankImage(QSize size, int bgr) {
    QImage image(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    image.fill(colourFromBgr(bgr));
    return image;
}

}  // namespace

DrawingArea::DrawingArea(QWidget* parent) : QWidget(parent) {
    // Mouse tracking makes mouseMoved fire without a button held.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // Every pixel is painted from an image, so Qt need not erase the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    persistentImage_ = blankImage(size(), backBgr_);
}

void DrawingArea::setScale(double left, double top, double right, double bottom) {
    left_ = left;
    top_ = top;
    right_ = right;
    bottom_ = bottom;
}

void DrawingArea::setPersistent(bool on) { persistent_ = on; }

void DrawingArea::refresh() {
    // Only the flag changes; the next provisional mark takes a fresh copy of the persistent image.
    provisionalShown_ = false;
    update();
}

void DrawingArea::clear() {
    // Fitting first makes the fill cover the widget's current size even before a resize event has
    // arrived.
    fitImage();
    persistentImage_.fill(colourFromBgr(backBgr_));
    provisionalShown_ = false;
    current_ = QPointF(0.0, 0.0);
    update();
}

void DrawingArea::setForeColour(int bgr) { foreBgr_ = bgr; }

void DrawingArea::setBackColour(int bgr) { backBgr_ = bgr; }

// A width of zero or less counts as one pixel.
void DrawingArea::setLineWidth(int pixels) { lineWidth_ = std::max(1, pixels); }

void DrawingArea::setDotted(bool dotted) { dotted_ = dotted; }

void DrawingArea::moveTo(double x, double y) { current_ = QPointF(x, y); }

void DrawingArea::lineTo(double x, double y) { lineTo(x, y, foreBgr_); }

void DrawingArea::lineTo(double x, double y, int bgr) {
    const QPointF to(x, y);
    paintOn([&](QPainter& painter) {
        painter.setPen(penFor(bgr));
        painter.drawLine(toPixel(current_.x(), current_.y()), toPixel(x, y));
    });
    current_ = to;
}

void DrawingArea::line(double x1, double y1, double x2, double y2) { line(x1, y1, x2, y2, foreBgr_); }

void DrawingArea::line(double x1, double y1, double x2, double y2, int bgr) {
    moveTo(x1, y1);
    lineTo(x2, y2, bgr);
}

void DrawingArea::polyline(const std::vector<QPointF>& points) { polyline(points, foreBgr_); }

void DrawingArea::polyline(const std::vector<QPointF>& points, int bgr) {
    // An empty list draws nothing and leaves the current point where it was.
    if (points.empty()) return;
    QPolygonF polygon;
    // The current point starts the polygon, so the first segment joins it to the first listed
    // point.
    polygon << toPixel(current_.x(), current_.y());
    for (const QPointF& p : points) polygon << toPixel(p.x(), p.y());
    paintOn([&](QPainter& painter) {
        painter.setPen(penFor(bgr));
        painter.drawPolyline(polygon);
    });
    current_ = points.back();
}

void DrawingArea::box(double x1, double y1, double x2, double y2) { box(x1, y1, x2, y2, foreBgr_); }

void DrawingArea::box(double x1, double y1, double x2, double y2, int bgr) {
    // normalized() accepts the corners in any order and either axis direction; pixel corners
    // (80,10) and (20,60) become the rectangle at (20,10), 60 wide and 50 high.
    const QRectF rect = QRectF(toPixel(x1, y1), toPixel(x2, y2)).normalized();
    paintOn([&](QPainter& painter) {
        painter.setPen(penFor(bgr));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect);
    });
    current_ = QPointF(x2, y2);
}

void DrawingArea::fillBox(double x1, double y1, double x2, double y2, int bgr) {
    const QRectF rect = QRectF(toPixel(x1, y1), toPixel(x2, y2)).normalized();
    paintOn([&](QPainter& painter) {
        painter.setPen(penFor(bgr));
        // The outline takes the fill colour too, so the box is one colour from edge to edge.
        painter.setBrush(colourFromBgr(bgr));
        painter.drawRect(rect);
    });
    current_ = QPointF(x2, y2);
}

void DrawingArea::circle(double x, double y, double radius) { circle(x, y, radius, foreBgr_); }

void DrawingArea::circle(double x, double y, double radius, int bgr) {
    // Only the x scale sets the radius, so the circle stays round when the axes differ; with 200
    // pixels across 0 to 10, a radius of 2 is 40 pixels.
    const double r = radius * pixelsPerUnitX();
    paintOn([&](QPainter& painter) {
        painter.setPen(penFor(bgr));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(toPixel(x, y), r, r);
    });
    current_ = QPointF(x, y);
}

void DrawingArea::fillCircle(double x, double y, double radius, int bgr) {
    const double r = radius * pixelsPerUnitX();
    paintOn([&](QPainter& painter) {
        painter.setPen(penFor(bgr));
        painter.setBrush(colourFromBgr(bgr));
        painter.drawEllipse(toPixel(x, y), r, r);
    });
    current_ = QPointF(x, y);
}

void DrawingArea::point(double x, double y) { point(x, y, foreBgr_); }

void DrawingArea::point(double x, double y, int bgr) {
    const QPointF p = toPixel(x, y);
    paintOn([&](QPainter& painter) {
        // A cosmetic pen paints exactly the pixel that contains the point; wider lines give a
        // filled disc whose diameter is the line width.
        if (lineWidth_ <= 1) {
            painter.setPen(QPen(colourFromBgr(bgr), 0));
            painter.drawPoint(QPoint(int(std::floor(p.x())), int(std::floor(p.y()))));
        } else {
            painter.setPen(Qt::NoPen);
            painter.setBrush(colourFromBgr(bgr));
            painter.drawEllipse(p, lineWidth_ / 2.0, lineWidth_ / 2.0);
        }
    });
    current_ = QPointF(x, y);
}

void DrawingArea::print(const QString& text) {
    const QPointF p = toPixel(current_.x(), current_.y());
    paintOn([&](QPainter& painter) {
        painter.setFont(font());
        painter.setPen(colourFromBgr(foreBgr_));
        painter.drawText(QRectF(p, QSizeF(1.0e5, 1.0e5)), Qt::AlignLeft | Qt::AlignTop, text);
    });
    // Text always runs rightwards in pixels while textWidth is positive, so on a scale whose x
    // grows leftwards the current point must decrease.
    const double direction = right_ >= left_ ? 1.0 : -1.0;
    current_.rx() += direction * textWidth(text);
}

double DrawingArea::textWidth(const QString& text) const {
    return QFontMetricsF(font()).horizontalAdvance(text) / pixelsPerUnitX();
}

double DrawingArea::textHeight(const QString& text) const {
    // The height is the font's line height, whatever the text.
    Q_UNUSED(text);
    return QFontMetricsF(font()).height() / pixelsPerUnitY();
}

void DrawingArea::setPointer(PointerShape shape) {
    if (shape == pointer_) return;
    pointer_ = shape;
    setCursor(cursorFor(shape));
}

QPointF DrawingArea::toPixel(double x, double y) const {
    // The corners map to pixel 0 and to the widget's width or height; with left 0, right 10 and
    // 200 pixels, x = 2.5 gives 50.
    return QPointF((x - left_) / (right_ - left_) * width(), (y - top_) / (bottom_ - top_) * height());
}

QPointF DrawingArea::toUser(const QPointF& pixel) const {
    // The size is held at one pixel or more, so a zero-sized widget does not divide by zero here.
    return QPointF(left_ + pixel.x() / std::max(1, width()) * (right_ - left_),
                   top_ + pixel.y() / std::max(1, height()) * (bottom_ - top_));
}

int DrawingArea::colourAt(double x, double y) const {
    const QPointF p = toPixel(x, y);
    // Points outside the plane read the nearest edge pixel.
    const int px = std::clamp(int(std::floor(p.x())), 0, persistentImage_.width() - 1);
    const int py = std::clamp(int(std::floor(p.y())), 0, persistentImage_.height() - 1);
    return bgrFromColour(persistentImage_.pixelColor(px, py));
}

void DrawingArea::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // A shown provisional copy already holds every persistent mark drawn since it was taken, so it
    // alone is painted.
    const QImage& shown = provisionalShown_ ? screenImage_ : persistentImage_;
    painter.drawImage(event->rect(), shown, event->rect());
}

void DrawingArea::resizeEvent(QResizeEvent* event) {
    fitImage();
    QWidget::resizeEvent(event);
}

// The persistent image follows the widget's size, keeping what fits of its content (windows
// redraw after a resize anyway). A hidden widget gets its resize event only when shown, so
// drawing checks the size too.
void DrawingArea::fitImage() {
    // The image is compared against the size grown to one pixel, as blankImage builds it, so a
    // zero-sized widget does not rebuild the image on each call.
    if (persistentImage_.size() == size().expandedTo(QSize(1, 1))) return;
    QImage grown = blankImage(size(), backBgr_);
    QPainter painter(&grown);
    // The old content keeps its place at the top-left; anything past the new size is cut off, and
    // new space is background.
    painter.drawImage(QPoint(0, 0), persistentImage_);
    painter.end();
    persistentImage_ = grown;
    // The provisional copy still has the old size, so it is dropped and the persistent image is
    // shown.
    provisionalShown_ = false;
}

void DrawingArea::mousePressEvent(QMouseEvent* event) {
    const QPointF p = toUser(event->position());
    pressedButton_ = event->button();
    emit mouseDown(event->button(), event->modifiers() & Qt::ShiftModifier, p.x(), p.y());
}

void DrawingArea::mouseMoveEvent(QMouseEvent* event) {
    const QPointF p = toUser(event->position());
    emit mouseMoved(event->buttons(), event->modifiers() & Qt::ShiftModifier, p.x(), p.y());
}

void DrawingArea::mouseReleaseEvent(QMouseEvent* event) {
    const QPointF p = toUser(event->position());
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    // A click needs the pressed button to be released inside the widget; mouseUp is emitted either
    // way, and always before clicked.
    const bool click = event->button() == pressedButton_ && rect().contains(event->position().toPoint());
    pressedButton_ = Qt::NoButton;
    emit mouseUp(event->button(), shift, p.x(), p.y());
    if (click) emit clicked(event->button(), shift, p.x(), p.y());
}

void DrawingArea::keyPressEvent(QKeyEvent* event) {
    emit keyDown(event->key(), event->modifiers());
    // The base handler lets the key travel on to the parent widget as well.
    QWidget::keyPressEvent(event);
}

QPen DrawingArea::penFor(int bgr) const {
    // Width 0 is Qt's cosmetic pen, one pixel wide whatever the painter's transform.
    QPen pen(colourFromBgr(bgr), lineWidth_ <= 1 ? 0 : lineWidth_);
    pen.setStyle(dotted_ ? Qt::DotLine : Qt::SolidLine);
    return pen;
}

double DrawingArea::pixelsPerUnitX() const {
    // The absolute value keeps sizes positive when a scale runs right to left or bottom to top.
    return std::abs(width() / (right_ - left_));
}

double DrawingArea::pixelsPerUnitY() const {
    return std::abs(height() / (bottom_ - top_));
}

// Persistent marks go into the kept image (and onto the shown provisional copy, so they appear
// at once); provisional marks go onto a copy shown until the next refresh.
void DrawingArea::paintOn(const std::function<void(QPainter&)>& draw) {
    fitImage();
    // In persistent mode the mark also goes onto a provisional copy that is showing, so both
    // images stay in step.
    if (persistent_) {
        QPainter painter(&persistentImage_);
        draw(painter);
    }
    // The first provisional mark after a refresh copies the persistent image; later marks add to
    // that copy.
    if (!persistent_ && !provisionalShown_) {
        screenImage_ = persistentImage_.copy();
        provisionalShown_ = true;
    }
    if (provisionalShown_) {
        QPainter painter(&screenImage_);
        draw(painter);
    }
    update();
}

}  // namespace kalven
