#include "ui/geometry/geometry_window.h"

#include "core/geometry/edit_state.h"
#include "core/geometry/network.h"
#include "core/text/number_format.h"
#include "ui/geometry/geometry_drawing.h"
#include "ui/geometry/geometry_texts.h"
#include "ui/platform/app_context.h"
#include "ui/platform/drawing_area.h"
#include "ui/platform/services.h"
#include "ui/platform/table_text.h"
#include "ui/platform/twips.h"
#include "ui/shell/help.h"
#include "ui/tutorials/tutorial_hooks.h"

#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QResizeEvent>
#include <QShortcut>

#include <algorithm>
#include <cmath>
#include <functional>

namespace kalven {

namespace {

constexpr TextRef kGeometryCaption{20, 1};
constexpr TextRef kIsochronesCaption{23, 3};
constexpr TextRef kCatchmentIsochronesCaption{24, 1};
constexpr TextRef kSubbasinIsochronesCaption{24, 2};
constexpr TextRef kSquareTip{800, 1};

// The top strip, twips: the buttons, the counter and the pointer read-out on one row, the
// instruction on two lines of its own below them, so that the longest instruction shows whole
// at the window's opening width in both languages.
constexpr int kButtonTop = 30;
constexpr int kButtonHeight = 315;
constexpr int kInstructionTop = 375;
constexpr int kInstructionHeight = 510;
constexpr int kPlaneTop = kInstructionTop + kInstructionHeight;
constexpr int kReadoutWidth = 1500;
// Width and height the window adds to its plane, twips.
constexpr int kMarginWidth = 60;
constexpr int kMarginHeight = kPlaneTop + 30;
// Below this width the buttons shrink and their captions no longer fit, twips.
constexpr int kFullButtonsWidth = 2500;

// A button that acts on the release of the mouse, where the Shift state is read, before its
// click (which comes after the release, as on the desktop the window was designed for). The
// action may yield and lose the window, so the click only follows when the button is still there.
class ReleasePanel : public QPushButton {
public:
    using QPushButton::QPushButton;
    std::function<void(bool shift)> released;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        const bool inside = rect().contains(event->position().toPoint());
        const bool shift = event->modifiers() & Qt::ShiftModifier;
        const QPointer<ReleasePanel> self(this);
        if (inside && event->button() == Qt::LeftButton && released) released(shift);
        if (self) QPushButton::mouseReleaseEvent(event);
    }
};

}  // namespace

GeometryWindow::GeometryWindow(AppContext& context) : ChildWindow(context, "BASSIN_G") {
    ctx.state.OUV_BASSIN_G = VRAI;
    createControls();
    setCaptions();
    loadSetup();
    install_help_key(*this, ctx, 1);
    installEraseKeys();
}

// Backspace and Delete take the last point back whatever control of the window has the focus:
// once Finish or the square was clicked the plane no longer has it, yet the student still
// means the drawing. A shortcut takes the key before the focused control (and before the plane,
// which handles it itself only when the key reaches it some other way).
void GeometryWindow::installEraseKeys() {
    for (const Qt::Key key : {Qt::Key_Backspace, Qt::Key_Delete}) {
        auto* shortcut = new QShortcut(QKeySequence(key), this);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, key] { onPlaneKey(key); });
    }
}

