#include "cli/arguments.h"

#include <algorithm>
#include <array>

#include "cli/failure.h"

namespace kalven::cli {

namespace {

struct OptionSpec {
    const char* name;
    bool takes_value;
};

struct CommandSpec {
    Command command;
    const char* name;
    std::size_t operands;
    std::vector<OptionSpec> options;
};

const std::vector<CommandSpec>& command_specs() {
    static const std::vector<CommandSpec> specs = {
        {Command::Catchment, "catchment", 1, {{"-o", true}, {"--skip-refused", false}, {"--ini", true}}},
        {Command::Rain, "rain", 1, {{"-o", true}, {"--ini", true}}},
        {Command::Dump, "dump", 1, {{"-o", true}, {"--ini", true}}},
        {Command::Study,
         "study",
         0,
         {{"--catchment", true}, {"--rain", true}, {"--format", true}, {"-o", true}, {"--ini", true}}},
    };
    return specs;
}

const OptionSpec* find_option(const CommandSpec& spec, const std::string& name) {
    const auto it = std::find_if(spec.options.begin(), spec.options.end(),
                                 [&](const OptionSpec& o) { return name == o.name; });
    return it == spec.options.end() ? nullptr : &*it;
}

void take_option(const CommandSpec& spec, const std::vector<std::string>& args, std::size_t& i, Arguments& out) {
    const std::string& arg = args[i];
    const std::size_t equals = arg.find('=');
    const std::string name = arg.substr(0, equals);
    const OptionSpec* option = find_option(spec, name);
    if (option == nullptr) throw Failure(std::string(spec.name) + ": unknown option " + name + " (see --help)");
    if (!option->takes_value) {
        if (equals != std::string::npos) throw Failure(std::string(spec.name) + ": " + name + " takes no value");
        out.values[name] = "";
        return;
    }
    if (equals != std::string::npos) {
        out.values[name] = arg.substr(equals + 1);
        return;
    }
    if (i + 1 >= args.size()) throw Failure(std::string(spec.name) + ": " + name + " needs a value");
    out.values[name] = args[++i];
}

}  // namespace

std::optional<std::string> Arguments::value(const std::string& option) const {
    const auto it = values.find(option);
    if (it == values.end()) return std::nullopt;
    return it->second;
}

Arguments parse_arguments(const std::vector<std::string>& args) {
    Arguments out;
    if (args.empty() || args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
        out.help = true;
        return out;
    }
    const auto& specs = command_specs();
    const auto spec = std::find_if(specs.begin(), specs.end(), [&](const CommandSpec& s) { return args[0] == s.name; });
    if (spec == specs.end()) throw Failure("unknown command \"" + args[0] + "\" (see kalven-cli --help)");
    out.command = spec->command;
    for (std::size_t i = 1; i < args.size(); ++i) {
        if (args[i] == "--help" || args[i] == "-h") {
            out.help = true;
        } else if (args[i].size() > 1 && args[i][0] == '-') {
            take_option(*spec, args, i, out);
        } else {
            out.operands.push_back(args[i]);
        }
    }
    if (!out.help && out.operands.size() != spec->operands)
        throw Failure(std::string(spec->name) + ": expected " + std::to_string(spec->operands) + " file name" +
                      (spec->operands == 1 ? "" : "s") + " besides the options, got " +
                      std::to_string(out.operands.size()) + " (see --help)");
    return out;
}

}  // namespace kalven::cli
