/*
 * Replays a catchment description against a project state through the same core edit steps as the
 * geometry window, in a fixed order. build_catchment drives one Builder through the
 * characteristics, the outline, the network and each sub-basin. The Builder holds the state, the
 * options and a GeometryEditState that prepare_geometry_edit sets up and that the outline and
 * network clicks then share. Outline and node positions are snapped to the grid first, while
 * sub-basin clicks go in unsnapped. A refused click goes through refuse, which throws or, with
 * skip_refused, warns and carries on; steps that leave nothing to build on always throw.
 */
#include "cli/catchment_builder.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "cli/failure.h"
#include "cli/float_text.h"
#include "cli/refusal.h"
#include "core/geometry/attachment.h"
#include "core/geometry/edit_state.h"
#include "core/geometry/network.h"
#include "core/geometry/outline.h"
#include "core/geometry/raster.h"
#include "core/geometry/subbasins.h"
#include "core/geometry/travel_times.h"
#include "core/runoff/unit_hydrograph.h"

namespace kalven::cli {

namespace {

// Grid coordinates as the core edit calls take them; snap clamps each one to 0..DIM_SURF before it
// is narrowed to int16_t.
struct GridPoint {
    int16_t x = 0;
    int16_t y = 0;
};

// A release: nearest whole grid unit, halves to even, clamped to the plane.
GridPoint snap(const ProjectState& s, PlanePoint p) {
    // nearbyint follows the current rounding mode, which by default rounds halves to even: 2.5
    // gives 2 and 3.5 gives 4, -7.2 clamps to 0, and anything past DIM_SURF becomes DIM_SURF.
    const auto one = [&](double v) { return int16_t(std::clamp(std::nearbyint(v), 0.0, double(s.DIM_SURF))); };
    return GridPoint{one(p.x), one(p.y)};
}

std::string where_text(PlanePoint raw, GridPoint snapped) {
    const std::string grid = position_text(snapped.x, snapped.y);
    // The raw position appears only when snapping moved it: (12.4, 7) gives the raw text, then "
    // snapped to ", then the grid text, while (12, 7) gives the grid text alone.
    if (raw.x == snapped.x && raw.y == snapped.y) return grid;
    return position_text(raw.x, raw.y) + " snapped to " + grid;
}

// Its public methods must run in the order build_catchment calls them: characteristics prepares
// edit_, outline closes the outline and builds the raster, network finishes on those cells, and
// each sub-basin needs the finished network.
class Builder {
public:
    Builder(ProjectState& s, const BuildOptions& o) : s_(s), o_(o) {}

    void characteristics(const CatchmentDescription& d);
    void outline(const std::vector<PlanePoint>& points);
    void network(const std::vector<NodeClick>& nodes);
    void subbasin(const SubbasinClick& sb, std::size_t i);

private:
    void refuse(const std::string& point, const std::string& position, EditOutcome why) const;
    void close_and_raster(const std::vector<PlanePoint>& points);
    void finish_network();
    void warn_slopes(const BasinRecord& bv, const std::string& what) const;