void GeometryWindow::createControls() {
    QFont bold = font();
    bold.setPointSizeF(8.25);
    bold.setBold(true);
    setFont(bold);

    IDB = new DrawingArea(this);
    IDB->setGeometry(twips_rect(0, kPlaneTop, 5835, 5205));
    IDB->setScale(0, ctx.state.DIM_SURF, ctx.state.DIM_SURF, 0);
    IDB->setPointer(PointerShape::Cross);
    connect(IDB, &DrawingArea::mouseDown, this, &GeometryWindow::onMouseDown);
    connect(IDB, &DrawingArea::mouseMoved, this, &GeometryWindow::onMouseMoved);
    connect(IDB, &DrawingArea::mouseUp, this, &GeometryWindow::onMouseUp);
    connect(IDB, &DrawingArea::keyDown, this, [this](int key, Qt::KeyboardModifiers) { onPlaneKey(key); });

    FINI = new QPushButton(this);
    FINI->setGeometry(twips_rect(0, kButtonTop, 1035, kButtonHeight));
    connect(FINI, &QPushButton::clicked, this, &GeometryWindow::FINI_CLICK);

    auto* isoc = new ReleasePanel(this);
    isoc->released = [this](bool shift) { isochroneReleased(shift); };
    ISOC = isoc;
    ISOC->setGeometry(twips_rect(1080, kButtonTop, 1125, kButtonHeight));

    // The square glyph of the symbol font, drawn with the platform's own square.
    CARRE = new QPushButton(QString(QChar(0x25A1)), this);
    CARRE->setGeometry(twips_rect(2220, kButtonTop, 210, kButtonHeight));
    connect(CARRE, &QPushButton::clicked, this, &GeometryWindow::clickSquare);

    for (int i = 0; i < 3; ++i) ETT[i] = new QLabel(this);
    ETT[0]->setStyleSheet("color: blue");
    // The counter lies over ISOC and CARRE: they must take the clicks wherever it is.
    ETT[0]->setAttribute(Qt::WA_TransparentForMouseEvents);
    ETT[1]->setAlignment(Qt::AlignCenter);
    ETT[2]->setWordWrap(true);

    CD_ISO = new QFrame(this);
    CD_ISO->setFrameStyle(QFrame::Panel | QFrame::Raised);
    CD_ISO->setGeometry(twips_rect(1080, kPlaneTop, 2400, 900));
    for (int i = 0; i < 2; ++i) {
        auto* panel = new ReleasePanel(CD_ISO);
        panel->setGeometry(twips_rect(60, 60 + i * 405, 2280, 375));
        panel->released = [this, i](bool shift) { panelReleased(i, shift); };
        connect(panel, &QPushButton::clicked, this, [this] { edit.ISO_RAPIDE = true; });
        BOP_ISO[i] = panel;
    }
    CD_ISO->hide();
}

void GeometryWindow::setCaptions() {
    setWindowTitle(text(kGeometryCaption));
    ETT[0]->move(twips_to_px(1100), ETT[0]->y());
    ISOC->setText(text(kIsochronesCaption));
    CARRE->setToolTip(text(kSquareTip));
    BOP_ISO[0]->setText(text(kCatchmentIsochronesCaption));
    BOP_ISO[1]->setText(text(kSubbasinIsochronesCaption));
}

void GeometryWindow::loadSetup() {
    ProjectState& s = ctx.state;
    finishing_ = false;
    // On a loaded catchment this also rebuilds the bounding box the inside test needs.
    prepare_geometry_edit(s, edit);
    if (s.GEO_FINIE == VRAI) {
        ETT[0]->clear();
        setInstruction(kCompleteInstruction);
        FINI->setText(text(kFlowPathsCaption));
        FINI->setVisible(true);
        FINI->setEnabled(true);
        ISOC->setVisible(true);
        // A catchment loaded while the channel was drawn comes back idle: its map is offered.
        ISOC->setEnabled(true);
        return;
    }
    setInstruction(kClickOutletInstruction);
    FINI->hide();
    ISOC->hide();
    FINI->setEnabled(false);
    ETT[1]->clear();
    ETT[0]->clear();
}

// Design size: the plane of 5835 x 5205 twips under the button strip.
QSize GeometryWindow::sizeHint() const { return twips_size(5835 + kMarginWidth, 5205 + kMarginHeight); }

void GeometryWindow::framed(QMdiSubWindow& frame) { frame.resize(frame.sizeHint()); }

void GeometryWindow::activated() { ctx.tutorial.geometryWindowFocused(); }

