/*
 * Builds and runs the raw-rain editor window. The constructor marks the window open in the shared
 * project state, creates the controls, sets their captions and loads the stored setup, in that
 * order. Resizing lays every control out again in twips and then redraws the bars through REF;
 * while a tutorial holds the window, the frame is forced to a fixed place and size. Three buttons
 * open and close overlay frames for the scale and step, the loss method and the comment. While one
 * of these frames is shown, the plane and the other two buttons are disabled.
 */
#include "ui/runoff/rain_editor.h"

#include "core/runoff/losses.h"
#include "ui/platform/app_context.h"
#include "ui/platform/drawing_area.h"
#include "ui/platform/services.h"
#include "ui/platform/twips.h"
#include "ui/runoff/rain_bars.h"
#include "ui/shell/help.h"
#include "ui/tutorials/tutorial_hooks.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>

#include <algorithm>
#include <utility>

namespace kalven {

namespace {

constexpr int kHelpPage = 4;
constexpr int kButtonWidth = 300;
// Size in twips of the three one-letter buttons, used in both the top and the bottom strips.
constexpr int kButtonHeight = 285;

// Size of the window and of its inner area while a tutorial shows it, twips.
constexpr int kTutorialWidth = 9100;
constexpr int kTutorialHeight = 5000;
constexpr int kTutorialInnerWidth = 9000;
constexpr int kTutorialInnerHeight = 4600;

// Lays labels out on one line from x, each as wide as its text or as its place (twips) when
// that is wider, so that changing values do not move or clip; returns the next x.
int place_in_line(std::initializer_list<std::pair<QLabel*, int>> labels, int x, int top) {
    for (const auto& [label, place] : labels) {
        // Each label gets the wider of its text and its reserved place. For example, with x at
        // 420, a label whose hint is 500 twips and whose place is 900 gets 900, and the next label
        // starts at 420 + 900 + 60 = 1380.
        const int w = std::max(px_to_twips(label->sizeHint().width()), place);
        label->setGeometry(twips_rect(x, top, w, kButtonHeight));
        x += w + 60;
    }
    return x;
}

}  // namespace

// loadTime_ is read before any control exists, so the mouse guard counts from the load.
// createControls must come first because setCaptions and loadSetup dereference the controls it
// creates.
RainEditor::RainEditor(AppContext& context) : ChildWindow(context, "PLUIE_B") {
    ctx.state.OUV_PLUIE_B = VRAI;
    loadTime_ = ctx.services.now();
    createControls();
    setCaptions();
    loadSetup();
    install_help_key(*this, ctx, kHelpPage);
}

// Selecting the step and the scale runs their handlers as a student's choice would, so
// that loading also computes the volumes and tells the resulting hydrograph.
void RainEditor::loadSetup() {
    ProjectState& s = ctx.state;
    // The items must be in the list before setCurrentRow. That call emits currentRowChanged, which
    // runs L_PAS_Click and so AFF_VOLUMES(true).
    for (const std::string& label : s.PAS_PLUIE_TX) L_PAS->addItem(QString::fromStdString(label));
    L_PAS->setCurrentRow(s.PAS_PLUIE);
    // Checking a radio button runs ECH_Click. Because the index equals the stored scale,
    // rainChanged is not set. A stored scale outside 0..3 checks no button.
    if (s.ECH_PLUIE >= 0 && s.ECH_PLUIE < 4) ECH[s.ECH_PLUIE]->setChecked(true);
    COME->setPlainText(QString::fromStdString(s.COMMENT_PLU));
    // Called directly so the range labels are set even when no radio button was checked above; in
    // that case they are left empty.
    showScaleRange();
    // Marks the stored method with " X", the same mark OK_Click puts on the confirmed method.
    if (s.METH_PERTE >= 0 && s.METH_PERTE < int(BMET.size())) BMET[s.METH_PERTE]->setText(" X");
    ctx.tutorial.rainEditorLoaded(*this);
    // The plane's coordinates follow the mouse handlers: a bar spans step to step + 1 in x and 0
    // to its per-cent height in y.
    PB->setScale(1.0, 0.0, 21.0, 100.0);
}

void RainEditor::framed(QMdiSubWindow& frame) { frame.resize(twips_size(9100, 5400)); }

void RainEditor::unloadHandler() { ctx.state.OUV_PLUIE_B = FAUX; }

void RainEditor::resizeEvent(QResizeEvent* event) {
    ChildWindow::resizeEvent(event);
    QMdiSubWindow* f = frame();
    // A minimized frame is left alone, so no layout is computed from its collapsed size.
    if (f != nullptr && f->isMinimized()) return;
    int inner_w = px_to_twips(width());
    int inner_h = px_to_twips(height());
    if (ctx.tutorial.holdsRainEditorInPlace() && f != nullptr) {
        const QRect forced = twips_rect(5830, 0, kTutorialWidth, kTutorialHeight);
        // The geometry is set only when it differs, so the resize that setting it causes does not
        // set it again.
        if (f->geometry() != forced) f->setGeometry(forced);
        inner_w = kTutorialInnerWidth;
        inner_h = kTutorialInnerHeight;
    }
    const int outer_w = px_to_twips(f != nullptr ? f->width() : width());
    // Below these sizes the layout would give negative sizes. For example, inner_h = 600 makes the
    // plane's height 600 - 690 = -90.
    if (inner_h <= 1000 || outer_w <= 1000) return;
    layoutControls(inner_w, inner_h);
    REF(kRedraw);
}

void RainEditor::layoutControls(int inner_w, int inner_h) {
    // The plane fills the band between the top strip, which ends at 345, and the bottom strip,
    // which starts at inner_h - 345. With inner_h = 4600 its height is 3910.
    PB->setGeometry(twips_rect(30, 345, inner_w - 60, inner_h - 690));
    C_COME->setGeometry(twips_rect(30, 30, inner_w - 60, inner_h - 345));
    COME->setGeometry(twips_rect(60, 240, inner_w - 60 - 120, inner_h - 345 - 270));
    B_PRM->setGeometry(twips_rect(30, 30, kButtonWidth, kButtonHeight));
    PRM->move(twips_point(360, 30));
    const int bottom = inner_h - 315;
    B_FUN->setGeometry(twips_rect(30, bottom, kButtonWidth, kButtonHeight));
    B_COME->setGeometry(twips_rect(360, bottom, kButtonWidth, kButtonHeight));
    // FRM is 1905 twips high, so placing it at inner_h - 1935 puts its bottom edge 30 twips above
    // the inner bottom.
    FRM->move(twips_point(720, inner_h - 1935));
    // The top read-outs start at 420, to the right of B_PRM, which ends at 330. The second group
    // starts 240 twips after the first.
    int x = place_in_line({{ETT[2], 0}, {ETT[3], 900}}, 420, 30);
    place_in_line({{ETT[4], 0}, {ETT[5], 360}, {ETT[6], 1500}}, x + 240, 30);
    // The bottom read-outs start at 780, to the right of B_COME, which ends at 660.
    x = place_in_line({{ETT[7], 0}, {ETT[8], 1600}}, 780, bottom + 30);
    place_in_line({{ETT[18], 0}, {ETT[21], 600}}, x + 240, bottom + 30);
}

void RainEditor::REF(const QString& code) {
    // Only an empty code is ignored. Every other code redraws the whole rain from the project
    // state.
    if (code.isEmpty()) return;
    DESSIN_PLUIE(ctx.state, *PB);
}

// Enables or disables the plane and the two frame buttons other than keep.
void RainEditor::setEditingEnabled(QPushButton* keep, bool enabled) {
    PB->setEnabled(enabled);
    for (QPushButton* b : {B_PRM, B_FUN, B_COME}) {
        if (b != keep) b->setEnabled(enabled);
    }
}

void RainEditor::B_PRM_Click() {
    if (PRM->isHidden()) {
        PRM->show();
        PRM->raise();
        setEditingEnabled(B_PRM, false);
    } else {
        PRM->hide();
        setEditingEnabled(B_PRM, true);
        // The tutorial is told only when the frame closes, not when it opens.
        ctx.tutorial.parameterFrameClosed();
    }
}

void RainEditor::B_FUN_Click() {
    if (!FRM->isHidden()) {
        FRM->hide();
        setEditingEnabled(B_FUN, true);
        ctx.tutorial.methodFrameClosed();
    } else {
        FRM->show();
        FRM->raise();
        setEditingEnabled(B_FUN, false);
        // The SCS table button is usable only while the stored method is SCS.
        BI_SCS->setEnabled(LossMethod(ctx.state.METH_PERTE) == LossMethod::Scs);
    }
}

void RainEditor::B_COME_Click() {
    if (C_COME->isHidden()) {
        C_COME->show();
        C_COME->raise();
        // B_COME is raised after the frame so that it stays above it and can close it.
        B_COME->raise();
        setEditingEnabled(B_COME, false);
        // Focus goes to the comment box so that typing starts there at once.
        COME->setFocus();
    } else {
        C_COME->hide();
        setEditingEnabled(B_COME, true);
    }
}

}  // namespace kalven
