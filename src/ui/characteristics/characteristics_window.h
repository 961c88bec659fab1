// The catchment characteristics window BASSIN_C: scale, slopes, cover and bed types, velocities and sizes.
#pragma once

#include "core/text/text_table.h"
#include "ui/platform/child_window.h"

#include <QString>

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace kalven {

// Edits take effect in the shared state at once but count only after Apply: until then the
// derived labels are red and the result windows blank their graphs.
class CharacteristicsWindow : public ChildWindow {
    Q_OBJECT

public:
    explicit CharacteristicsWindow(AppContext& context);

    // Notification box: a non-empty code reloads every box from the state and applies.
    static constexpr const char* kReload = "X";
    void REF(const QString& code);

    // The area, perimeter and network-length labels (AFF_CARAC for the whole catchment).
    void showSizes();

    // Controls, reachable by the tests as a student reaches them on screen.
    QLineEdit* unitBox() const { return TK_UNIT; }
    QLineEdit* catchmentSlopeBox() const { return T_JB; }
    QLineEdit* riverSlopeBox() const { return T_JR; }
    QComboBox* coverList() const { return LBC; }
    QComboBox* bedList() const { return LRC; }
    QPlainTextEdit* commentBox() const { return T_COM; }
    QLabel* valueLabel(int i) const { return ETR[i]; }
    QPushButton* applyButton() const { return APPL; }
    QPushButton* indicesButton() const { return INDIC; }

protected:
    void unloadHandler() override;
    void framed(QMdiSubWindow& frame) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createControls();
    void setCaptions();
    void fillLists();
    void loadFromState();
    void connectEditing();
    void connectTutorialHints();
    void unitChanged();
    void catchmentSlopeChanged();
    void riverSlopeChanged();
    // Focus check on leaving a box: a value out of range beeps, keeps the focus and puts a default.
    bool checkOnLeave(QLineEdit* box);
    bool movesToAnotherControl(const QLineEdit* box) const;
    void CAR_MODIF();
    void APPL_CAR();
    void APPL_Click();
    void releasePendingEdits();
    void RECALC_HU();
    void INDICES();
    void showVelocities();
    void setLabelColour(const char* colour);
    QString text(TextRef ref) const;

    QLineEdit* TK_UNIT = nullptr;
    QLineEdit* T_JB = nullptr;
    QComboBox* LBC = nullptr;
    QLineEdit* T_JR = nullptr;
    QComboBox* LRC = nullptr;
    QPlainTextEdit* T_COM = nullptr;
    std::array<QLabel*, 5> ETR{};
    std::array<QLabel*, 9> ETT{};
    QPushButton* INDIC = nullptr;
    QPushButton* APPL = nullptr;
};

}  // namespace kalven
