// The outcome of reading or writing a catchment or rain file: an error value and its description.
#pragma once

#include <cstdio>
#include <string>
#include <utility>

namespace kalven {

enum class FileError {
    None,
    WrongSignature,  // not a file of this kind (the window says so with its own text)
    Truncated,       // the file ends before its layout does
    BadCount,        // a count is negative or beyond its 16-bit table limit
    BadIndex,        // an index points outside its table
    BadValue,        // a number is not finite or outside its range
    ZeroStep,        // an older-layout network of length 0 cannot be resampled
    TooLong,         // the comment is longer than a file may hold
    OutsidePlane,    // the outline reaches beyond the drawing plane (the window says so with its own text)
    System,          // the system refused to open, read, write or rename
};

struct FileStatus {
    FileError error = FileError::None;
    std::string description;  // empty on success; otherwise what went wrong, in English
    // The names and numbers of the description alone (a field and its value, a path), which a
    // window shows after a phrase of its own language; may be empty.
    std::string detail;

    bool ok() const { return error == FileError::None; }
};

inline FileStatus file_failure(FileError error, std::string description, std::string detail = {}) {
    return FileStatus{error, std::move(description), std::move(detail)};
}

// A number as a description shows it: 6 significant digits, "nan" and "inf" as such.
inline std::string describe_number(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}

}  // namespace kalven
