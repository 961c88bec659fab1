/*
 * Builds the catchment characteristics window and ties its controls to the shared project state.
 * The constructor creates and lays out the controls, sets captions and list entries from the text
 * table, loads the boxes from the state, and only then connects the change handlers, so the
 * initial texts never count as edits. Each accepted edit writes straight into UNITE or record
 * BV[0] and calls CAR_MODIF, which offers Apply. A final APPL_Click draws the derived labels. An
 * event filter checks the three number boxes when the student leaves one of them for another
 * control in this window.
 */
#include "ui/characteristics/characteristics_window.h"

#include "core/characteristics/size_texts.h"
#include "core/characteristics/velocities.h"
#include "core/text/decimal.h"
#include "core/text/number_format.h"
#include "ui/characteristics/characteristics_texts.h"
#include "ui/characteristics/form_support.h"
#include "ui/platform/app_context.h"
#include "ui/platform/comment_box.h"
#include "ui/platform/services.h"
#include "ui/platform/table_text.h"
#include "ui/shell/help.h"
#include "ui/platform/event_hooks.h"
#include "ui/tutorials/tutorial_hooks.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>

namespace kalven {

namespace {

constexpr TextRef kCharacteristicsCaption{30, 1};
constexpr TextRef kShapeIndicesCaption{72, 3};
constexpr TextRef kShapeIndicesTip{802, 1};
constexpr TextRef kSpatialUnitLabel{31, 1};
constexpr TextRef kCatchmentHeading{31, 2};
constexpr TextRef kSlopeReminder{50, 3};
constexpr TextRef kCommentHeading{71, 7};
// The labels ETT(0..8), in order.
constexpr TextRef kLabels[] = {kSpatialUnitLabel,     kCatchmentHeading, kMeanSlopeLabel,
                               kLandCoverLabel,       kWatercourseHeading, kWatercourseSlopeLabel,
                               kSlopeReminder,        kBedTypeLabel,     kCommentHeading};

constexpr int kHelpPage = 2;

}  // namespace

CharacteristicsWindow::CharacteristicsWindow(AppContext& context) : ChildWindow(context, "BASSIN_C") {
    // AFF_CARAC checks this flag before it looks for the window, and unloadHandler clears it.
    ctx.state.OUV_BASSIN_C = VRAI;
    createControls();
    setCaptions();
    fillLists();
    loadFromState();
    connectEditing();
    install_help_key(*this, ctx, kHelpPage);
    // Apply is still disabled here, so this call only draws the velocities, the sizes and the blue
    // labels, and recalculates the unit hydrographs when GEO_FINIE is set.
    APPL_Click();
}

void CharacteristicsWindow::createControls() {
    for (auto& label : ETT) label = new QLabel(this);
    // Slots 1 and 4 become bold headings; the plain labels made just before are deleted so that
    // each slot holds one widget.
    for (int i : {1, 4}) {
        delete ETT[i];
        ETT[i] = heading(this);
    }
    ETT[6]->setWordWrap(true);
    for (auto& label : ETR) label = new QLabel(this);
    // These starting texts are overwritten by loadFromState.
    TK_UNIT = new QLineEdit(" 1.00", this);
    T_JB = new QLineEdit(" 5.00", this);
    T_JR = new QLineEdit(" 1.50", this);
    for (QLineEdit* box : {TK_UNIT, T_JB, T_JR}) {
        box->setMaximumWidth(90);
        // Lets eventFilter see these boxes lose focus, so an out-of-range value can be caught on
        // leaving.
        box->installEventFilter(this);
    }
    LBC = new QComboBox(this);
    LRC = new QComboBox(this);
    T_COM = new QPlainTextEdit(this);
    T_COM->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    T_COM->setFixedHeight(70);
    INDIC = new QPushButton(" i", this);
    APPL = new QPushButton(this);
    // Apply stays disabled until CAR_MODIF offers it.
    APPL->setDefault(true);
    APPL->setEnabled(false);

    // Column 0 holds the labels and column 1 the boxes, and column 2 takes the spare width. Each
    // velocity label sits under its list.
    auto* grid = new QGridLayout(this);
    grid->addWidget(ETT[0], 0, 0);
    grid->addWidget(TK_UNIT, 0, 1);
    grid->addWidget(ETT[1], 1, 0, 1, 3);
    grid->addWidget(ETT[2], 2, 0);
    grid->addWidget(T_JB, 2, 1);
    grid->addWidget(ETT[3], 3, 0);
    grid->addWidget(LBC, 3, 1, 1, 2);
    grid->addWidget(ETR[3], 4, 1, 1, 2);
    grid->addWidget(ETT[4], 5, 0, 1, 3);
    grid->addWidget(ETT[5], 6, 0);
    grid->addWidget(T_JR, 6, 1);
    grid->addWidget(ETT[6], 7, 0, 1, 3);
    grid->addWidget(ETT[7], 8, 0);
    grid->addWidget(LRC, 8, 1, 1, 2);
    grid->addWidget(ETR[4], 9, 1, 1, 2);
    // The area, perimeter and length labels ETR[0..2] go on rows 10 to 12, each spanning all three
    // columns.
    for (int i = 0; i < 3; ++i) grid->addWidget(ETR[i], 10 + i, 0, 1, 3);
    grid->addWidget(ETT[8], 13, 0, 1, 3);
    grid->addWidget(T_COM, 14, 0, 1, 3);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(INDIC);
    buttons->addStretch();
    buttons->addWidget(APPL);
    grid->addLayout(buttons, 15, 0, 1, 3);
    grid->setColumnStretch(2, 1);
}

void CharacteristicsWindow::setCaptions() {
    setWindowTitle(text(kCharacteristicsCaption));
    INDIC->setText(text(kShapeIndicesCaption));
    INDIC->setToolTip(text(kShapeIndicesTip));
    APPL->setText(text(kApplyCaption));
    for (int i = 0; i < 9; ++i) ETT[i]->setText(text(kLabels[i]));
}

void CharacteristicsWindow::fillLists() {
    // The list index is the type number itself: loadFromState selects TYPE_COUV and TYPE_LIT as
    // indices, and the handlers store the index back.
    for (int i = 0; i < NB_TYPES; ++i) {
        LBC->addItem(text(kFirstCoverType.plusRecord(i)));
        LRC->addItem(text(kFirstBedType.plusRecord(i)));
    }
}

// Boxes, lists and comment from the state; their change handlers find nothing changed.
void CharacteristicsWindow::loadFromState() {
    const ProjectState& s = ctx.state;
    LBC->setCurrentIndex(s.BV[0].TYPE_COUV);
    LRC->setCurrentIndex(s.BV[0].TYPE_LIT);
    TK_UNIT->setText(plain(s.UNITE));
    T_JB->setText(plain(s.BV[0].PENTE_B));
    T_JR->setText(plain(s.BV[0].PENTE_R));
    T_COM->setPlainText(QString::fromStdString(s.COMMENT_BSN));
}

void CharacteristicsWindow::connectEditing() {
    connect(TK_UNIT, &QLineEdit::textChanged, this, &CharacteristicsWindow::unitChanged);
    connect(T_JB, &QLineEdit::textChanged, this, &CharacteristicsWindow::catchmentSlopeChanged);
    connect(T_JR, &QLineEdit::textChanged, this, &CharacteristicsWindow::riverSlopeChanged);
    // Enter in any of the three boxes clicks Apply only while it is enabled.
    applyOnEnter({TK_UNIT, T_JB, T_JR}, APPL);
    connect(LBC, &QComboBox::currentIndexChanged, this, [this](int i) {
        // An index of -1 means no selection. An index equal to the stored type is the echo of
        // loadFromState, so it is not an edit.
        if (i < 0 || i == ctx.state.BV[0].TYPE_COUV) return;
        ctx.state.BV[0].TYPE_COUV = int16_t(i);
        CAR_MODIF();
    });
    connect(LRC, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i < 0 || i == ctx.state.BV[0].TYPE_LIT) return;
        ctx.state.BV[0].TYPE_LIT = int16_t(i);
        CAR_MODIF();
    });
    // The comment bypasses CAR_MODIF, so typing in it never offers Apply or turns the labels red.
    // keep_comment receives the state's comment and its catchmentChanged flag.
    connect(T_COM, &QPlainTextEdit::textChanged, this,
            [this] { keep_comment(T_COM->toPlainText(), ctx.state.COMMENT_BSN, ctx.state.catchmentChanged); });
    connect(APPL, &QPushButton::clicked, this, &CharacteristicsWindow::APPL_Click);
    connect(INDIC, &QPushButton::clicked, this, [this] {
        // The tutorial hears of the click before INDICES shows its message.
        ctx.tutorial.indicesClicked();
        INDICES();
    });
    connectTutorialHints();
}

