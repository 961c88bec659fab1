/*
 * Runs the catchment's file commands. A load asks for a path; a cancelled dialog only marks the
 * catchment ready. Otherwise the file is loaded onto the plane while the busy state is shown. An
 * outline beyond the plane or another failure is reported and the load is refused. A successful
 * load recomputes both unit hydrographs, restarts the windows, clears catchmentChanged, warns
 * about paths and marks the catchment ready. A save writes through write_with_report; only a
 * successful write updates FICH_BSN and clears catchmentChanged.
 */
#include "ui/shell/catchment_file_commands.h"

#include "core/runoff/unit_hydrograph.h"
#include "core/state/catchment_file.h"
#include "ui/characteristics/characteristics_window.h"
#include "ui/characteristics/subbasin_window.h"
#include "ui/geometry/geometry_window.h"
#include "ui/platform/app_context.h"
#include "ui/platform/child_windows.h"
#include "ui/platform/services.h"
#include "ui/platform/table_text.h"
#include "ui/runoff/flood_hydrograph_window.h"
#include "ui/runoff/unit_hydrograph_window.h"
#include "ui/shell/change_notifications.h"
#include "ui/shell/file_command_support.h"
#include "ui/shell/menu_texts.h"

namespace kalven {

namespace {

constexpr TextRef kPathsLeaveOutlineMessage{15, 1};
constexpr TextRef kPathsLeaveOutlineTitle{15, 2};
constexpr TextRef kCatchmentSaveAsTitle{16, 1};
constexpr TextRef kCatchmentOpenTitle{16, 2};
constexpr TextRef kBeyondPlaneStart{820, 1};
constexpr TextRef kBeyondPlaneEnd{821, 1};
constexpr TextRef kLargerPlaneStart{822, 1};
constexpr TextRef kLargerPlaneFolder{823, 1};
constexpr TextRef kLargerPlaneRestart{824, 1};
constexpr TextRef kBeyondPlaneTitle{825, 1};

FileKind catchment_kind(AppContext& ctx) {
    return FileKind{kCatchmentSaveAsTitle, kCatchmentOpenTitle, "BSN", ctx.state.FILTRE_BSN, kCatchmentSaveItem,
                    SavedFile::Catchment};
}

// The windows open on the old catchment start over, in this order, then the two
// catchment windows come up with the geometry in front.
void show_loaded_catchment(AppContext& ctx) {
    // Open windows are told to start over before the two catchment windows are shown. Geometry is
    // shown last, so it ends up in front.
    notify_catchment_replaced(ctx);
    ctx.windows.show<CharacteristicsWindow>();
    ctx.windows.show<GeometryWindow>();
}

// Cells whose straight path to the network leaves the outline make the travel times approximate.
void warn_about_paths(AppContext& ctx) {
    // No message when CHEM_OK is VRAI.
    if (ctx.state.CHEM_OK == VRAI) return;
    ctx.services.beep();
    ctx.services.message(table_text(ctx.texts, kPathsLeaveOutlineMessage),
                         table_text(ctx.texts, kPathsLeaveOutlineTitle), MessageIcon::Exclamation);
}

// An outline beyond the plane would be drawn nowhere: the student learns which plane would show it
// (grid units) and where the settings file that sets it lies.
void report_outline_beyond_plane(AppContext& ctx, int16_t needed_plane) {
    // The busy state is cleared before the message box.
    ctx.services.setBusy(false);
    ctx.services.beep();
    // The message gives the current plane size DIM_SURF, the plane the outline needs, and the
    // folder REP_BASE.
    const QString text = table_text(ctx.texts, kBeyondPlaneStart) + QString::number(ctx.state.DIM_SURF) +
                         table_text(ctx.texts, kBeyondPlaneEnd) + "\n\n" + table_text(ctx.texts, kLargerPlaneStart) +
                         QString::number(needed_plane) + table_text(ctx.texts, kLargerPlaneFolder) + "\n" +
                         QString::fromStdString(ctx.state.REP_BASE) + "\n" + table_text(ctx.texts, kLargerPlaneRestart);
    ctx.services.message(text, table_text(ctx.texts, kBeyondPlaneTitle), MessageIcon::Exclamation);
}

void catchment_ready(AppContext& ctx) {
    ctx.shell.enableRouting(true);
    ctx.state.BSN_PRET = VRAI;
}

}  // namespace

LoadOutcome load_catchment_command(AppContext& ctx) {
    const std::optional<std::string> path = ask_path_to_open(ctx, catchment_kind(ctx));
    if (!path) {
        // A cancelled dialog still marks the catchment ready and enables routing.
        catchment_ready(ctx);
        return LoadOutcome::Cancelled;
    }
    return load_catchment_file(ctx, *path);
}

LoadOutcome load_catchment_file(AppContext& ctx, const std::string& path) {
    const FileKind kind = catchment_kind(ctx);
    ctx.services.setBusy(true);
    int16_t needed_plane = 0;
    // needed_plane is read only when the error is OutsidePlane.
    if (FileStatus status = load_catchment_on_plane(path, ctx.state, needed_plane); !status.ok()) {
        if (status.error == FileError::OutsidePlane)
            report_outline_beyond_plane(ctx, needed_plane);
        else
            report_load_failure(ctx, status);
        // A refused file skips catchment_ready.
        return LoadOutcome::Refused;
    }
    show_saved_file(ctx, kind, path);
    // The channel went with the old catchment, so there is nothing to route any more.
    ctx.shell.enableRoutedHydrograph(false);
    // Both unit hydrographs are computed before the windows are told, so the windows draw the new
    // values.
    CALC_HU(ctx.state, true);
    CALC_HU(ctx.state, false);
    show_loaded_catchment(ctx);
    // catchmentChanged is cleared only after the windows have started over on the new catchment.
    ctx.state.catchmentChanged = false;
    ctx.services.setBusy(false);
    // The path warning comes after the busy state is cleared.
    warn_about_paths(ctx);
    catchment_ready(ctx);
    return LoadOutcome::Loaded;
}

bool save_catchment_as_command(AppContext& ctx) {
    const FileKind kind = catchment_kind(ctx);
    const std::optional<std::string> path = ask_path_to_save(ctx, kind, ctx.state.FICH_BSN);
    if (!path) return false;
    // A failed write returns false and leaves FICH_BSN and catchmentChanged as they were.
    if (!write_with_report(ctx, kind, [&] { return ECRIT_BSN(ctx.state, *path); })) return false;
    ctx.state.FICH_BSN = *path;
    ctx.state.catchmentChanged = false;
    show_saved_file(ctx, kind, *path);
    return true;
}

bool save_catchment_command(AppContext& ctx) {
    const FileKind kind = catchment_kind(ctx);
    const std::string path = ctx.state.FICH_BSN;
    // The save goes to the stored FICH_BSN with no dialog.
    if (!write_with_report(ctx, kind, [&] { return ECRIT_BSN(ctx.state, path); })) return false;
    ctx.state.catchmentChanged = false;
    show_saved_file(ctx, kind, path);
    return true;
}

}  // namespace kalven
