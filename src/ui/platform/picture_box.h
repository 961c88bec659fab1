// A picture control: an SVG or bitmap resource stretched to fill the control, clickable.
#pragma once

#include <QWidget>

class QSvgRenderer;

namespace kalven {

class PictureBox : public QWidget {
    Q_OBJECT
public:
    // resource: a Qt resource or file path; ".svg" is drawn as vectors, anything else as an image.
    explicit PictureBox(const QString& resource, QWidget* parent = nullptr);

    void setPicture(const QString& resource);
    bool hasPicture() const;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QSvgRenderer* svg_ = nullptr;
    QPixmap pixmap_;
    bool pressed_ = false;
};

// Paints a picture resource stretched over rect (the windows' own pictures).
void paint_picture(QPainter& painter, const QString& resource, const QRectF& rect);

}  // namespace kalven
