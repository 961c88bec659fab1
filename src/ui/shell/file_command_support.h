// What the catchment and rain file commands share: their dialogs, messages and the Save item's caption.
#pragma once

#include "core/state/file_status.h"
#include "core/text/text_table.h"
#include "ui/platform/shell.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace kalven {

struct AppContext;

// One kind of file as its commands see it.
struct FileKind {
    TextRef saveAsTitle;
    TextRef openTitle;
    QString extension;      // default extension, without the dot
    std::string filter;     // its own filter piece, offered first
    TextRef saveCaption;    // the Save item's bare caption
    SavedFile file;         // whose Save item names the file
};

// The Load dialog (file must exist); the chosen path, or nothing when cancelled.
std::optional<std::string> ask_path_to_open(AppContext& ctx, const FileKind& kind);

// The Save As dialog proposing current (empty when none), with an overwrite prompt.
std::optional<std::string> ask_path_to_save(AppContext& ctx, const FileKind& kind,
                                            const std::string& current);

// Default pointer, then: a file of another kind gets a beep and the critical "not this
// format" message; any other failure the read-error text and its description.
void report_load_failure(AppContext& ctx, const FileStatus& status);

// The Save item named after the file (its short name) and enabled.
void show_saved_file(AppContext& ctx, const FileKind& kind, const std::string& path);

// Writes with the hourglass. On failure: the write-error text and its description, and the
// Save item back to its bare caption, disabled. True on success.
bool write_with_report(AppContext& ctx, const FileKind& kind,
                       const std::function<FileStatus()>& write);

}  // namespace kalven