// Resize: lay the controls out, then clear and redraw the plane.
void GeometryWindow::resizeEvent(QResizeEvent* event) {
    ChildWindow::resizeEvent(event);
    if (SAUT_RESIZE) {
        SAUT_RESIZE = false;
        return;
    }
    QMdiSubWindow* f = frame();
    if (f != nullptr && f->isMinimized()) {
        SAUT_RESIZE = true;
        return;
    }
    const QSize outer = f != nullptr ? f->size() : size();
    if (!(px_to_twips(outer.height()) > kMarginHeight + 440 && px_to_twips(outer.width()) > 200)) return;
    layoutControls(px_to_twips(width()));
    redrawPlane();
}

void GeometryWindow::layoutControls(int w) {
    const int h = px_to_twips(height());
    IDB->setGeometry(twips_rect(0, kPlaneTop, w - kMarginWidth, h - kMarginHeight));
    int carreRight = 0;
    if (w >= kFullButtonsWidth) {
        FINI->setGeometry(twips_rect(0, kButtonTop, 1035, kButtonHeight));
        ISOC->setGeometry(twips_rect(1080, kButtonTop, 1125, kButtonHeight));
        CARRE->setGeometry(twips_rect(2220, kButtonTop, 255, kButtonHeight));
        carreRight = 2220 + 255;
    } else {
        const int u = (w - 60) / 9;
        FINI->setGeometry(twips_rect(0, kButtonTop, 4 * u, kButtonHeight));
        ISOC->setGeometry(twips_rect(4 * u + 45, kButtonTop, 4 * u, kButtonHeight));
        CARRE->setGeometry(twips_rect(8 * u + 60, kButtonTop, u, kButtonHeight));
        carreRight = 9 * u + 60;
    }
    // The counter sits where ISOC stands, which is hidden while points are counted.
    ETT[0]->setGeometry(twips_rect(1100, kButtonTop, 1100, kButtonHeight));
    const int readoutLeft = std::max(carreRight + 90, w - kReadoutWidth);
    ETT[1]->setGeometry(twips_rect(readoutLeft, kButtonTop, kReadoutWidth, kButtonHeight));
    ETT[2]->setGeometry(twips_rect(60, kInstructionTop, std::max(0, w - 120), kInstructionHeight));
}

void GeometryWindow::redrawPlane() {
    const int16_t dim = ctx.state.DIM_SURF;
    IDB->setScale(0, dim, dim, 0);
    IDB->clear();
    if (ctx.state.GEO_FINIE != VRAI) DESS_GRILLE(dim, *IDB, ctx.services);
    DESS_GEO(ctx.state, *IDB);
}

// CARRE: sizes the window so that the plane is square; a window of the right size already
// gets no resize event, so it is redrawn at once. A maximised window is first restored.
void GeometryWindow::clickSquare() {
    QMdiSubWindow* f = frame();
    if (f == nullptr) return;
    if (f->isMaximized() || f->isMinimized()) f->showNormal();
    // Never so small that the buttons lose their captions.
    const int side = std::max(std::min(IDB->width(), IDB->height()), twips_to_px(kFullButtonsWidth - kMarginWidth));
    const QSize border = f->size() - size();
    const QSize target = QSize(side + twips_to_px(kMarginWidth), side + twips_to_px(kMarginHeight)) + border;
    if (f->size() == target) {
        redrawPlane();
        return;
    }
    f->resize(target);
}

void GeometryWindow::REF(const QString& code) {
    if (code.isEmpty()) return;
    const QString instruction = ETT[2]->text();
    IDB->clear();
    DESS_GEO(ctx.state, *IDB);
    DESS_GRILLE(ctx.state.DIM_SURF, *IDB, ctx.services);
    loadSetup();
    if (ctx.state.GEO_FINIE == VRAI) keepModeUnderWay(instruction);
}

