// The loss-method frame: choosing a method, typing its parameters, confirming or cancelling.
#include "ui/runoff/rain_editor.h"

#include "core/runoff/loss_parameters.h"
#include "core/runoff/losses.h"
#include "core/runoff/rain_units.h"
#include "core/runoff/scs_runoff.h"
#include "core/text/decimal.h"
#include "core/text/number_format.h"
#include "ui/platform/app_context.h"
#include "ui/platform/child_windows.h"
#include "ui/runoff/loss_box_checks.h"
#include "ui/runoff/scs_table_window.h"
#include "ui/tutorials/tutorial_hooks.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kalven {

namespace {

// The box text is read through decimal_value instead of Qt's own number parsing.
double box_value(const QLineEdit* box) { return decimal_value(box->text().toStdString()); }

}  // namespace

// Each method keeps its own slots, so the boxes show what was last confirmed for it.
void RainEditor::BMET_Click(int id) {
    const ProjectState& s = ctx.state;
    // The chosen method's frame takes the place of the choice. B_FUN stays disabled until OK or
    // Cancel enables it again, so the loss frame cannot close halfway through an edit.
    CADRE->hide();
    CMET[id]->show();
    OK->show();
    ANNUL->show();
    B_FUN->setEnabled(false);
    for (int slot : loss_slots(static_cast<LossMethod>(id))) {
        const float shown = shown_loss_parameter(s, slot, loss_parameter(s, slot));
        // Each setText here runs T_VAL_Change for that slot, so the SCS retention read-out follows
        // the loaded values.
        T_VAL[slot]->setText(QString::fromStdString(plain_number(shown)).trimmed());
    }
    ctx.tutorial.lossMethodChosen(id);
}

void RainEditor::T_VAL_Change(int index) {
    if (const auto corrected = corrected_box_text(index, T_VAL[index]->text(),
                                                  scale_limit_mm_h(ctx.state))) {
        // Setting the text runs this handler again with the corrected value.
        T_VAL[index]->setText(*corrected);
        return;
    }
    // Only the two SCS boxes feed the retention read-out.
    if (index == kScsInitialLoss || index == kScsCurveNumber) showRetention();
}

// S of the curve number and the initial loss as a share of it.
void RainEditor::showRetention() {
    const float cn = static_cast<float>(box_value(T_VAL[kScsCurveNumber]));
    const float retention_mm = scs_retention_mm(cn);
    if (cn > 0.0f) {
        ETT[29]->setText(QString::fromStdString("= " + format_number(retention_mm, " 0.00")));
    } else {
        // A curve number of zero or less shows dots instead of a retention.
        ETT[29]->setText("= .....");
    }
    const double ratio = box_value(T_VAL[kScsInitialLoss]) / retention_mm;
    ETT[28]->setText(QString::fromStdString(format_number(ratio, "0.00") + "*S"));
}

int RainEditor::visibleMethodFrame() const {
    for (int m = 0; m < 4; ++m) {
        if (!CMET[m]->isHidden()) return m;
    }
    // Gives the first visible frame, or 0 when none is shown.
    return 0;
}

void RainEditor::OK_Click() {
    ProjectState& s = ctx.state;
    const int method = visibleMethodFrame();
    for (QPushButton* b : BMET) b->setText("");
    BMET[method]->setText(" X");
    for (QFrame* f : CMET) f->hide();
    BI_SCS->setEnabled(false);
    // The method and its parameters are stored before PLUIE_NETTE below, so the net rain, the
    // redraw and the volumes all use the confirmed values.
    s.METH_PERTE = static_cast<int16_t>(method);
    for (int slot : loss_slots(static_cast<LossMethod>(method))) {
        s.PARAM_PERTE[slot] = stored_loss_parameter(s, slot, box_value(T_VAL[slot]));
    }
    s.rainChanged = true;
    if (LossMethod(method) == LossMethod::Scs) {
        BI_SCS->setEnabled(true);
    } else {
        // An open SCS table is closed when another method is confirmed.
        ctx.windows.unload<ScsTableWindow>();
    }
    PLUIE_NETTE(s);
    REF(kRedraw);
    CADRE->show();
    OK->hide();
    ANNUL->hide();
    B_FUN->setEnabled(true);
    AFF_VOLUMES(false);
}

void RainEditor::ANNUL_Click() {
    // Nothing is stored. Text typed in the boxes is replaced the next time BMET_Click loads them.
    for (QFrame* f : CMET) f->hide();
    CADRE->show();
    OK->hide();
    ANNUL->hide();
    B_FUN->setEnabled(true);
}

void RainEditor::BI_SCS_Click() { ctx.windows.show<ScsTableWindow>(); }

}  // namespace kalven
