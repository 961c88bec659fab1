// The one kind of failure the tool reports: a one-line message and exit status 2.
#pragma once

#include <stdexcept>
#include <string>

namespace kalven::cli {

// Exit statuses of the tool.
constexpr int kExitOk = 0;
constexpr int kExitRefused = 2;  // bad arguments or input, refused point, unreadable or unwritable file

// Thrown wherever the input cannot be used; main prints what() on one line and exits with 2.
class Failure : public std::runtime_error {
public:
    explicit Failure(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace kalven::cli
