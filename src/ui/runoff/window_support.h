// Small services the runoff windows share: table texts, the F1 key, placing a graph's plane.
#pragma once

#include <QRect>
#include <QString>

namespace kalven {

class DrawingArea;
class TextTable;
struct ProjectState;

// A text of the table as a Qt string.
QString table_text(const TextTable& texts, int record, int field);

// Places a graph's plane. A plane whose window is not shown yet gets its resize only when it
// is shown; the graph drawn meanwhile must already land on an image of the new size.
void set_plane_geometry(DrawingArea& plane, const QRect& rect);

// Whether any sub-basin is active, so that the curves with sub-basins are drawn beside the others.
bool sub_basin_active(const ProjectState& state);

}  // namespace kalven
