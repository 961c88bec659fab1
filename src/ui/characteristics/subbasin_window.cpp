/*
 * Builds the sub-basin characteristics window. It edits one of sub-basins 1 to 4 through a working
 * copy, SB_LOCAL, and not through the state. Construction only creates, lays out, captions, fills
 * and connects the controls. Nothing is shown until REF picks a sub-basin, copies its BV record,
 * fills the boxes and runs APPL_Click. Each accepted edit changes SB_LOCAL only and calls
 * SB_MODIF. OUV_S_BAS_C is set on construction, holds the shown sub-basin's number after REF and
 * is cleared on unload.
 */
#include "ui/characteristics/subbasin_window.h"

#include "core/text/decimal.h"
#include "core/text/number_format.h"
#include "ui/characteristics/characteristics_texts.h"
#include "ui/characteristics/form_support.h"
#include "ui/platform/app_context.h"
#include "ui/platform/drawing_area.h"
#include "ui/platform/services.h"
#include "ui/platform/table_text.h"

#include <QComboBox>
#include <QMdiSubWindow>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include <algorithm>
#include <cstddef>
#include <optional>

namespace kalven {

namespace {

constexpr TextRef kSubbasinCaption{79, 1};  // followed by the sub-basin's letter
constexpr TextRef kColourCaption{80, 1};
constexpr TextRef kSubbasinHeading{79, 2};
constexpr TextRef kSlopeReminder{79, 3};
// The labels ETT(1..7), in order (ETT(0) is not used).
constexpr TextRef kLabels[] = {kSubbasinHeading,    kMeanSlopeLabel,        kLandCoverLabel,
                               kWatercourseHeading, kWatercourseSlopeLabel, kSlopeReminder,
                               kBedTypeLabel};

// The colour is given in the same BGR order as the stored sub-basin colours, and colourFromBgr
// converts it.
constexpr int kLetterGrey = 0xC0C0C0;  // 0x00BBGGRR

// The letter of sub-basin n: A for 1 .. D for 4.
QString letterOf(int n) { return QString(QChar(64 + n)); }

}  // namespace

SubbasinWindow::SubbasinWindow(AppContext& context) : ChildWindow(context, "S_BAS_C") {
    // The flag is set before any sub-basin is chosen; REF later replaces it with the sub-basin
    // number.
    ctx.state.OUV_S_BAS_C = VRAI;
    createControls();
    layoutControls();
    setCaptions();
    fillLists();
    connectEditing();
}

void SubbasinWindow::createControls() {
    // ETT[0] stays null, and every loop over ETT starts at 1.
    for (std::size_t i = 1; i < ETT.size(); ++i)
        ETT[i] = (i == 1 || i == 4) ? heading(this) : new QLabel(this);
    ETT[6]->setWordWrap(true);
    for (auto& label : ETR) label = new QLabel(this);
    T_JB = new QLineEdit(" 5.00", this);
    T_JR = new QLineEdit(" 1.50", this);
    for (QLineEdit* box : {T_JB, T_JR}) box->setMaximumWidth(90);
    LBC = new QComboBox(this);
    LRC = new QComboBox(this);
    // AdjustToContents lets each list widen to its longest entry.
    for (QComboBox* list : {LBC, LRC}) list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // This caption is replaced by setCaptions.
    B_COLOR = new QPushButton("Couleur_X", this);
    I_COLOR = new QLabel(this);
    I_COLOR->setFixedSize(36, 20);
    // Without auto-fill the label would not paint the palette colour that showColour sets.
    I_COLOR->setAutoFillBackground(true);
    NUB = new QLabel(this);
    QFont big("Arial");
    big.setPointSize(120);
    big.setBold(true);
    NUB->setFont(big);
    NUB->setAlignment(Qt::AlignCenter);
    NUB->setAttribute(Qt::WA_TranslucentBackground);
    // The letter is drawn in grey on a transparent background.
    NUB->setStyleSheet("color: " + colourFromBgr(kLetterGrey).name() + "; background: transparent");
    APPL = new QPushButton(this);
    APPL->setDefault(true);
    APPL->setEnabled(false);
}

void SubbasinWindow::layoutControls() {
    auto* grid = new QGridLayout(this);
    grid->addWidget(ETT[1], 0, 0, 1, 3);
    grid->addWidget(ETT[2], 1, 0);
    grid->addWidget(T_JB, 1, 1);
    grid->addWidget(ETT[3], 2, 0);
    grid->addWidget(LBC, 2, 1, 1, 2);
    grid->addWidget(ETR[3], 3, 1, 1, 2);
    grid->addWidget(ETT[4], 4, 0, 1, 3);
    grid->addWidget(ETT[5], 5, 0);
    grid->addWidget(T_JR, 5, 1);
    grid->addWidget(ETT[6], 6, 0, 1, 3);
    grid->addWidget(ETT[7], 7, 0);
    grid->addWidget(LRC, 7, 1, 1, 2);
    grid->addWidget(ETR[4], 8, 1, 1, 2);
    for (int i = 0; i < 3; ++i) grid->addWidget(ETR[std::size_t(i)], 9 + i, 0, 1, 3);
    // The big letter fills column 3 beside rows 0 to 11. The button row spans all four columns
    // under it.
    grid->addWidget(NUB, 0, 3, 12, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(B_COLOR);
    buttons->addWidget(I_COLOR);
    buttons->addStretch();
    buttons->addWidget(APPL);
    grid->addLayout(buttons, 12, 0, 1, 4);
    grid->setColumnStretch(2, 1);
}

// A fixed single border without a maximise button, sized to hold the longest list entry.
void SubbasinWindow::framed(QMdiSubWindow& frame) {
    frame.setWindowFlags(Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    frame.adjustSize();
    frame.setFixedSize(frame.sizeHint());
}

void SubbasinWindow::setCaptions() {
    setWindowTitle(text(kSubbasinCaption));
    B_COLOR->setText(text(kColourCaption));
    APPL->setText(text(kApplyCaption));
    // Slot i takes kLabels[i - 1], so the seven texts fill slots 1 to 7.
    for (std::size_t i = 1; i < ETT.size(); ++i) ETT[i]->setText(text(kLabels[i - 1]));
}

void SubbasinWindow::fillLists() {
    for (int i = 0; i < NB_TYPES; ++i) {
        LBC->addItem(text(kFirstCoverType.plusRecord(i)));
        LRC->addItem(text(kFirstBedType.plusRecord(i)));
    }
    // The lists share their row with the large letter, so they claim room for their longest entry.
    for (QComboBox* list : {LBC, LRC}) {
        int longest = 0;
        // The length is counted in characters. Example: entries of 12 and 20 characters give a
        // minimum of 20.
        for (int i = 0; i < list->count(); ++i) longest = std::max(longest, int(list->itemText(i).size()));
        list->setMinimumContentsLength(longest);
    }
}

void SubbasinWindow::connectEditing() {
    connect(T_JB, &QLineEdit::textChanged, this, &SubbasinWindow::surfaceSlopeChanged);
    connect(T_JR, &QLineEdit::textChanged, this, &SubbasinWindow::riverSlopeChanged);
    applyOnEnter({T_JB, T_JR}, APPL);
    connect(LBC, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i < 0 || i == SB_LOCAL.TYPE_COUV) return;
        SB_LOCAL.TYPE_COUV = int16_t(i);
        SB_MODIF();
    });
    connect(LRC, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i < 0 || i == SB_LOCAL.TYPE_LIT) return;
        SB_LOCAL.TYPE_LIT = int16_t(i);
        SB_MODIF();
    });
    connect(B_COLOR, &QPushButton::clicked, this, &SubbasinWindow::chooseColour);
    connect(APPL, &QPushButton::clicked, this, &SubbasinWindow::APPL_Click);
}

