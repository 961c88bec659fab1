/*
 * The splash window: frameless, fixed at 7680 by 4740 twips, centred, painting the French picture
 * itself and covering it with the English PictureBox only when english is true. A left press then
 * release, any key, or a click on the English picture all reach dismiss, which records how and
 * closes. closeEvent clears ATTENTE_INTRO and emits unloaded once, guarded by gone_;
 * WA_DeleteOnClose then frees the widget.
 */
#include "ui/shell/splash_window.h"

#include "ui/platform/picture_box.h"
#include "ui/platform/twips.h"
#include "ui/shell/centred_window.h"
#include "ui/shell/pictures.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace kalven {

namespace {
constexpr int kWidth = 7680;   // twips
constexpr int kHeight = 4740;  // twips
}  // namespace

SplashWindow::SplashWindow(ProjectState& state, const Services& services, bool english)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint),
      IMAG_E(new PictureBox(pictures::kSplashEn, this)),
      state_(state) {
    // The name by which screenshot mode finds this window.
    setObjectName("PRIMA2");
    setAttribute(Qt::WA_DeleteOnClose);
    setFocusPolicy(Qt::StrongFocus);
    setFixedSize(twips_size(kWidth, kHeight));
    // Raised here; the start-up waits until closeEvent lowers it.
    state_.ATTENTE_INTRO = VRAI;
    CENTRE_FEN(*this, services);
    IMAG_E->setGeometry(rect());
    IMAG_E->setVisible(english);
    connect(IMAG_E, &PictureBox::clicked, this, [this] { dismiss(Dismissal::PictureClick); });
}

void SplashWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paint_picture(painter, pictures::kSplashFr, rect());
}

void SplashWindow::mousePressEvent(QMouseEvent* event) {
    // Remembered so that a release whose press happened elsewhere does not dismiss.
    pressed_ = event->button() == Qt::LeftButton;
}

void SplashWindow::mouseReleaseEvent(QMouseEvent* event) {
    if (pressed_ && event->button() == Qt::LeftButton) dismiss(Dismissal::WindowClick);
    pressed_ = false;
}

void SplashWindow::keyPressEvent(QKeyEvent*) { dismiss(Dismissal::KeyPress); }

void SplashWindow::dismiss(Dismissal how) {
    if (gone_) return;
    how_ = how;
    close();
}

void SplashWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    // A second close neither clears the flag again nor emits again; a close from outside keeps
    // how_ as Other.
    if (gone_) return;
    gone_ = true;
    state_.ATTENTE_INTRO = FAUX;
    emit unloaded(how_);
}

}  // namespace kalven
