// The curve-number table window GR_SCS: the SCS computation of the 20 rain steps, row by row.
#pragma once

#include "ui/platform/child_window.h"

#include <QString>

class QTableWidget;

namespace kalven {

class ScsTableWindow : public ChildWindow {
    Q_OBJECT

public:
    explicit ScsTableWindow(AppContext& context);

    // Notification box: any non-empty code refills the table.
    static constexpr const char* kRefill = "X";
    void REF(const QString& code);

    // The grid: 3 header rows, then one row per rain step; column 0 is the step.
    QTableWidget* grid() const { return GRI; }
    // Natural size of the grid in twips, from its column widths and row heights.
    int naturalWidthTwips() const { return naturalW_; }
    int naturalHeightTwips() const { return naturalH_; }

protected:
    void framed(QMdiSubWindow& frame) override;
    void unloadHandler() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildHeaders();
    void sizeGrid();
    void fill();
    void setCell(int row, int column, const QString& text, bool bold);

    QTableWidget* GRI = nullptr;
    int naturalW_ = 0;  // twips
    int naturalH_ = 0;  // twips
};

}  // namespace kalven