// The set-up of a complete catchment offers the idle buttons; a sub-basin deleted during an
// animation, the channel drawing or the wait for an outlet must not end that mode's buttons
// and instruction.
void GeometryWindow::keepModeUnderWay(const QString& instruction) {
    const ProjectState& s = ctx.state;
    switch (s.ETAT_GEO) {
    case GeoMode::Animating:
    case GeoMode::StopRequested:
        FINI->setText(text(kStopCaption));
        ISOC->setEnabled(false);
        break;
    case GeoMode::Channel:
        FINI->setText(text(kFinishCaption));
        FINI->setEnabled(s.NB_PT_CANAL > 1);
        ISOC->setEnabled(false);
        if (s.NB_PT_CANAL > 1) setCounter(s.NB_PT_CANAL);
        break;
    case GeoMode::PlacingOutlet: break;
    case GeoMode::Outline:
    case GeoMode::Network:
    case GeoMode::Complete: return;
    }
    ETT[2]->setText(instruction);
}

void GeometryWindow::FINI_VISIB() {
    FINI->setEnabled(true);
    ISOC->setEnabled(true);
}

void GeometryWindow::FINI_CLICK() {
    switch (ctx.state.ETAT_GEO) {
    case GeoMode::Outline: closeOutline(); break;
    case GeoMode::Network: finishNetwork(); break;
    case GeoMode::Complete: runFlowPaths(QGuiApplication::keyboardModifiers().testFlag(Qt::ShiftModifier)); break;
    case GeoMode::Animating: ctx.state.ETAT_GEO = GeoMode::StopRequested; break;
    case GeoMode::Channel: finishChannel(); break;
    case GeoMode::StopRequested:
    case GeoMode::PlacingOutlet: break;
    }
}

void GeometryWindow::enterChannelMode() {
    // The instruction of a stopped animation or of an abandoned outlet wait would stay otherwise.
    setInstruction(kCompleteInstruction);
    FINI->setText(text(kFinishCaption));
    FINI->setEnabled(false);
    ISOC->setEnabled(false);
}

bool GeometryWindow::queryUnload() {
    ProjectState& s = ctx.state;
    s.BSN_PRET = FAUX;
    if (s.GEO_FINIE == VRAI || s.FIN_APPLI == VRAI) return true;
    // A half-drawn catchment is not lost: the window only goes to an icon.
    if (QMdiSubWindow* f = frame()) f->showMinimized();
    return false;
}

void GeometryWindow::unloadHandler() {
    // A wait for a sub-basin outlet ends with its window; the next one starts idle.
    if (ctx.state.ETAT_GEO == GeoMode::PlacingOutlet) ctx.state.ETAT_GEO = GeoMode::Complete;
    ctx.state.OUV_BASSIN_G = FAUX;
}

void GeometryWindow::onMouseDown(Qt::MouseButton, bool, double x, double y) {
    pickTributaryStart(x, y);
    drawRubberBand(x, y, true);
}

void GeometryWindow::onMouseMoved(Qt::MouseButtons buttons, bool, double x, double y) {
    ProjectState& s = ctx.state;
    ETT[1]->setText(QString::fromStdString("x: " + format_number(x, "0") + "   y: " + format_number(y, "0")));
    if (s.ETAT_GEO == GeoMode::PlacingOutlet) return;
    IDB->setPointer(PointerShape::Cross);
    if (buttons == Qt::NoButton) return;
    pickTributaryStart(x, y);
    drawRubberBand(x, y, false);
}

// A press on a node, or a drag over one, starts the next node's segment from it (a tributary).
// The press itself counts: a quick drag may leave the node before the first move arrives.
void GeometryWindow::pickTributaryStart(double x, double y) {
    ProjectState& s = ctx.state;
    if (s.ETAT_GEO == GeoMode::Network && !finishing_ && pick_tributary_start(s, snap(x), snap(y)))
        IDB->setPointer(PointerShape::FourWay);
}

