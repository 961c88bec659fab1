// PRIMA2, the splash window: a frameless picture on the screen's centre until a click or a key.
#pragma once

#include "core/state/project_state.h"

#include <QWidget>

namespace kalven {

class PictureBox;
class Services;

class SplashWindow : public QWidget {
    Q_OBJECT
public:
    // How the splash went: a click on the window's own (French) picture also locks the
    // window menu; a click on the English picture, a key or any other close does not.
    enum class Dismissal { WindowClick, PictureClick, KeyPress, Other };

    // Load: ATTENTE_INTRO := true, centred, English picture when english.
    SplashWindow(ProjectState& state, const Services& services, bool english);

    // The English picture, covering the whole window; hidden for the French table.
    PictureBox* IMAG_E;

signals:
    // Emitted once, after ATTENTE_INTRO went false.
    void unloaded(SplashWindow::Dismissal how);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void dismiss(Dismissal how);

    ProjectState& state_;
    bool pressed_ = false;
    bool gone_ = false;
    Dismissal how_ = Dismissal::Other;
};

}  // namespace kalven