// The tutorial points at the control the student is using.
void CharacteristicsWindow::connectTutorialHints() {
    TutorialHooks& tutorial = ctx.tutorial;
    // The lambdas keep a reference to ctx.tutorial, so the context must outlive these controls.
    on_mouse_press(*TK_UNIT, [&tutorial] { tutorial.scaleBoxClicked(); });
    for (QLineEdit* slope : {T_JB, T_JR}) {
        on_mouse_press(*slope, [&tutorial] { tutorial.slopeBoxClicked(); });
    }
    on_focus_in(*LBC, [&tutorial] { tutorial.coverListFocused(); });
    on_focus_in(*LRC, [&tutorial] { tutorial.bedListFocused(); });
}

// Metres per grid unit, 1 to 1000.
void CharacteristicsWindow::unitChanged() {
    const float v = boxValue(TK_UNIT);
    // Values typed out of range, or partial text such as "0" while typing 0.5, are ignored, and
    // UNITE keeps its last accepted value; checkOnLeave deals with them when the box is left.
    if (v == ctx.state.UNITE || v < 1.0f || v > 1000.0f) return;
    ctx.state.UNITE = v;
    CAR_MODIF();
}

// Slopes in per cent, strictly between 0 and 100.
void CharacteristicsWindow::catchmentSlopeChanged() {
    const float v = boxValue(T_JB);
    // The equality test keeps rewrites made by loadFromState and APPL_CAR from counting as new
    // edits.
    if (v == ctx.state.BV[0].PENTE_B || v <= 0.0f || v >= 100.0f) return;
    ctx.state.BV[0].PENTE_B = v;
    CAR_MODIF();
}

