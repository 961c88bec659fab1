/*
 * Shows one picture stretched to the widget: an SVG through a renderer the widget owns, or any
 * other file as a pixmap. The widget emits clicked on a left-button click. paint_picture draws a
 * resource the same way onto any painter, loading it on each call.
 */
#include "ui/platform/picture_box.h"

#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>

namespace kalven {

PictureBox::PictureBox(const QString& resource, QWidget* parent) : QWidget(parent) {
    setPicture(resource);
}

void PictureBox::setPicture(const QString& resource) {
    // The previous renderer and pixmap are both dropped, so after each call only one of them is
    // set.
    delete svg_;
    svg_ = nullptr;
    pixmap_ = QPixmap();
    if (resource.endsWith(".svg", Qt::CaseInsensitive)) {
        svg_ = new QSvgRenderer(resource, this);
    } else {
        pixmap_.load(resource);
    }
    update();
}

bool PictureBox::hasPicture() const {
    return (svg_ != nullptr && svg_->isValid()) || !pixmap_.isNull();
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // An SVG that failed to parse falls through to the empty pixmap, so nothing is drawn.
    if (svg_ != nullptr && svg_->isValid()) {
        svg_->render(&painter, rect());
    } else if (!pixmap_.isNull()) {
        painter.drawPixmap(rect(), pixmap_);
    }
}

// A click is a press and a release of the left button over the picture.
void PictureBox::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    // A release outside the widget, or after another button was pressed, is no click.
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click) emit clicked();
}

void paint_picture(QPainter& painter, const QString& resource, const QRectF& rect) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (resource.endsWith(".svg", Qt::CaseInsensitive)) {
        QSvgRenderer svg(resource);
        svg.render(&painter, rect);
    } else {
        painter.drawPixmap(rect.toRect(), QPixmap(resource));
    }
}

}  // namespace kalven