void SubbasinWindow::unloadHandler() {
    discardPendingEdits();
    // The flag is cleared to 0 rather than FAUX.
    ctx.state.OUV_S_BAS_C = 0;
}

void SubbasinWindow::REF(const QString& code) {
    if (code.isEmpty()) return;
    // Example: code "3" gives 3, which shows letter C. Codes below 1 or above 4 are ignored.
    const int16_t n = round_int16(decimal_value(code.toStdString()));
    if (n < 1 || n > 4) return;
    // Edits still pending on the previous sub-basin are dropped before its working copy is
    // replaced.
    discardPendingEdits();
    // The guard becomes null if the window is deleted during APPL_Click.
    const QPointer<SubbasinWindow> self(this);
    NUM_SBC = n;
    ctx.state.OUV_S_BAS_C = n;
    setWindowTitle(text(kSubbasinCaption) + letterOf(n));
    NUB->setText(letterOf(n));
    SB_LOCAL = ctx.state.BV[std::size_t(n)];
    // With refreshing_ set, APPL_Click only redraws the sizes, and does not write the copy back or
    // recompute the unit hydrographs.
    refreshing_ = true;
    showRecord();
    showOutlet();
    APPL_Click();
    // Apply paints the cells in the geometry window, which yields: this window may be gone.
    if (!self.isNull()) refreshing_ = false;
}

