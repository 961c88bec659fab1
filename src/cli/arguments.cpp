/*
 * Turns the tool's argument list into an Arguments record. A static table gives each subcommand
 * its name, its required number of operands and its accepted options. parse_arguments matches the
 * first word against that table, then walks the rest: words starting with a dash go to take_option
 * and every other word becomes an operand. Any mismatch throws Failure with a message naming the
 * subcommand, while help and version requests return before the table is consulted.
 */
#include "cli/arguments.h"

#include <algorithm>
#include <array>

#include "cli/failure.h"

namespace kalven::cli {

namespace {

struct OptionForm {
    const char* name;
    bool takes_value;
};

struct CommandForm {
    Command command;
    const char* name;
    std::size_t operands;
    std::vector<OptionForm> options;
};

// Built once on first use. study takes no operands, and every other subcommand takes exactly one.
const std::vector<CommandForm>& command_forms() {
    static const std::vector<CommandForm> forms = {
        {Command::Catchment, "catchment", 1, {{"-o", true}, {"--skip-refused", false}, {"--ini", true}}},
        {Command::Rain, "rain", 1, {{"-o", true}, {"--ini", true}}},
        {Command::Dump, "dump", 1, {{"-o", true}, {"--ini", true}}},
        {Command::Study,
         "study",
         0,
         {{"--catchment", true}, {"--rain", true}, {"--format", true}, {"-o", true}, {"--ini", true}}},
        {Command::Profile, "profile", 1, {{"--rain", true}, {"--runs", true}, {"-o", true}, {"--ini", true}}},
    };
    return forms;
}

const OptionForm* find_option(const CommandForm& form, const std::string& name) {
    const auto it = std::find_if(form.options.begin(), form.options.end(),
                                 [&](const OptionForm& o) { return name == o.name; });
    return it == form.options.end() ? nullptr : &*it;
}

// May advance i past a separate value. Example: "-o out.csv" stores values["-o"] = "out.csv" and
// skips "out.csv". "--rain=a.PLU" splits at the first '='. A flag written with "=" is refused, and
// a repeated option overwrites its earlier value.
void take_option(const CommandForm& form, const std::vector<std::string>& args, std::size_t& i, Arguments& out) {
    const std::string& arg = args[i];
    const std::size_t equals = arg.find('=');
    const std::string name = arg.substr(0, equals);
    const OptionForm* option = find_option(form, name);
    if (option == nullptr) throw Failure(std::string(form.name) + ": unknown option " + name + " (see --help)");
    if (!option->takes_value) {
        if (equals != std::string::npos) throw Failure(std::string(form.name) + ": " + name + " takes no value");
        out.values[name] = "";
        return;
    }
    if (equals != std::string::npos) {
        out.values[name] = arg.substr(equals + 1);
        return;
    }
    if (i + 1 >= args.size()) throw Failure(std::string(form.name) + ": " + name + " needs a value");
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
    // An empty list or a leading help word returns help with the command left as Help.
    if (args.empty() || args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
        out.help = true;
        return out;
    }
    if (args[0] == "--version") {
        out.version = true;
        return out;
    }
    const auto& forms = command_forms();
    const auto form = std::find_if(forms.begin(), forms.end(), [&](const CommandForm& f) { return args[0] == f.name; });
    if (form == forms.end()) throw Failure("unknown command \"" + args[0] + "\" (see kalven-cli --help)");
    out.command = form->command;
    for (std::size_t i = 1; i < args.size(); ++i) {
        // A help word after the subcommand only sets the flag, so the options that follow are
        // still checked.
        if (args[i] == "--help" || args[i] == "-h") {
            out.help = true;
        } else if (args[i].size() > 1 && args[i][0] == '-') {
            take_option(*form, args, i, out);
        } else {
            out.operands.push_back(args[i]);
        }
    }
    // The operand count is enforced only when help was not asked for.
    if (!out.help && out.operands.size() != form->operands)
        throw Failure(std::string(form->name) + ": expected " + std::to_string(form->operands) + " file name" +
                      (form->operands == 1 ? "" : "s") + " besides the options, got " +
                      std::to_string(out.operands.size()) + " (see --help)");
    return out;
}

}  // namespace kalven::cli
