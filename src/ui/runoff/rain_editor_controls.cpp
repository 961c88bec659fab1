// The controls of the raw-rain editor, their fixed places inside their frames, and their captions.
#include "ui/runoff/rain_editor.h"

#include "ui/platform/app_context.h"
#include "ui/platform/comment_box.h"
#include "ui/platform/drawing_area.h"
#include "ui/platform/event_hooks.h"
#include "ui/platform/table_text.h"
#include "ui/platform/twips.h"
#include "ui/tutorials/tutorial_hooks.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace kalven {

namespace {

// Columns and rows of the parameter frames, twips.
constexpr int kLabelX = 60;
constexpr int kLabelWidth = 1950;
// Columns of a parameter row: the label runs from 60 to 2010, the box from 2040 to 2840, and the
// unit from 2880 to 4680. All of these fit inside the frame's inner width of 4740.
constexpr int kBoxX = 2040;
constexpr int kBoxWidth = 800;
constexpr int kUnitX = 2880;
constexpr int kUnitWidth = 1800;

// The loss-method frame is a little wider than its 4370 twips of old, so that the scale's
// range beside the modified Phi box is not clipped in today's fonts.
constexpr int kFrameWidth = 4800;
// Leaves a 30-twip margin on each side, matching the x of 30 at which CADRE and the CMET frames
// are placed.
constexpr int kFrameInnerWidth = kFrameWidth - 60;
constexpr int kRowHeight = 270;
// Row 0 lies just below the title, which sits at 30. Rows are 300 apart and 270 high, so row 3
// starts at 1230 and a 30-twip gap separates rows.
int row_y(int row) { return 330 + 300 * row; }

constexpr int kButtonSide = 300;

// The background is filled so that a frame shown over the plane hides the bars beneath it.
QFrame* new_frame(QWidget* parent, const char* name) {
    auto* frame = new QFrame(parent);
    frame->setObjectName(name);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    frame->setAutoFillBackground(true);
    return frame;
}

void place(QWidget* w, int x, int y, int width, int height) {
    w->setGeometry(twips_rect(x, y, width, height));
}

// Each TextRef picks one text out of ctx.texts through table_text. setCaptions applies them all
// after the controls are built.
constexpr TextRef kRainCaption{91, 1};
constexpr TextRef kParametersCaption{95, 1};
constexpr TextRef kLossFunctionCaption{95, 2};
constexpr TextRef kCommentCaption{95, 3};
constexpr TextRef kCancelCaption{95, 4};
constexpr TextRef kOkCaption{95, 5};
constexpr TextRef kScsTableCaption{95, 6};
// The one-letter buttons say what they open when the pointer rests on them.
constexpr TextRef kParametersTip{801, 1};
constexpr TextRef kLossFunctionTip{801, 2};
constexpr TextRef kCommentTip{801, 3};
constexpr TextRef kScaleOptions{96, 1};  // one field per scale, from the finest
constexpr TextRef kCommentTitle{103, 1};

// Texts of the labels: the read-outs, the method names and their parameter rows.
constexpr TextRef kScaleLabel{97, 1};
constexpr TextRef kStepLabel{97, 2};
constexpr TextRef kIntensityReadoutLabel{97, 3};
constexpr TextRef kStepReadoutLabel{97, 4};
constexpr TextRef kVolumesLabel{97, 5};
constexpr TextRef kScsName{98, 1};
constexpr TextRef kModifiedWName{98, 2};
constexpr TextRef kWName{99, 1};
constexpr TextRef kPhiName{99, 2};
constexpr TextRef kPhiUnit{100, 1};
constexpr TextRef kWPercentLabel{100, 2};
constexpr TextRef kModifiedWInitialLossLabel{100, 3};
constexpr TextRef kModifiedWInitialLossUnit{100, 4};
constexpr TextRef kRunoffCoefficientLabel{101, 1};
constexpr TextRef kModifiedWIndexLabel{101, 2};
constexpr TextRef kModifiedWPercentLabel{101, 3};
constexpr TextRef kScsInitialLossLabel{101, 4};
constexpr TextRef kScsInitialLossUnit{101, 5};
constexpr TextRef kCurveNumberLabel{102, 1};
constexpr TextRef kRetentionLabel{102, 2};
constexpr TextRef kInitialLossRatioLabel{102, 3};
constexpr TextRef kInitialLossRatioReadout{102, 4};
constexpr TextRef kRetentionReadout{102, 5};

// The labels ETT(i) that show a text of the table, with that text.
struct LabelCaption {
    int label;
    TextRef text;
};
constexpr LabelCaption kLabelCaptions[] = {
    {0, kScaleLabel}, {1, kStepLabel}, {2, kIntensityReadoutLabel}, {4, kStepReadoutLabel}, {7, kVolumesLabel},
    {9, kScsName}, {10, kModifiedWName}, {11, kWName}, {12, kPhiName}, {13, kPhiUnit}, {14, kWPercentLabel},
    {15, kModifiedWInitialLossLabel}, {16, kModifiedWInitialLossUnit}, {18, kRunoffCoefficientLabel},
    {19, kModifiedWIndexLabel}, {20, kModifiedWPercentLabel}, {22, kScsInitialLossLabel},
    {23, kScsInitialLossUnit}, {25, kCurveNumberLabel}, {26, kRetentionLabel}, {27, kInitialLossRatioLabel},
    {28, kInitialLossRatioReadout}, {29, kRetentionReadout},
};

}  // namespace

