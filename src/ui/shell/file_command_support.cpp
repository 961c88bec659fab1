#include "ui/shell/file_command_support.h"

#include "core/state/short_name.h"
#include "ui/platform/app_context.h"
#include "ui/platform/services.h"
#include "ui/platform/table_text.h"


namespace kalven {

namespace {

QString text(const AppContext& ctx, int16_t record, int16_t field) {
    return table_text(ctx.texts, record, field);
}

// Its own files first, then text files and all files.
FileDialogRequest dialog_request(const AppContext& ctx, const FileKind& kind, int16_t titleField) {
    FileDialogRequest request;
    request.title = text(ctx, kind.dialogTitles, titleField);
    request.defaultExtension = kind.extension;
    request.filter = QString::fromStdString(kind.filter + ctx.state.FILTRE_TXT + ctx.state.FILTRE_TOUS);
    request.filterIndex = 1;
    return request;
}

std::optional<std::string> path_of(const std::optional<QString>& chosen) {
    if (!chosen || chosen->isEmpty()) return std::nullopt;
    return chosen->toStdString();
}

}  // namespace

std::optional<std::string> ask_path_to_open(AppContext& ctx, const FileKind& kind) {
    FileDialogRequest request = dialog_request(ctx, kind, 2);
    request.fileMustExist = true;
    return path_of(ctx.services.openFile(request));
}

std::optional<std::string> ask_path_to_save(AppContext& ctx, const FileKind& kind,
                                            const std::string& current) {
    FileDialogRequest request = dialog_request(ctx, kind, 1);
    request.fileName = QString::fromStdString(current);
    request.overwritePrompt = true;
    return path_of(ctx.services.saveFile(request));
}

void report_load_failure(AppContext& ctx, const FileStatus& status) {
    ctx.services.setBusy(false);
    if (status.error == FileError::WrongSignature) {
        ctx.services.beep();
        ctx.services.message(text(ctx, 18, 1), QString(), MessageIcon::Critical);
        return;
    }
    ctx.services.message(text(ctx, 19, 2) + QString::fromStdString(status.description), QString(),
                         MessageIcon::Exclamation);
}

void show_saved_file(AppContext& ctx, const FileKind& kind, const std::string& path) {
    const std::string shortName = NOM_COURT(path, ctx.texts.TEXTE(18, 2));
    ctx.shell.setSaveItem(kind.file, text(ctx, kind.saveCaption, 1) + QString::fromStdString(shortName),
                          true);
}

bool write_with_report(AppContext& ctx, const FileKind& kind,
                       const std::function<FileStatus()>& write) {
    ctx.services.setBusy(true);
    const FileStatus status = write();
    ctx.services.setBusy(false);
    if (status.ok()) return true;
    ctx.services.message(text(ctx, 19, 1) + QString::fromStdString(status.description), QString(),
                         MessageIcon::Exclamation);
    ctx.shell.setSaveItem(kind.file, text(ctx, kind.saveCaption, 1), false);
    return false;
}

}  // namespace kalven
