/*
 * Asks before a command drops unsaved catchment or rain work. Both public functions give
 * may_be_dropped a flag, a question text and a save routine. With nothing unsaved it returns true
 * without asking; otherwise the three-button question decides: Save returns the save's own result,
 * Discard gives true, Cancel false. The save routine uses Save As while the file has no name.
 */
#include "ui/shell/unsaved_changes.h"

#include "ui/platform/app_context.h"
#include "ui/platform/services.h"
#include "ui/platform/table_text.h"
#include "ui/shell/catchment_file_commands.h"
#include "ui/shell/rain_file_commands.h"

#include <functional>

namespace kalven {

namespace {

constexpr TextRef kSaveCatchmentQuestion{810, 1};
constexpr TextRef kSaveRainQuestion{811, 1};
constexpr TextRef kUnsavedChangesTitle{812, 1};
constexpr TextRef kSaveCaption{813, 1};
constexpr TextRef kDiscardCaption{813, 2};
constexpr TextRef kCancelCaption{813, 3};

// save runs only for the Save choice, so a cancelled dialog or failed write inside it also yields
// false.
bool may_be_dropped(AppContext& ctx, bool unsaved, TextRef question, const std::function<bool()>& save) {
    if (!unsaved) return true;
    const TextTable& t = ctx.texts;
    const SaveQuestion asked{table_text(t, question), table_text(t, kUnsavedChangesTitle),
                             table_text(t, kSaveCaption), table_text(t, kDiscardCaption),
                             table_text(t, kCancelCaption)};
    switch (ctx.services.askToSave(asked)) {
        case SaveChoice::Save: return save();
        case SaveChoice::Discard: return true;
        case SaveChoice::Cancel: break;
    }
    // Cancel, or any choice not handled above, keeps the command from going on.
    return false;
}

}  // namespace

// Only what the Save items could write counts: a finished geometry, a rain with a bar.
bool catchment_may_be_dropped(AppContext& ctx) {
    const ProjectState& s = ctx.state;
    return may_be_dropped(ctx, s.catchmentChanged && s.GEO_FINIE == VRAI, kSaveCatchmentQuestion, [&] {
        // An empty FICH_BSN means no name yet, so Save As opens its dialog instead of writing.
        return s.FICH_BSN.empty() ? save_catchment_as_command(ctx) : save_catchment_command(ctx);
    });
}

bool rain_may_be_dropped(AppContext& ctx) {
    const ProjectState& s = ctx.state;
    return may_be_dropped(ctx, s.rainChanged && s.SOM_P_BRUTE != 0, kSaveRainQuestion, [&] {
        // Same choice for the rain: without FICH_PLU the Save As dialog comes first.
        return s.FICH_PLU.empty() ? save_rain_as_command(ctx) : save_rain_command(ctx);
    });
}

}  // namespace kalven