// The mouse signals' button and flag arguments are dropped, since the handlers take only what they
// use. The plane is created first, so the frames created after it are stacked above it.
void RainEditor::createControls() {
    PB = new DrawingArea(this);
    PB->setObjectName("PB");
    PB->setPointer(PointerShape::Cross);
    connect(PB, &DrawingArea::mouseDown, this,
            [this](Qt::MouseButton, bool, double x, double y) { PB_MouseDown(x, y); });
    connect(PB, &DrawingArea::mouseMoved, this,
            [this](Qt::MouseButtons b, bool, double x, double y) { PB_MouseMove(b, x, y); });
    connect(PB, &DrawingArea::mouseUp, this,
            [this](Qt::MouseButton, bool, double x, double y) { PB_MouseUp(x, y); });
    connect(PB, &DrawingArea::clicked, this, [this] { ctx.tutorial.rainPlaneClicked(); });
    createStrips();
    createScaleFrame();
    createLossFrame();
    createCommentFrame();
}

// Each label is stored in ETT under its index and named ETT_<index>.
QLabel* RainEditor::newLabel(int index, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString("ETT_%1").arg(index));
    ETT[index] = label;
    return label;
}

QLineEdit* RainEditor::newBox(int index, QWidget* parent) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString("T_VAL_%1").arg(index));
    T_VAL[index] = box;
    // textChanged also fires on setText from code, so the box loading in BMET_Click and the
    // corrections in T_VAL_Change run T_VAL_Change too.
    connect(box, &QLineEdit::textChanged, this, [this, index] { T_VAL_Change(index); });
    return box;
}

// The read-out above the plane, the buttons and the volumes below it.
void RainEditor::createStrips() {
    // This text is a placeholder; setCaptions replaces it from the text table.
    B_PRM = new QPushButton(" P", this);
    B_PRM->setObjectName("B_PRM");
    connect(B_PRM, &QPushButton::clicked, this, &RainEditor::B_PRM_Click);
    B_FUN = new QPushButton(" F", this);
    B_FUN->setObjectName("B_FUN");
    connect(B_FUN, &QPushButton::clicked, this, &RainEditor::B_FUN_Click);
    B_COME = new QPushButton(" C", this);
    B_COME->setObjectName("B_COME");
    connect(B_COME, &QPushButton::clicked, this, &RainEditor::B_COME_Click);
    for (int i : {2, 3, 4, 5, 6, 7, 8, 18, 21}) newLabel(i, this);
    // The five read-out labels are drawn in dark blue so that they stand apart from their
    // captions.
    for (int i : {3, 5, 6, 8, 21}) ETT[i]->setStyleSheet("QLabel { color: #000080; }");
}

