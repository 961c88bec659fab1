// Prima3, the about window: pictures, logos and four texts inside the main window until a click or a key.
#pragma once

#include "ui/platform/child_window.h"

#include <array>

class QLabel;

namespace kalven {

class PictureBox;

class AboutWindow : public ChildWindow {
    Q_OBJECT
public:
    explicit AboutWindow(AppContext& context);

    PictureBox* IMAG_F;
    PictureBox* IMAG_E;
    std::array<PictureBox*, 2> LOGO{};
    std::array<QLabel*, 4> TXT{};

protected:
    void framed(QMdiSubWindow& frame) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void createTexts();
    // Click or key: the window goes and the menus are free again.
    void Click();
};

}  // namespace kalven
