// The raw-rain editor PLUIE_B: the 20-step hyetograph drawn with the mouse, its scale and step, loss method, comment and volumes.
#pragma once

#include "ui/platform/child_window.h"

#include <QDateTime>
#include <QString>

#include <array>

class QButtonGroup;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace kalven {

class DrawingArea;

// Its handlers are spread over files by what they edit: rain_editor.cpp (load, layout, REF,
// frames shown and hidden), rain_editor_controls.cpp (building the controls),
// rain_editor_mouse.cpp (drawing bars), rain_editor_scale.cpp (scale, step and volumes) and
// rain_editor_losses.cpp (the loss-method frame).
class RainEditor : public ChildWindow {
    Q_OBJECT

public:
    explicit RainEditor(AppContext& context);

    // Notification box: any non-empty code redraws the bars.
    static constexpr const char* kRedraw = "X";
    void REF(const QString& code);

    // Controls, reachable by the tests as a student reaches them on screen.
    DrawingArea& plane() const { return *PB; }
    QPushButton* parametersButton() const { return B_PRM; }
    QPushButton* lossButton() const { return B_FUN; }
    QPushButton* commentButton() const { return B_COME; }
    QRadioButton* scaleOption(int i) const { return ECH[i]; }
    QListWidget* stepList() const { return L_PAS; }
    QPushButton* methodButton(int i) const { return BMET[i]; }
    QLineEdit* parameterBox(int i) const { return T_VAL[i]; }
    QPushButton* okButton() const { return OK; }
    QPushButton* cancelButton() const { return ANNUL; }
    QPushButton* scsTableButton() const { return BI_SCS; }
    QPlainTextEdit* commentBox() const { return COME; }
    QLabel* label(int i) const { return ETT[i]; }
    QFrame* parameterFrame(int i) const { return CMET[i]; }

protected:
    void framed(QMdiSubWindow& frame) override;
    void unloadHandler() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // rain_editor_controls.cpp
    void createControls();
    void createStrips();
    void createScaleFrame();
    void createLossFrame();
    void createMethodChoice();
    void createParameterFrames();
    void createCommentFrame();
    QLabel* newLabel(int index, QWidget* parent);
    QLineEdit* newBox(int index, QWidget* parent);
    void setCaptions();

    // rain_editor.cpp
    void loadSetup();
    void layoutControls(int inner_w, int inner_h);
    void B_PRM_Click();
    void B_FUN_Click();
    void B_COME_Click();
    void setEditingEnabled(QPushButton* keep, bool enabled);

    // rain_editor_mouse.cpp
    bool mouseGuardActive() const;
    void PB_MouseDown(double x, double y);
    void PB_MouseMove(Qt::MouseButtons buttons, double x, double y);
    void PB_MouseUp(double x, double y);
    void drawProvisionalBar(double x, double y);

    // rain_editor_scale.cpp
    void ECH_Click(int index);
    void L_PAS_Click(int index);
    void showScaleRange();
    void AFF_VOLUMES(bool resample);

    // rain_editor_losses.cpp
    void BMET_Click(int id);
    void T_VAL_Change(int index);
    void showRetention();
    void OK_Click();
    void ANNUL_Click();
    void BI_SCS_Click();
    int visibleMethodFrame() const;

    DrawingArea* PB = nullptr;
    QPushButton* B_PRM = nullptr;
    QPushButton* B_FUN = nullptr;
    QPushButton* B_COME = nullptr;
    QFrame* PRM = nullptr;
    std::array<QRadioButton*, 4> ECH{};
    QButtonGroup* echGroup = nullptr;
    QListWidget* L_PAS = nullptr;
    QFrame* FRM = nullptr;
    QFrame* CADRE = nullptr;
    std::array<QPushButton*, 4> BMET{};
    QPushButton* BI_SCS = nullptr;
    std::array<QFrame*, 4> CMET{};
    std::array<QLabel*, 4> TIT{};
    std::array<QLineEdit*, 7> T_VAL{};
    QPushButton* OK = nullptr;
    QPushButton* ANNUL = nullptr;
    QGroupBox* C_COME = nullptr;
    QPlainTextEdit* COME = nullptr;
    std::array<QLabel*, 30> ETT{};

    // Mouse events are ignored for a moment after loading, so that the click that opened
    // the window does not draw a bar.
    QDateTime loadTime_;
};

}  // namespace kalven
