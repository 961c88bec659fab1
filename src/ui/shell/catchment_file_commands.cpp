#include "ui/shell/catchment_file_commands.h"

#include "core/runoff/unit_hydrograph.h"
#include "core/state/catchment_file.h"
#include "ui/characteristics/characteristics_window.h"
#include "ui/characteristics/subbasin_window.h"
#include "ui/geometry/geometry_window.h"
#include "ui/platform/notifications.h"
#include "ui/platform/services.h"
#include "ui/platform/table_text.h"
#include "ui/runoff/flood_hydrograph_window.h"
#include "ui/runoff/unit_hydrograph_window.h"
#include "ui/shell/file_command_support.h"
#include "ui/shell/main_window.h"
#include "ui/shell/menu_texts.h"

namespace kalven {

namespace {

constexpr TextRef kPathsLeaveOutlineMessage{15, 1};
constexpr TextRef kPathsLeaveOutlineTitle{15, 2};
constexpr TextRef kCatchmentSaveAsTitle{16, 1};
constexpr TextRef kCatchmentOpenTitle{16, 2};

FileKind catchment_kind(AppContext& ctx) {
    return FileKind{kCatchmentSaveAsTitle, kCatchmentOpenTitle, "BSN", ctx.state.FILTRE_BSN, kCatchmentSaveItem,
                    ctx.main.menus().BAS_SFICH};
}

// The windows open on the old catchment start over, in this order, then the two
// catchment windows come up with the geometry in front.
void show_loaded_catchment(AppContext& ctx) {
    ProjectState& s = ctx.state;
    ChildWindows& w = ctx.windows;
    notify_if_open<CharacteristicsWindow>(w, s.OUV_BASSIN_C, &CharacteristicsWindow::REF, "X");
    w.unload<SubbasinWindow>();
    notify_if_open<GeometryWindow>(w, s.OUV_BASSIN_G, &GeometryWindow::REF, "X");
    notify_if_open<UnitHydrographWindow>(w, s.OUV_HYDRO_U, &UnitHydrographWindow::REF_X, "X");
    notify_if_open<FloodHydrographWindow>(w, s.OUV_HYDRO_G, &FloodHydrographWindow::REF, "3");
    w.show<CharacteristicsWindow>();
    w.show<GeometryWindow>();
}

// Cells whose straight path to the network leaves the outline make the travel times approximate.
void warn_about_paths(AppContext& ctx) {
    if (ctx.state.CHEM_OK == VRAI) return;
    ctx.services.beep();
    ctx.services.message(table_text(ctx.texts, kPathsLeaveOutlineMessage),
                         table_text(ctx.texts, kPathsLeaveOutlineTitle), MessageIcon::Exclamation);
}

void catchment_ready(AppContext& ctx) {
    ctx.main.menus().MUSKI->setEnabled(true);
    ctx.state.BSN_PRET = VRAI;
}

}  // namespace

LoadOutcome load_catchment_command(AppContext& ctx) {
    const FileKind kind = catchment_kind(ctx);
    const std::optional<std::string> path = ask_path_to_open(ctx, kind);
    if (!path) {
        catchment_ready(ctx);
        return LoadOutcome::Cancelled;
    }
    ctx.services.setBusy(true);
    if (FileStatus status = load_catchment(*path, ctx.state); !status.ok()) {
        report_load_failure(ctx, status);
        return LoadOutcome::Refused;
    }
    show_saved_file(ctx, kind, *path);
    CALC_HU(ctx.state, true);
    CALC_HU(ctx.state, false);
    show_loaded_catchment(ctx);
    ctx.services.setBusy(false);
    warn_about_paths(ctx);
    catchment_ready(ctx);
    return LoadOutcome::Loaded;
}

void save_catchment_as_command(AppContext& ctx) {
    const FileKind kind = catchment_kind(ctx);
    const std::optional<std::string> path = ask_path_to_save(ctx, kind, ctx.state.FICH_BSN);
    if (!path) return;
    if (!write_with_report(ctx, kind, [&] { return ECRIT_BSN(ctx.state, *path); })) return;
    ctx.state.FICH_BSN = *path;
    show_saved_file(ctx, kind, *path);
}

void save_catchment_command(AppContext& ctx) {
    const FileKind kind = catchment_kind(ctx);
    const std::string path = ctx.state.FICH_BSN;
    if (write_with_report(ctx, kind, [&] { return ECRIT_BSN(ctx.state, path); }))
        show_saved_file(ctx, kind, path);
}

}  // namespace kalven
