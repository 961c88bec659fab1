/*
 * The rain's Load, Save As and Save commands, all sharing one FileKind built by rain_kind from
 * fixed title texts, the "PLU" string, the current FILTRE_PLU and the rain Save caption. Load asks
 * for a path and hands it to load_rain_file, which reads it into the state, shows the file on the
 * Save item, recomputes net rain with PLUIE_NETTE and reopens the rain windows. Both saves write
 * through ECRIT_PLU and touch the state only after write_with_report reports success.
 */
#include "ui/shell/rain_file_commands.h"

#include "core/runoff/losses.h"
#include "core/state/rain_file.h"
#include "ui/platform/app_context.h"
#include "ui/platform/child_windows.h"
#include "ui/platform/services.h"
#include "ui/runoff/rain_editor.h"
#include "ui/runoff/scs_table_window.h"
#include "ui/shell/file_command_support.h"
#include "ui/shell/menu_texts.h"

namespace kalven {

namespace {

constexpr TextRef kRainSaveAsTitle{17, 1};
constexpr TextRef kRainOpenTitle{17, 2};

// Built afresh on each call, so the dialogs use FILTRE_PLU as it stands at that moment.
FileKind rain_kind(AppContext& ctx) {
    return FileKind{kRainSaveAsTitle, kRainOpenTitle, "PLU", ctx.state.FILTRE_PLU, kRainSaveItem, SavedFile::Rain};
}

// The windows drawn from the old rain go; the raw-rain window reopens on the new one.
void show_loaded_rain(AppContext& ctx) {
    ctx.windows.unload<ScsTableWindow>();
    ctx.windows.unload<RainEditor>();
    ctx.shell.unloadRoutedHydrograph();
    ctx.windows.show<RainEditor>();
}

}  // namespace

LoadOutcome load_rain_command(AppContext& ctx) {
    const std::optional<std::string> path = ask_path_to_open(ctx, rain_kind(ctx));
    if (!path) return LoadOutcome::Cancelled;
    return load_rain_file(ctx, *path);
}

LoadOutcome load_rain_file(AppContext& ctx, const std::string& path) {
    const FileKind kind = rain_kind(ctx);
    ctx.services.setBusy(true);
    if (FileStatus status = load_rain(path, ctx.state); !status.ok()) {
        report_load_failure(ctx, status);
        return LoadOutcome::Refused;
    }
    show_saved_file(ctx, kind, path);
    // Net rain is recomputed before the windows reopen, so they show figures for the new rain.
    PLUIE_NETTE(ctx.state);
    show_loaded_rain(ctx);
    // The rain now matches its file, so it counts as unchanged.
    ctx.state.rainChanged = false;
    ctx.services.setBusy(false);
    return LoadOutcome::Loaded;
}

bool save_rain_as_command(AppContext& ctx) {
    const FileKind kind = rain_kind(ctx);
    const std::optional<std::string> path = ask_path_to_save(ctx, kind, ctx.state.FICH_PLU);
    if (!path) return false;
    // On a failed or refused write this returns before FICH_PLU or rainChanged change, so the old
    // name stays.
    if (!write_with_report(ctx, kind, [&] { return ECRIT_PLU(ctx.state, *path); })) return false;
    ctx.state.FICH_PLU = *path;
    ctx.state.rainChanged = false;
    show_saved_file(ctx, kind, *path);
    return true;
}

// Unlike Save As, FICH_PLU is kept; only rainChanged and the Save item are refreshed after a
// successful write.
bool save_rain_command(AppContext& ctx) {
    const FileKind kind = rain_kind(ctx);
    const std::string path = ctx.state.FICH_PLU;
    if (!write_with_report(ctx, kind, [&] { return ECRIT_PLU(ctx.state, path); })) return false;
    ctx.state.rainChanged = false;
    show_saved_file(ctx, kind, path);
    return true;
}

}  // namespace kalven
