/*
 * Runs the tool's subcommands. run_tool parses the arguments, run_command dispatches on the
 * command, and each handler reads its inputs, sets up a Program from the settings, then writes a
 * file or text. The catchment, rain and profile commands parse their descriptions fully before the
 * program is set up. Warnings reach err through warner as one prefixed line each, and run_tool
 * turns any std::exception into one such line and exit status 2.
 */
#include "cli/commands.h"

#include <charconv>
#include <fstream>
#include <ostream>

#include "cli/catchment_builder.h"
#include "cli/catchment_description.h"
#include "cli/dump.h"
#include "cli/failure.h"
#include "cli/json_output.h"
#include "cli/profile.h"
#include "cli/rain_description.h"
#include "cli/study.h"
#include "core/state/catchment_file.h"
#include "core/state/rain_file.h"
#include "core/text/settings.h"

namespace kalven::cli {

namespace {

// Control characters would break the one-line promise of a message.
std::string one_line(std::string text) {
    // Newline, carriage return and tab become spaces; other control characters pass through
    // unchanged.
    for (char& c : text)
        if (c == '\n' || c == '\r' || c == '\t') c = ' ';
    return text;
}

std::string required(const Arguments& args, const std::string& option, const char* command) {
    const auto value = args.value(option);
    // An empty value counts as missing, so an empty -o path is refused like an absent one.
    if (!value || value->empty()) throw Failure(std::string(command) + ": " + option + " is required (see --help)");
    return *value;
}

// Text results go to the -o file, or to standard output without -o or with "-o -".
void write_text(const Arguments& args, const std::string& text, std::ostream& out) {
    const auto path = args.value("-o");
    if (!path || *path == "-") {
        out << text;
        return;
    }
    // Binary mode writes line endings exactly as the text holds them, and trunc replaces any
    // existing file.
    std::ofstream file(*path, std::ios::binary | std::ios::trunc);
    file << text;
    file.close();
    // Checked after close, so a failed open, write or final flush all end as this Failure.
    if (!file) throw Failure(*path + ": cannot be written");
}

Warn warner(std::ostream& err) {
    // err is captured by reference, so the returned function must not outlive the stream it was
    // made from.
    return [&err](const std::string& line) { err << "kalven-cli: " << one_line(line) << '\n'; };
}

void catchment_command(const Arguments& args, const SettingsLookup& lookup, std::ostream& err) {
    // operands[0] is read without a size check; the argument parser must already have given this
    // command an operand.
    const std::string source = args.operands[0];
    const std::string output = required(args, "-o", "catchment");
    const CatchmentDescription description = parse_catchment_description(read_json_file(source), source);
    Program program;
    set_up_program(program, lookup, warner(err));
    // --skip-refused applies only here; profile always builds with skipping off.
    const BuildOptions options{source, args.has("--skip-refused"), warner(err)};
    build_catchment(program.state, description, options);
    // Reached only if the build did not throw, so no catchment file is written for a failed build.
    if (const FileStatus status = ECRIT_BSN(program.state, output); !status.ok())
        throw Failure(output + ": cannot be written: " + status.description);
}

void rain_command(const Arguments& args, const SettingsLookup& lookup, std::ostream& err) {
    const std::string source = args.operands[0];
    const std::string output = required(args, "-o", "rain");
    const RainDescription description = parse_rain_description(read_json_file(source), source);
    Program program;
    set_up_program(program, lookup, warner(err));
    apply_rain(program.state, description);
    if (const FileStatus status = ECRIT_PLU(program.state, output); !status.ok())
        throw Failure(output + ": cannot be written: " + status.description);
}

void study_command(const Arguments& args, const SettingsLookup& lookup, std::ostream& out, std::ostream& err) {
    const std::string catchment = required(args, "--catchment", "study");
    const std::string rain = required(args, "--rain", "study");
    // json is the default. Anything else except csv is refused before the program is set up.
    const std::string format = args.value("--format").value_or("json");
    if (format != "json" && format != "csv") throw Failure("study: --format must be json or csv, not \"" + format + "\"");
    Program program;
    set_up_program(program, lookup, warner(err));
    // The returned pas_hyd goes to whichever writer the format chose.
    const int32_t pas_hyd = compute_study(program.state, catchment, rain, warner(err));
    write_text(args, format == "csv" ? study_csv(program.state, pas_hyd) : json_text(study_json(program.state, pas_hyd)),
               out);
}

int32_t runs_of(const Arguments& args) {
    const std::string text = args.value("--runs").value_or("5");
    int32_t runs = 0;
    // from_chars must consume the whole text. "5x" stops short of the end, "0" and "-3" fail the
    // lower bound, and a value beyond int32_t returns an error code.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), runs);
    if (error != std::errc() || end != text.data() + text.size() || runs < 1)
        throw Failure("profile: --runs must be a whole number of at least 1, not \"" + text + "\"");
    return runs;
}

void profile_command(const Arguments& args, const SettingsLookup& lookup, std::ostream& out, std::ostream& err) {
    const std::string source = args.operands[0];
    const int32_t runs = runs_of(args);
    const CatchmentDescription description = parse_catchment_description(read_json_file(source), source);
    Program program;
    set_up_program(program, lookup, warner(err));
    build_catchment(program.state, description, BuildOptions{source, false, warner(err)});
    // Without --rain, the chain is profiled with whatever rain the program setup left in the
    // state.
    if (const auto rain = args.value("--rain"))
        apply_rain(program.state, parse_rain_description(read_json_file(*rain), *rain));
    write_text(args, json_text(profile_json(profile_chain(program.state, runs))), out);
}

// The plane of the settings when they can be read; dump needs nothing else from them, so settings
// that cannot be read leave the plane unchecked.
std::optional<PlaneSetting> settings_plane(const SettingsLookup& lookup) {
    const auto file = settings_file(lookup);
    const Settings settings = LIT_INI(file);
    if (settings.must_end) return std::nullopt;
    return PlaneSetting{settings.DIM_SURF, file.string()};
}

void dump_command(const Arguments& args, const SettingsLookup& lookup, std::ostream& out, std::ostream& err) {
    const std::string path = args.operands[0];
    write_text(args, json_text(dump_file(path, settings_plane(lookup), warner(err))), out);
}

}  // namespace

void run_command(const Arguments& args, const SettingsLookup& lookup, std::ostream& out, std::ostream& err) {
    // --help and --version take precedence over the command, and nothing else runs.
    if (args.help) {
        out << help_text(args.command);
        return;
    }
    if (args.version) {
        out << version_text();
        return;
    }
    switch (args.command) {
    case Command::Catchment: catchment_command(args, lookup, err); break;
    case Command::Rain: rain_command(args, lookup, err); break;
    case Command::Dump: dump_command(args, lookup, out, err); break;
    case Command::Study: study_command(args, lookup, out, err); break;
    case Command::Profile: profile_command(args, lookup, out, err); break;
    // Reached when the command itself is Help, without the --help flag; it prints the general
    // help.
    case Command::Help: out << help_text(Command::Help); break;
    }
}

int run_tool(const std::vector<std::string>& args, const SettingsLookup& lookup, std::ostream& out, std::ostream& err) {
    try {
        run_command(parse_arguments(args), lookup, out, err);
        // Only a normal return gives kExitOk; both catch branches fall through to kExitRefused.
        return kExitOk;
    } catch (const Failure& failure) {
        // Failure must be caught before std::exception because it derives from it; both print the
        // same one-line form.
        err << "kalven-cli: " << one_line(failure.what()) << '\n';
    } catch (const std::exception& e) {
        err << "kalven-cli: " << one_line(e.what()) << '\n';
    }
    return kExitRefused;
}

}  // namespace kalven::cli