// PRM: the four scales and the list of time steps.
void RainEditor::createScaleFrame() {
    PRM = new_frame(this, "PRM");
    place(newLabel(0, PRM), 60, 30, 1900, kRowHeight);
    place(newLabel(1, PRM), 2100, 30, 2400, kRowHeight);
    // The group makes the four scales exclusive and gives each button its index as its id.
    echGroup = new QButtonGroup(this);
    for (int i = 0; i < 4; ++i) {
        ECH[i] = new QRadioButton(PRM);
        ECH[i]->setObjectName(QString("ECH_%1").arg(i));
        place(ECH[i], 60, 330 + 300 * i, 1950, kRowHeight);
        echGroup->addButton(ECH[i], i);
        // toggled fires for the button being cleared as well as for the one being checked. Only
        // the checked one calls ECH_Click, so one change of scale makes one call.
        connect(ECH[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) ECH_Click(i);
        });
        on_focus_in(*ECH[i], [this] { ctx.tutorial.rainScaleFocused(); });
    }
    L_PAS = new QListWidget(PRM);
    L_PAS->setObjectName("L_PAS");
    place(L_PAS, 2100, 330, 2400, 2880);
    connect(L_PAS, &QListWidget::currentRowChanged, this, [this](int row) {
        // A row of -1 means there is no current row and is not passed on.
        if (row >= 0) L_PAS_Click(row);
    });
    on_focus_in(*L_PAS, [this] { ctx.tutorial.rainStepFocused(); });
    // The size leaves room below the step list, which ends at 330 + 2880 = 3210.
    PRM->resize(twips_size(4620, 3300));
    PRM->hide();
}

// FRM: the choice of method, one parameter frame per method, OK and Cancel.
void RainEditor::createLossFrame() {
    FRM = new_frame(this, "FRM");
    createMethodChoice();
    createParameterFrames();
    ANNUL = new QPushButton("Annuler", FRM);
    ANNUL->setObjectName("ANNUL");
    // Cancel spans 1930 to 3130 and OK spans 3330 to 4530. Both sit at 1500, below the parameter
    // frames, which end at 1470. They stay hidden until a method is chosen.
    place(ANNUL, kFrameWidth - 2870, 1500, 1200, 330);
    connect(ANNUL, &QPushButton::clicked, this, &RainEditor::ANNUL_Click);
    OK = new QPushButton("OK", FRM);
    OK->setObjectName("OK");
    place(OK, kFrameWidth - 1470, 1500, 1200, 330);
    connect(OK, &QPushButton::clicked, this, &RainEditor::OK_Click);
    OK->hide();
    ANNUL->hide();
    // The height is CADRE's 1845 plus a 30-twip margin above and below.
    FRM->resize(twips_size(kFrameWidth, 1905));
    FRM->hide();
}

// CADRE: one button per method, from Phi at the top to SCS, with its name beside it.
void RainEditor::createMethodChoice() {
    CADRE = new QFrame(FRM);
    CADRE->setObjectName("CADRE");
    place(CADRE, 30, 30, kFrameInnerWidth, 1845);
    for (int i = 0; i < 4; ++i) {
        BMET[i] = new QPushButton(CADRE);
        BMET[i]->setObjectName(QString("BMET_%1").arg(i));
        // Method buttons are 420 twips apart: button 0 sits at 60 and button 3 at 1320.
        place(BMET[i], 60, 60 + 420 * i, kButtonSide, kButtonSide);
        connect(BMET[i], &QPushButton::clicked, this, [this, i] { BMET_Click(i); });
        // Label 12 - i puts the Phi name next to BMET[0] and the SCS name next to BMET[3].
        place(newLabel(12 - i, CADRE), 450, 75 + 420 * i, 2800, kRowHeight);
    }
    BI_SCS = new QPushButton("voir", CADRE);
    BI_SCS->setObjectName("BI_SCS");
    // BI_SCS sits on the SCS row at 3740, ending 100 twips inside the right edge of CADRE.
    place(BI_SCS, kFrameInnerWidth - 1000, 60 + 420 * 3, 900, kButtonSide);
    connect(BI_SCS, &QPushButton::clicked, this, &RainEditor::BI_SCS_Click);
}