// The boxes and lists from the working copy; their change handlers find nothing changed.
void SubbasinWindow::showRecord() {
    showColour();
    // The handlers compare against SB_LOCAL, which already holds these values, so none of these
    // calls counts as an edit.
    LBC->setCurrentIndex(SB_LOCAL.TYPE_COUV);
    LRC->setCurrentIndex(SB_LOCAL.TYPE_LIT);
    T_JB->setText(plain(SB_LOCAL.PENTE_B));
    T_JR->setText(plain(SB_LOCAL.PENTE_R));
}

// "x; y  28; 14": the outlet point in whole grid units.
void SubbasinWindow::showOutlet() {
    const ProjectState& s = ctx.state;
    const int p = SB_LOCAL.PT_EXUT;
    // An outlet index outside the dense network, such as a negative one, leaves the coordinate
    // label empty.
    if (p < 0 || p >= int(s.RESEAU_DENSE.size())) {
        ETR[1]->clear();
        return;
    }
    const PointDense& outlet = s.RESEAU_DENSE[std::size_t(p)];
    // The "0" format shows whole grid units.
    ETR[1]->setText(QString::fromStdString("x; y  " + format_number(outlet.x, "0") + "; " +
                                           format_number(outlet.y, "0")));
}

// Slopes in per cent, strictly between 0 and 100; anything else is simply not taken.
void SubbasinWindow::surfaceSlopeChanged() {
    const float v = boxValue(T_JB);
    // This window has no check on leaving a box: text out of range stays in the box, and SB_LOCAL
    // keeps its last accepted slope.
    if (v == SB_LOCAL.PENTE_B || v <= 0.0f || v >= 100.0f) return;
    SB_LOCAL.PENTE_B = v;
    SB_MODIF();
}

void SubbasinWindow::riverSlopeChanged() {
    const float v = boxValue(T_JR);
    if (v == SB_LOCAL.PENTE_R || v <= 0.0f || v >= 100.0f) return;
    SB_LOCAL.PENTE_R = v;
    SB_MODIF();
}

// The colour dialog starts from the working colour; a cancelled dialog changes nothing.
void SubbasinWindow::chooseColour() {
    // Colours are stored as BGR integers and are converted both ways around the dialog.
    const std::optional<QColor> chosen = ctx.services.chooseColour(colourFromBgr(SB_LOCAL.COULEUR));
    if (!chosen) return;
    const int bgr = bgrFromColour(*chosen);
    // Choosing the same colour again is not an edit.
    if (bgr == SB_LOCAL.COULEUR) return;
    SB_LOCAL.COULEUR = bgr;
    showColour();
    SB_MODIF();
}

void SubbasinWindow::showColour() {
    QPalette palette = I_COLOR->palette();
    // The swatch shows the colour through its Window role, because auto-fill is on.
    palette.setColor(QPalette::Window, colourFromBgr(SB_LOCAL.COULEUR));
    I_COLOR->setPalette(palette);
}

QString SubbasinWindow::text(TextRef ref) const { return table_text(ctx.texts, ref); }

}  // namespace kalven
