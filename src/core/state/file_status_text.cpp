/*
 * Turns a FileStatus into text for a window: phrase_of picks one text-table reference per error
 * kind, TEXTE looks it up in the given table, and the status's detail, when present, follows in
 * parentheses.
 */
#include "core/state/file_status_text.h"

namespace kalven {

namespace {

constexpr TextRef kTruncatedPhrase{803, 1};
constexpr TextRef kBadCountPhrase{803, 2};
constexpr TextRef kBadIndexPhrase{804, 1};
constexpr TextRef kBadValuePhrase{804, 2};
constexpr TextRef kTooLongPhrase{804, 3};
constexpr TextRef kZeroStepPhrase{805, 1};
constexpr TextRef kSystemPhrase{805, 2};

// Errors with no phrase of their own share kSystemPhrase, None among them; each enumerator is
// still listed so the switch stays complete.
TextRef phrase_of(FileError error) {
    switch (error) {
    case FileError::Truncated: return kTruncatedPhrase;
    case FileError::BadCount: return kBadCountPhrase;
    case FileError::BadIndex: return kBadIndexPhrase;
    case FileError::BadValue: return kBadValuePhrase;
    case FileError::TooLong: return kTooLongPhrase;
    case FileError::ZeroStep: return kZeroStepPhrase;
    case FileError::None:
    case FileError::WrongSignature:
    case FileError::OutsidePlane:
    case FileError::System: break;
    }
    return kSystemPhrase;
}

}  // namespace

std::string file_error_text(const FileStatus& status, const TextTable& texts) {
    const std::string phrase = texts.TEXTE(phrase_of(status.error));
    if (status.detail.empty()) return phrase;
    // A Truncated status with detail "40 / 86" gives its phrase followed by " (40 / 86)".
    return phrase + " (" + status.detail + ")";
}

}  // namespace kalven
