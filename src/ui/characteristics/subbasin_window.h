// The sub-basin characteristics window S_BAS_C: slopes, cover, bed type and colour of one sub-basin.
#pragma once

#include "core/state/project_state.h"
#include "core/text/text_table.h"
#include "ui/platform/child_window.h"

#include <QString>

#include <array>
#include <cstdint>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kalven {

// Edits go to the working copy SB_LOCAL and reach the sub-basin's record only with Apply; until
// then the derived labels are red and the result windows blank their graphs. Showing another
// sub-basin or closing the window discards them.
class SubbasinWindow : public ChildWindow {
    Q_OBJECT

public:
    explicit SubbasinWindow(AppContext& context);

    // Notification box: a sub-basin number 1..4 shows that sub-basin (its outlet, sizes and
    // velocities) and paints its cells in the geometry window.
    void REF(const QString& code);

    // The sub-basin shown, 0 before the first number arrives.
    int16_t shown() const { return NUM_SBC; }
    const BasinRecord& workingCopy() const { return SB_LOCAL; }

    // Controls, reachable by the tests as a student reaches them on screen.
    QLineEdit* surfaceSlopeBox() const { return T_JB; }
    QLineEdit* riverSlopeBox() const { return T_JR; }
    QComboBox* coverList() const { return LBC; }
    QComboBox* bedList() const { return LRC; }
    QPushButton* colourButton() const { return B_COLOR; }
    QLabel* colourSample() const { return I_COLOR; }
    QLabel* valueLabel(int i) const { return ETR[std::size_t(i)]; }
    QLabel* letter() const { return NUB; }
    QPushButton* applyButton() const { return APPL; }

protected:
    void framed(QMdiSubWindow& frame) override;
    void unloadHandler() override;

private:
    void createControls();
    void layoutControls();
    void setCaptions();
    void fillLists();
    void connectEditing();
    void showRecord();
    void showOutlet();
    void surfaceSlopeChanged();
    void riverSlopeChanged();
    void chooseColour();
    void showColour();
    void SB_MODIF();
    void discardPendingEdits();
    void APPL_Click();
    void applyToRecord();
    // AFF_CARAC for the sub-basin shown: its area and network length.
    void showSizes();
    void showVelocities();
    void setLabelColour(const char* colour);
    QString text(TextRef ref) const;

    QLineEdit* T_JB = nullptr;
    QComboBox* LBC = nullptr;
    QLineEdit* T_JR = nullptr;
    QComboBox* LRC = nullptr;
    QPushButton* B_COLOR = nullptr;
    QLabel* I_COLOR = nullptr;
    std::array<QLabel*, 5> ETR{};
    QLabel* NUB = nullptr;
    std::array<QLabel*, 8> ETT{};  // used from 1; ETT(7) names the bed-type list, as in BASSIN_C
    QPushButton* APPL = nullptr;

    int16_t NUM_SBC = 0;
    BasinRecord SB_LOCAL;
    // True while a number in REF is being handled: Apply then only refreshes the labels.
    bool refreshing_ = false;
};

}  // namespace kalven