void CharacteristicsWindow::riverSlopeChanged() {
    const float v = boxValue(T_JR);
    if (v == ctx.state.BV[0].PENTE_R || v <= 0.0f || v >= 100.0f) return;
    ctx.state.BV[0].PENTE_R = v;
    CAR_MODIF();
}

bool CharacteristicsWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut) {
        auto* box = qobject_cast<QLineEdit*>(watched);
        // The result of checkOnLeave is not used here. A failed check has already put the focus
        // back and a default in the box.
        if (box != nullptr && movesToAnotherControl(box)) checkOnLeave(box);
    }
    // Every event, including FocusOut, still goes on to the base class.
    return ChildWindow::eventFilter(watched, event);
}

// The focus has already moved when the box hears of it. A menu, a dialog or another window
// taking it is no move of the student within the form: the box is checked when they come back
// and leave it for another control.
bool CharacteristicsWindow::movesToAnotherControl(const QLineEdit* box) const {
    const QWidget* next = QApplication::focusWidget();
    // The move counts only when the new focus widget lies inside this window and is not the box
    // itself.
    return next != nullptr && next != box && isAncestorOf(next);
}

bool CharacteristicsWindow::checkOnLeave(QLineEdit* box) {
    const float v = boxValue(box);
    const bool unit = box == TK_UNIT;
    // Unlike the change handlers, this check lets slopes of exactly 0 and 100 through; such a
    // value was never taken, so the state keeps its last slope.
    const bool bad = unit ? (v < 1.0f || v > 1000.0f) : (v < 0.0f || v > 100.0f);
    if (!bad) return true;
    ctx.services.beep();
    box->setFocus();
    // Example: leaving the scale box with 0.5 beeps, refocuses it and writes " 1.00". The
    // resulting textChanged sets UNITE to 1 through unitChanged, which counts as an edit if UNITE
    // was not already 1.
    box->setText(unit ? " 1.00" : box == T_JB ? " 2.00" : " 1.50");
    return false;
}

// A fixed single border without a maximise button: the window keeps its designed size.
void CharacteristicsWindow::framed(QMdiSubWindow& frame) {
    // The maximise hint is left out of the flags.
    frame.setWindowFlags(Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    frame.adjustSize();
    // The frame is fixed at its size hint after adjustSize, so it cannot be resized.
    frame.setFixedSize(frame.sizeHint());
}

void CharacteristicsWindow::unloadHandler() {
    // Pending edits are settled while Apply and the window still exist, before the open flag is
    // cleared.
    releasePendingEdits();
    ctx.state.OUV_BASSIN_C = FAUX;
}

void CharacteristicsWindow::REF(const QString& code) {
    // Any non-empty code reloads; an empty code does nothing.
    if (code.isEmpty()) return;
    loadFromState();
    // Unlike APPL_Click, this redraws the labels and withdraws Apply without recalculating the
    // unit hydrographs.
    APPL_CAR();
}

void CharacteristicsWindow::setLabelColour(const char* colour) {
    // All five value labels change colour, velocities included: red while edits are pending, blue
    // once they are applied.
    for (QLabel* label : ETR) label->setStyleSheet(QString("color: ") + colour);
}

void CharacteristicsWindow::showVelocities() {
    // Record 0 is the whole catchment.
    ETR[3]->setText(QString::fromStdString(velocity_label(ctx.texts, V_BASSIN(ctx.state, 0))));
    ETR[4]->setText(QString::fromStdString(velocity_label(ctx.texts, V_LIT(ctx.state, 0))));
}

QString CharacteristicsWindow::text(TextRef ref) const { return table_text(ctx.texts, ref); }

}  // namespace kalven
