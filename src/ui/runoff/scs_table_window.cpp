/*
 * Shows the SCS computation for each rain step as a read-only grid. The grid has three header
 * rows, then one row per step, in seven columns: the step, three rain columns and three runoff
 * columns. The constructor marks the window open in the shared state, fills the headers, sizes the
 * grid from the font, and fills the body through REF. The natural size computed by sizeGrid sets
 * the frame's first size, and resizeEvent uses it to bring a larger frame back around the grid.
 * REF with a non-empty code rebuilds every body cell from scs_table_rows.
 */
#include "ui/runoff/scs_table_window.h"

#include "core/runoff/scs_table.h"
#include "core/text/number_format.h"
#include "ui/platform/app_context.h"
#include "ui/platform/table_text.h"
#include "ui/platform/twips.h"
#include "ui/shell/help.h"

#include <QHeaderView>
#include <QMdiSubWindow>
#include <QResizeEvent>
#include <QTableWidget>

namespace kalven {

namespace {

constexpr TextRef kScsTableCaption{111, 1};
constexpr TextRef kStepHeader{112, 1};
// Headers of the rain columns and of the runoff columns, three rows per column, by field.
constexpr TextRef kRainHeaders{112, 3};
constexpr TextRef kRunoffHeaders{113, 1};

constexpr int kHelpPage = 5;
constexpr int kHeaderRows = 3;
constexpr int kColumns = 7;
constexpr int kRows = kHeaderRows + NB_PAS_PLUIE;
// Room the cell margins take around a text, pixels.
constexpr int kCellPaddingPx = 8;

QString number_text(float value, const char* format) {
    return QString::fromStdString(format_number(value, format));
}

}  // namespace

// The grid is created with every row, header rows included, before buildHeaders and fill place
// items into it.
ScsTableWindow::ScsTableWindow(AppContext& context) : ChildWindow(context, "GR_SCS") {
    ctx.state.OUV_GR_SCS = VRAI;
    setWindowTitle(table_text(ctx.texts, kScsTableCaption));
    GRI = new QTableWidget(kRows, kColumns, this);
    GRI->setObjectName("GRI");
    GRI->horizontalHeader()->hide();
    GRI->verticalHeader()->hide();
    GRI->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GRI->setSelectionMode(QAbstractItemView::SingleSelection);
    buildHeaders();
    sizeGrid();
    REF(kRefill);
    install_help_key(*this, ctx, kHelpPage);
}

// A new item replaces the old one on each call. Headers are centred and numbers are right-aligned,
// and the header rows and the step column take the button colour of the palette.
void ScsTableWindow::setCell(int row, int column, const QString& text, bool bold) {
    auto* item = new QTableWidgetItem(text);
    if (bold) {
        QFont f = item->font();
        f.setBold(true);
        item->setFont(f);
    }
    const bool header = row < kHeaderRows;
    item->setTextAlignment(header ? Qt::AlignCenter : (Qt::AlignRight | Qt::AlignVCenter));
    if (header || column == 0) item->setBackground(palette().button());
    GRI->setItem(row, column, item);
}

void ScsTableWindow::buildHeaders() {
    const TextTable& t = ctx.texts;
    for (int j = 0; j < kHeaderRows; ++j) {
        setCell(j, 0, j == 2 ? table_text(t, kStepHeader) : QString(), true);
        for (int c = 0; c < 3; ++c) {
            // Column c of each group takes field j + 3c. For example, the third rain column's
            // second header row uses field 1 + 6 = 7 from kRainHeaders.
            setCell(j, 1 + c, table_text(t, kRainHeaders.plusField(j + 3 * c)), true);
            setCell(j, 4 + c, table_text(t, kRunoffHeaders.plusField(j + 3 * c)), true);
        }
    }
}

// Column 0 as wide as its title, the others as wide as "XXXXXXX"; rows 1.2 "X" high.
void ScsTableWindow::sizeGrid() {
    QFont bold = font();
    bold.setBold(true);
    const QFontMetrics plain(font());
    const QFontMetrics heavy(bold);
    // For example, a bold font 16 pixels high gives rows of ceil(19.2) = 20 pixels.
    const int row_h = static_cast<int>(std::ceil(1.2 * heavy.height()));
    for (int r = 0; r < kRows; ++r) GRI->setRowHeight(r, row_h);
    GRI->setColumnWidth(0, heavy.horizontalAdvance(table_text(ctx.texts, kStepHeader)) + kCellPaddingPx);
    int width = GRI->columnWidth(0);
    for (int c = 1; c < kColumns; ++c) {
        GRI->setColumnWidth(c, plain.horizontalAdvance("XXXXXXX") + kCellPaddingPx);
        width += GRI->columnWidth(c);
    }
    naturalW_ = px_to_twips(width);
    // Since every row has the same height, this counts twenty body rows plus one more row, then
    // adds 580 twips.
    naturalH_ = px_to_twips(20 * GRI->rowHeight(1) + GRI->rowHeight(0)) + 580;
}

void ScsTableWindow::framed(QMdiSubWindow& frame) {
    // The frame adds 140 twips of width and 490 of height around the grid's natural size.
    frame.resize(twips_size(naturalW_ + 140, naturalH_ + 490));
}

void ScsTableWindow::unloadHandler() { ctx.state.OUV_GR_SCS = FAUX; }

// The grid keeps its natural size; a window larger than it is brought back around it.
void ScsTableWindow::resizeEvent(QResizeEvent* event) {
    ChildWindow::resizeEvent(event);
    QMdiSubWindow* f = frame();
    if (f == nullptr || f->isMinimized()) return;
    const int outer_h = px_to_twips(f->height());
    const int outer_w = px_to_twips(f->width());
    int grid_h = px_to_twips(height());
    int grid_w = px_to_twips(width());
    if (f->isMaximized()) {
        // A maximized frame is not resized. The grid is only held to its natural size when there
        // is room for it.
        if (outer_h >= naturalH_) grid_h = naturalH_;
        if (outer_w >= naturalW_) grid_w = naturalW_;
    } else {
        // A frame smaller than 400 twips in both directions is left as it is.
        if (outer_h < 400 && outer_w < 400) return;
        QSize back = f->size();
        if (outer_h >= naturalH_) {
            grid_h = naturalH_ + 100;
            back.setHeight(twips_to_px(naturalH_ + 490));
        }
        if (outer_w >= naturalW_) {
            grid_w = naturalW_ + 50;
            back.setWidth(twips_to_px(naturalW_ + 140));
        }
        // The frame is resized only when its size differs, so the resize this causes does not
        // repeat.
        if (back != f->size()) f->resize(back);
    }
    GRI->setGeometry(twips_rect(0, 0, grid_w, grid_h));
}

void ScsTableWindow::REF(const QString& code) {
    if (code.isEmpty()) return;
    fill();
}

void ScsTableWindow::fill() {
    const auto rows = scs_table_rows(ctx.state);
    for (int k = 0; k < NB_PAS_PLUIE; ++k) {
        const ScsTableRow& r = rows[k];
        const int row = kHeaderRows + k;
        setCell(row, 0, QString::number(r.step), true);
        setCell(row, 1, number_text(r.raw_mm_h, "0.0 "), false);
        setCell(row, 2, number_text(r.raw_mm, "0.0 "), false);
        setCell(row, 3, number_text(r.cumulative_mm, "0.0 "), false);
        setCell(row, 4, number_text(r.cumulative_runoff_mm, "0.00 "), false);
        setCell(row, 5, number_text(r.step_runoff_mm, "0.0 "), false);
        setCell(row, 6, number_text(r.net_mm_h, "0.0 "), false);
    }
    // Clears the current cell so that no cell looks selected after a refill.
    GRI->setCurrentCell(-1, -1);
}

}  // namespace kalven