// CMET(0..3): the parameter boxes of each method, label, box and unit on each row.
void RainEditor::createParameterFrames() {
    for (int m = 0; m < 4; ++m) {
        CMET[m] = new QFrame(FRM);
        CMET[m]->setObjectName(QString("CMET_%1").arg(m));
        // All four parameter frames take the same place over CADRE inside FRM. BMET_Click shows
        // one of them at a time.
        place(CMET[m], 30, 30, kFrameInnerWidth, 1440);
        TIT[m] = new QLabel(CMET[m]);
        TIT[m]->setStyleSheet("QLabel { font-weight: bold; }");
        place(TIT[m], kLabelX, 30, kFrameInnerWidth - 2 * kLabelX, kRowHeight);
        CMET[m]->hide();
    }
    // The boxes are spread as box 0 in frame 0, box 1 in frame 1, boxes 2 to 4 in frame 2 and
    // boxes 5 and 6 in frame 3. That makes seven, the size of T_VAL.
    struct Row { int frame, row, label, box, unit; };
    // Label, box and unit of every row; -1 leaves the place empty.
    constexpr Row rows[] = {
        {0, 0, 24, 0, 13}, {1, 0, 14, 1, -1},
        {2, 0, 15, 2, 16}, {2, 1, 19, 3, 17}, {2, 2, 20, 4, -1},
        {3, 0, 22, 5, 23}, {3, 1, 25, 6, -1}, {3, 2, 26, -1, 29}, {3, 3, 27, -1, 28},
    };
    for (const Row& r : rows) {
        QFrame* f = CMET[r.frame];
        place(newLabel(r.label, f), kLabelX, row_y(r.row), kLabelWidth, kRowHeight);
        if (r.box >= 0) place(newBox(r.box, f), kBoxX, row_y(r.row), kBoxWidth, kRowHeight);
        if (r.unit >= 0) {
            // A row without a box starts its unit label in the box column. For example, label 29
            // spans 2040 to 4680, so it is 2640 wide instead of 1800.
            const int x = r.box >= 0 ? kUnitX : kBoxX;
            place(newLabel(r.unit, f), x, row_y(r.row), kUnitX + kUnitWidth - x, kRowHeight);
        }
    }
}

// C_COME: the free comment of the rain, over the plane while it is shown.
void RainEditor::createCommentFrame() {
    // Each edit of the text, including the setPlainText in loadSetup, is handed to keep_comment
    // along with the stored comment and the rainChanged flag.
    C_COME = new QGroupBox(this);
    C_COME->setObjectName("C_COME");
    C_COME->setAutoFillBackground(true);
    COME = new QPlainTextEdit(C_COME);
    COME->setObjectName("COME");
    connect(COME, &QPlainTextEdit::textChanged, this,
            [this] { keep_comment(COME->toPlainText(), ctx.state.COMMENT_PLU, ctx.state.rainChanged); });
    C_COME->hide();
}

// Must run after createControls, since it writes into every button, radio button and caption
// label.
void RainEditor::setCaptions() {
    const TextTable& t = ctx.texts;
    setWindowTitle(table_text(t, kRainCaption));
    B_PRM->setText(table_text(t, kParametersCaption));
    B_FUN->setText(table_text(t, kLossFunctionCaption));
    B_COME->setText(table_text(t, kCommentCaption));
    B_PRM->setToolTip(table_text(t, kParametersTip));
    B_FUN->setToolTip(table_text(t, kLossFunctionTip));
    B_COME->setToolTip(table_text(t, kCommentTip));
    ANNUL->setText(table_text(t, kCancelCaption));
    OK->setText(table_text(t, kOkCaption));
    BI_SCS->setText(table_text(t, kScsTableCaption));
    // Scale i takes field i from kScaleOptions onward, counted from the finest scale.
    for (int i = 0; i < 4; ++i) ECH[i]->setText(table_text(t, kScaleOptions.plusField(i)));
    for (const LabelCaption& c : kLabelCaptions) ETT[c.label]->setText(table_text(t, c.text));
    // Must follow the loop above: each parameter frame's title copies its method's name from
    // ETT[12 - m] after that label has its text.
    for (int m = 0; m < 4; ++m) TIT[m]->setText(ETT[12 - m]->text());
    C_COME->setTitle(table_text(t, kCommentTitle));
}

}  // namespace kalven