    ProjectState& s_;
    const BuildOptions& o_;
    // Shared by every outline and network click; prepare_geometry_edit fills it before the first
    // click, and finish_network sets FIN_DEMANDEE on it.
    GeometryEditState edit_;
};

// Without skip_refused the first refused click ends the whole build; with it, the same message
// goes to warn, prefixed by "skipped", and the click is left out.
void Builder::refuse(const std::string& point, const std::string& position, EditOutcome why) const {
    const std::string message = refusal_message(o_.source + ": " + point, position, why);
    if (!o_.skip_refused) throw Failure(message);
    o_.warn("skipped " + message);
}

// Copies only the characteristics the description gives, so an absent one keeps whatever the
// record already holds.
void apply(BasinRecord& bv, const Characteristics& c) {
    if (c.pente_b) bv.PENTE_B = *c.pente_b;
    if (c.pente_r) bv.PENTE_R = *c.pente_r;
    if (c.type_couv) bv.TYPE_COUV = *c.type_couv;
    if (c.type_lit) bv.TYPE_LIT = *c.type_lit;
}

// The characteristics window's warning; the values stand all the same.
void Builder::warn_slopes(const BasinRecord& bv, const std::string& what) const {
    // Equal slopes pass silently; only a watercourse slope strictly above the surface slope is
    // reported, and it is kept as given.
    if (bv.PENTE_B < bv.PENTE_R)
        o_.warn("warning: " + what + ": the watercourse slope " + float_text(bv.PENTE_R) +
                " % is steeper than the surface slope " + float_text(bv.PENTE_B) + " %");
}

// snap reads DIM_SURF, so the plane size is settled here before any outline click; the edit state
// is prepared only after the plane and characteristics are in place.
void Builder::characteristics(const CatchmentDescription& d) {
    if (d.dim_surf) s_.DIM_SURF = *d.dim_surf;
    if (d.unite) s_.UNITE = *d.unite;
    if (d.comment) s_.COMMENT_BSN = *d.comment;
    apply(s_.BV[0], d.characteristics);
    warn_slopes(s_.BV[0], o_.source + ": catchment");
    prepare_geometry_edit(s_, edit_);
}

void Builder::outline(const std::vector<PlanePoint>& points) {
    for (std::size_t i = 0; i < points.size(); ++i) {
        const GridPoint p = snap(s_, points[i]);
        // Points go to AJ_CONTOUR in order, so when a point is skipped the next one is tried
        // against the outline accepted so far.
        const EditResult result = AJ_CONTOUR(s_, edit_, p.x, p.y);
        if (!result.accepted())
            refuse("outline[" + std::to_string(i) + "]", where_text(points[i], p), result.outcome);
    }
    // Reached whatever was skipped above; its own refusals always throw.
    close_and_raster(points);
}

// Finish in outline mode, then the raster; neither can be skipped, since nothing could follow.
void Builder::close_and_raster(const std::vector<PlanePoint>& points) {
    // The first outline point is the outlet. Its position labels both the closing and the raster
    // messages, since the closing segment returns to it.
    const PointContour outlet = s_.PTS_CONTOUR[0];
    const std::string position = position_text(outlet.x, outlet.y);
    const std::string name = o_.source + ": outline closing back to the outlet";
    const EditResult closing = close_outline(s_);
    if (!closing.accepted()) throw Failure(refusal_message(name, position, closing.outcome));
    // The callback returns true for every cell. TooManyCells is reported as the edit refusal of
    // that name, and any other result except Done means no cell lay inside.
    const RasterOutcome raster = BXY_IN(s_, edit_, [](int32_t) { return true; });
    if (raster == RasterOutcome::TooManyCells) throw Failure(refusal_message(name, position, EditOutcome::TooManyCells));
    if (raster != RasterOutcome::Done)
        throw Failure(o_.source + ": outline of " + std::to_string(points.size()) +
                      " points holds no cell (no odd grid point inside it)");
}

void Builder::network(const std::vector<NodeClick>& nodes) {
    // Node numbers of the description to node indices of the network, for the accepted nodes.
    std::map<int, int16_t> placed{{0, int16_t(0)}};
    // Description node k is nodes[k - 1], so placed is keyed i + 1, and key 0 stands for the
    // outlet at network index 0. A refused node never enters the map, so any later from that names
    // it throws, even under skip_refused.
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const std::string name = "network[" + std::to_string(i) + "]";
        if (nodes[i].from) {
            const auto start = placed.find(*nodes[i].from);
            if (start == placed.end())
                throw Failure(o_.source + ": " + name + ".from: node " + std::to_string(*nodes[i].from) +
                              " was refused, so nothing can start from it");
            // The press on the start node, as a student starts a tributary.
            const Noeud& from = s_.NOEUDS[std::size_t(start->second)];
            pick_tributary_start(s_, from.x, from.y);
        }
        // Snapped like outline points. The start node's own coordinates are already grid values
        // and go to pick_tributary_start as they are.
        const GridPoint p = snap(s_, nodes[i].at);
        const EditResult result = AJ_NOEUD(s_, edit_, p.x, p.y);
        if (result.accepted())
            placed[int(i) + 1] = result.index;
        else
            refuse(name, where_text(nodes[i].at, p), result.outcome);
    }
    finish_network();
}

// Finish in network mode once the cells are ready: resampling, attachment, unit hydrograph.
void Builder::finish_network() {
    // With every node skipped the network cannot be finished, so this throws even under
    // skip_refused.
    if (!network_can_finish(s_)) throw Failure(o_.source + ": network: no node was accepted, so it cannot be finished");
    edit_.FIN_DEMANDEE = true;
    finish_network_nodes(s_);
    int32_t leaving = 0;
    // leaving counts the calls of the second callback, which is the number the warning reports; it
    // is reported only when CHEM_OK is not VRAI.
    RATTACHE(s_, [](int32_t) { return true; }, [&leaving](int32_t) { ++leaving; });
    if (s_.CHEM_OK != VRAI)
        o_.warn("warning: " + o_.source + ": the straight paths of " + std::to_string(leaving) +
                " cells to the network leave the outline");
    s_.GEO_FINIE = VRAI;
    s_.HTOT_SB.assign(1, 0.0f);
    CALC_HU(s_, true);
    // These completion flags are set only after every step above has returned, since any failure
    // there throws first.
    s_.ETAT_GEO = GeoMode::Complete;
    s_.BSN_PRET = VRAI;
}

// The click in sub-basin mode, then the sub-basin window's Apply, then Active/Inactive.
void Builder::subbasin(const SubbasinClick& sb, std::size_t i) {
    // The click goes in unsnapped, as floats, and EXU_SB chooses the outlet point from it.
    const OutletChoice choice = EXU_SB(s_, sb.number, float(sb.click.x), float(sb.click.y));
    if (choice.outcome != OutletOutcome::Chosen) {
        // Only TooFar maps to TooFarFromNetwork; every other outcome except Chosen is reported as
        // upstream of a sub-basin.
        const EditOutcome why = choice.outcome == OutletOutcome::TooFar ? EditOutcome::TooFarFromNetwork
                                                                         : EditOutcome::UpstreamOfSubBasin;
        refuse("subbasins[" + std::to_string(i) + "] (sub-basin " + std::to_string(sb.number) + ")",
               position_text(sb.click.x, sb.click.y), why);
        // A skipped sub-basin gets no characteristics, colour or activity; its record is left as
        // it was.
        return;
    }
    place_subbasin(s_, choice.point, sb.number);
    BasinRecord& bv = s_.BV[std::size_t(sb.number)];
    apply(bv, sb.characteristics);
    if (sb.colour) bv.COULEUR = *sb.colour;
    warn_slopes(bv, o_.source + ": sub-basin " + std::to_string(sb.number));
    // Concentration times and unit hydrographs are recomputed after every placed sub-basin, not
    // once at the end.
    TEMPS_CONC(s_, false);
    CALC_HU(s_, false);
    // Deactivation comes after the computations, so an inactive sub-basin still has its times and
    // hydrograph computed before it is switched off.
    if (!sb.active) set_subbasin_active(s_, sb.number, false);
}

}  // namespace

// A Failure from any step leaves s partly built; callers that write the state do so only after
// this returns.
void build_catchment(ProjectState& s, const CatchmentDescription& d, const BuildOptions& options) {
    Builder builder(s, options);
    builder.characteristics(d);
    builder.outline(d.outline);
    builder.network(d.network);
    // Sub-basins go in description order. i only labels messages, while the sub-basin number comes
    // from each entry.
    for (std::size_t i = 0; i < d.subbasins.size(); ++i) builder.subbasin(d.subbasins[i], i);
}

}  // namespace kalven::cli
