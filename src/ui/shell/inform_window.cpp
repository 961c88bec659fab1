/*
 * INFORM shows one help page as read-only text, with a "+" button in the top-left corner that
 * toggles a panel of eight page buttons. Each of these buttons calls AIDE_FENETRE, which loads its
 * page into this same window, and then hides the panel. While the window exists, the state's
 * OUV_INFORM is VRAI; unloading sets it back to FAUX. Positions and sizes are given in twips and
 * converted to pixels.
 */
#include "ui/shell/inform_window.h"

#include "ui/platform/app_context.h"
#include "ui/platform/table_text.h"
#include "ui/platform/twips.h"
#include "ui/shell/help.h"

#include <QFrame>
#include <QGridLayout>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>

namespace kalven {

namespace {

// Twips: the "+" button in the top-left corner, the text box below it.
constexpr int kButtonSide = 255;
// Equal to the button side, so the text box starts just under the "+" button.
constexpr int kTextTop = 255;
constexpr int kTextMarginHeight = 260;
// Taken from the box's width, half of it on each side: the box sits at x = 15, and a 9000-twip
// window gives it a width of 8970.
constexpr int kTextMarginWidth = 30;
constexpr int kStartWidth = 9000;
constexpr int kStartHeight = 6600;

// The captions of the eight help-page buttons: four fields of this record, then of the next.
constexpr TextRef kHelpPageButtons{198, 1};
constexpr TextRef kHelpPagesTip{800, 2};

}  // namespace

InformWindow::InformWindow(AppContext& context)
    : ChildWindow(context, "INFORM"),
      TH(new QPlainTextEdit(this)),
      B_OPS(new QPushButton("+", this)),
      OPS(new QFrame(this)) {
    setObjectName("INFORM");
    // Set here and cleared in unloadHandler, so the state reflects whether the window is open.
    ctx.state.OUV_INFORM = VRAI;
    setWindowTitle("Information - Aide");
    TH->setReadOnly(true);
    TH->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    TH->move(twips_point(kTextMarginWidth / 2, kTextTop));
    B_OPS->setGeometry(twips_rect(0, 0, kButtonSide, kButtonSide));
    connect(B_OPS, &QPushButton::clicked, this, &InformWindow::B_OPS_Click);
    B_OPS->setToolTip(table_text(ctx.texts, kHelpPagesTip));
    createButtons();
    // The panel stays hidden until "+" is pressed.
    OPS->hide();
    resize(twips_size(kStartWidth, kStartHeight));
}

void InformWindow::createButtons() {
    OPS->setFrameShape(QFrame::StyledPanel);
    OPS->setAutoFillBackground(true);
    auto* grid = new QGridLayout(OPS);
    grid->setContentsMargins(4, 4, 4, 4);
    grid->setSpacing(2);
    for (int k = 0; k < 8; ++k) {
        // k / 4 picks the record and k % 4 the field. For example, k = 5 takes the second field of
        // the next record. Buttons 0 to 3 fill the first grid column, and 4 to 7 the second.
        const TextRef caption = kHelpPageButtons.plusRecord(k / 4).plusField(k % 4);
        BHP[k] = new QPushButton(table_text(ctx.texts, caption), OPS);
        grid->addWidget(BHP[k], k % 4, k / 4);
        connect(BHP[k], &QPushButton::clicked, this, [this, k] { BHP_Click(k); });
    }
    OPS->move(twips_point(0, kButtonSide));
    OPS->adjustSize();
}

void InformWindow::showPage(const QString& title, const QString& body) {
    setWindowTitle(title);
    QString text = body;
    // Page lines are separated by "\r\n" and become plain newlines, one text line each.
    text.replace("\r\n", "\n");
    TH->setPlainText(text);
}

void InformWindow::B_OPS_Click() {
    OPS->setVisible(!OPS->isVisible());
    // The panel opens at the same height as the text box and overlaps it, so it is raised to stay
    // on top.
    OPS->raise();
}

void InformWindow::BHP_Click(int k) {
    AIDE_FENETRE(ctx, k);
    OPS->hide();
}

// Pairs with the constructor's VRAI.
void InformWindow::unloadHandler() { ctx.state.OUV_INFORM = FAUX; }

void InformWindow::framed(QMdiSubWindow& frame) {
    frame.resize(twips_size(kStartWidth, kStartHeight));
}

// The text box follows the window, unless it is minimised or too small to hold it.
void InformWindow::resizeEvent(QResizeEvent* event) {
    ChildWindow::resizeEvent(event);
    const QSize inner = event->size();
    if (frame() != nullptr && frame()->isMinimized()) return;
    // At 100 twips or less in either direction, the box keeps its previous size.
    if (px_to_twips(inner.height()) <= 100 || px_to_twips(inner.width()) <= 100) return;
    // For example, a 9000 by 6600 twip inner area gives the box 8970 by 6340.
    TH->resize(twips_size(px_to_twips(inner.width()) - kTextMarginWidth,
                          px_to_twips(inner.height()) - kTextMarginHeight));
}

}  // namespace kalven
