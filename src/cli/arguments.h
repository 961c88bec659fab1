// The command line: the subcommand, its options and operands, and the help text of each.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace kalven::cli {

enum class Command { Catchment, Rain, Dump, Study, Profile, Help };

struct Arguments {
    Command command = Command::Help;
    bool help = false;                         // --help: print the command's help and stop
    bool version = false;                      // --version: print the version and stop
    std::vector<std::string> operands;         // in order
    std::map<std::string, std::string> values;  // "--catchment" -> "c.BSN"; flags map to ""

    bool has(const std::string& option) const { return values.contains(option); }
    std::optional<std::string> value(const std::string& option) const;
};

// Parses argv[1..]: the subcommand first, then options in any order ("--opt VALUE", "--opt=VALUE",
// "-o VALUE"); a Failure names an unknown subcommand or option, a missing value or a wrong
// number of operands. "--ini PATH" is taken by every subcommand.
Arguments parse_arguments(const std::vector<std::string>& args);

// The usage of the tool, or of one subcommand.
std::string help_text(Command command);

// "kalven-cli" and the version, on one line.
std::string version_text();

}  // namespace kalven::cli
