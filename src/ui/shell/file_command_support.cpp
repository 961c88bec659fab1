/*
 * Shared by the catchment and rain file commands to open their dialogs, report load and write
 * failures, and set the Save item. A dialog request is built from a FileKind, with the state's
 * text-file and all-files filters added after the kind's own. A cancelled dialog and an empty
 * choice both come back as no path. Failure messages combine a prefix from the text table with the
 * description of the FileStatus. The Save item is named and enabled after a save, and reset to its
 * bare caption and disabled after a failed write.
 */
#include "ui/shell/file_command_support.h"

#include "core/state/file_status_text.h"
#include "core/state/short_name.h"
#include "ui/platform/app_context.h"
#include "ui/platform/services.h"
#include "ui/platform/table_text.h"


namespace kalven {

namespace {

constexpr TextRef kWrongSignatureMessage{18, 1};
constexpr TextRef kNameEllipsis{18, 2};  // stands for the left-out middle of a shortened file name
constexpr TextRef kWriteErrorPrefix{19, 1};
constexpr TextRef kReadErrorPrefix{19, 2};

QString text(const AppContext& ctx, TextRef ref) { return table_text(ctx.texts, ref); }

// Its own files first, then text files and all files.
FileDialogRequest dialog_request(const AppContext& ctx, const FileKind& kind, TextRef title) {
    FileDialogRequest request;
    request.title = text(ctx, title);
    request.defaultExtension = kind.extension;
    request.filter = QString::fromStdString(kind.filter + ctx.state.FILTRE_TXT + ctx.state.FILTRE_TOUS);
    request.filterIndex = 1;
    return request;
}

std::optional<std::string> path_of(const std::optional<QString>& chosen) {
    // An empty name is treated as a cancel, so callers need to check only for the absence of a
    // path.
    if (!chosen || chosen->isEmpty()) return std::nullopt;
    return chosen->toStdString();
}

}  // namespace

std::optional<std::string> ask_path_to_open(AppContext& ctx, const FileKind& kind) {
    FileDialogRequest request = dialog_request(ctx, kind, kind.openTitle);
    // Open needs an existing file; Save asks before overwriting instead.
    request.fileMustExist = true;
    return path_of(ctx.services.openFile(request));
}

std::optional<std::string> ask_path_to_save(AppContext& ctx, const FileKind& kind,
                                            const std::string& current) {
    FileDialogRequest request = dialog_request(ctx, kind, kind.saveAsTitle);
    request.fileName = QString::fromStdString(current);
    request.overwritePrompt = true;
    return path_of(ctx.services.saveFile(request));
}

void report_load_failure(AppContext& ctx, const FileStatus& status) {
    // Cleared before any message box, so the message never appears under the hourglass the load
    // command set before reading.
    ctx.services.setBusy(false);
    // A file of another kind returns early: it gets the beep and the critical message instead of
    // the read-error prefix.
    if (status.error == FileError::WrongSignature) {
        ctx.services.beep();
        ctx.services.message(text(ctx, kWrongSignatureMessage), QString(), MessageIcon::Critical);
        return;
    }
    ctx.services.message(text(ctx, kReadErrorPrefix) + QString::fromStdString(file_error_text(status, ctx.texts)), QString(),
                         MessageIcon::Exclamation);
}

void show_saved_file(AppContext& ctx, const FileKind& kind, const std::string& path) {
    const std::string shortName = NOM_COURT(path, ctx.texts.TEXTE(kNameEllipsis));
    ctx.shell.setSaveItem(kind.file, text(ctx, kind.saveCaption) + QString::fromStdString(shortName), true);
}

bool write_with_report(AppContext& ctx, const FileKind& kind,
                       const std::function<FileStatus()>& write) {
    ctx.services.setBusy(true);
    const FileStatus status = write();
    // The pointer is reset on both outcomes before the message can show.
    ctx.services.setBusy(false);
    if (status.ok()) return true;
    ctx.services.message(text(ctx, kWriteErrorPrefix) + QString::fromStdString(file_error_text(status, ctx.texts)), QString(),
                         MessageIcon::Exclamation);
    // After a failed write the Save item no longer names a file and cannot be used until a later
    // save succeeds.
    ctx.shell.setSaveItem(kind.file, text(ctx, kind.saveCaption), false);
    return false;
}

}  // namespace kalven