void GeometryWindow::onMouseUp(Qt::MouseButton, bool, double x, double y) {
    // The rubber band ends with the gesture: a refused point must not leave a red line that
    // looks like an edge or a reach.
    IDB->refresh();
    const int16_t sx = snap(x), sy = snap(y);
    switch (ctx.state.ETAT_GEO) {
    case GeoMode::Outline: addOutlinePoint(sx, sy); break;
    case GeoMode::Network:
        if (!finishing_) addNetworkNode(sx, sy);
        break;
    case GeoMode::PlacingOutlet: placeSubbasinOutlet(x, y); break;
    case GeoMode::Channel: addChannelPoint(sx, sy); break;
    case GeoMode::Complete:
    case GeoMode::StopRequested:
    case GeoMode::Animating: break;
    }
}

void GeometryWindow::onPlaneKey(int key) {
    if (key != Qt::Key_Backspace && key != Qt::Key_Delete) return;
    bool removed = false;
    switch (ctx.state.ETAT_GEO) {
    case GeoMode::Outline: removed = removeOutlinePoint(); break;
    case GeoMode::Network: removed = !finishing_ && removeNetworkNode(); break;
    case GeoMode::Channel: removed = removeChannelPoint(); break;
    case GeoMode::Complete:
    case GeoMode::StopRequested:
    case GeoMode::Animating:
    case GeoMode::PlacingOutlet: break;
    }
    if (!removed) return;
    IDB->clear();
    DESS_GRILLE(ctx.state.DIM_SURF, *IDB, ctx.services);
    DESS_GEO(ctx.state, *IDB);
}

// The rubber band joins the last confirmed point to the pointer without touching the kept image.
void GeometryWindow::drawRubberBand(double x, double y, bool press) {
    const ProjectState& s = ctx.state;
    IDB->setPersistent(false);
    if (!press) IDB->refresh();
    if (s.ETAT_GEO == GeoMode::Outline && s.NB_CONTOUR > 0) {
        const PointContour& from = s.PTS_CONTOUR[s.NB_CONTOUR - 1];
        IDB->line(from.x, from.y, x, y, kGeoRed);
        drawVertexSquare(*IDB, x, y, kGeoRed);
    } else if (s.ETAT_GEO == GeoMode::Network && s.NB_NOEUDS < int(s.NOEUDS.size())) {
        const Noeud& from = s.NOEUDS[s.NOEUDS[s.NB_NOEUDS].aval];
        IDB->line(from.x, from.y, x, y, kGeoRed);
        IDB->circle(x, y, 0.6, kGeoRed);
    } else if (s.ETAT_GEO == GeoMode::Channel && s.NB_PT_CANAL < int(s.PT_CANAL.size())) {
        const PointCanal& from = s.PT_CANAL[s.PT_CANAL[s.NB_PT_CANAL].prec];
        IDB->line(from.x, from.y, x, y, kGeoRed);
        if (press) IDB->circle(x, y, 0.6, kGeoRed);
        else drawVertexSquare(*IDB, x, y, kGeoRed);
    }
    IDB->setPersistent(true);
}

// Pointer position to whole grid units: nearest, halves to even, clamped to the plane.
int16_t GeometryWindow::snap(double v) const {
    const double r = std::nearbyint(v);
    return int16_t(std::clamp(r, 0.0, double(ctx.state.DIM_SURF)));
}

QString GeometryWindow::text(TextRef ref) const { return table_text(ctx.texts, ref); }

void GeometryWindow::setInstruction(TextRef ref) { ETT[2]->setText(text(ref)); }

void GeometryWindow::setCounter(int value) { ETT[0]->setText(QString::fromStdString(format_number(value, "00"))); }

void GeometryWindow::beepTwice() {
    ctx.services.beep();
    ctx.services.beep();
}

bool GeometryWindow::stillThere(const QPointer<GeometryWindow>& self, const ProjectState& state, uint64_t generation) {
    return !self.isNull() && !self->isUnloaded() && state.generation == generation;
}

}  // namespace kalven
