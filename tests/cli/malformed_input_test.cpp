// Malformed JSON, wrong types, missing files and foreign files: one line, status 2, never a crash.
#include "cli_tool.h"

namespace kalven::test {
namespace {

// One row of the malformed-input table: the command line to run, the text for desc.json if any,
// and a fragment that the single error line must contain.
struct BadInput {
    const char* name;
    // Arguments without the "@" prefix pass through unchanged. This covers option names, and also
    // the absolute "/nonexistent-folder/o.BSN", which must not be moved into the test folder.
    std::vector<std::string> args;  // "@x" stands for the test folder's file x
    // When null, this row does not write desc.json, so names such as @none.json, @a or @b point at
    // files this test never created.
    const char* file_text;          // written to desc.json when not null
    // This fragment is matched as a substring, not as the whole line. A row may therefore give
    // only its stable part, such as "malformed JSON" without the byte offset.
    const char* message;            // part of the one line
};

// googletest prints a parameter through this overload. Printing just the name keeps failure output
// to the row's label instead of dumping the argument vector and JSON text.
void PrintTo(const BadInput& c, std::ostream* os) { *os << c.name; }

// Each row's name also becomes its test name once non-alphanumerics turn into '_'. Names must stay
// distinct after that change, because googletest rejects duplicate parameter names.
const BadInput kCases[] = {
    {"truncated json", {"catchment", "@desc.json", "-o", "@o.BSN"}, R"({"outline": [[10, 10],)", "malformed JSON at byte"},
    {"not json", {"catchment", "@desc.json", "-o", "@o.BSN"}, "outline = square", "malformed JSON"},
    {"huge number", {"catchment", "@desc.json", "-o", "@o.BSN"}, R"({"unite": 1e999})", "malformed JSON"},
    {"top level array", {"catchment", "@desc.json", "-o", "@o.BSN"}, "[]", "desc.json: must be an object, not an array"},
    {"string for a number", {"catchment", "@desc.json", "-o", "@o.BSN"},
     R"({"unite": "ten", "outline": [], "network": []})", "unite: must be a number, not a string"},
    {"unknown key", {"catchment", "@desc.json", "-o", "@o.BSN"}, R"({"pente": 5})", "unknown key \"pente\""},
    {"missing outline", {"catchment", "@desc.json", "-o", "@o.BSN"}, R"({"network": []})", "outline: missing"},
    {"point of one number", {"catchment", "@desc.json", "-o", "@o.BSN"},
     R"({"outline": [[10]], "network": []})", "outline[0]: must hold 2 elements, not 1"},
    {"point of strings", {"catchment", "@desc.json", "-o", "@o.BSN"},
     R"({"outline": [["a", "b"]], "network": []})", "outline[0][0]: must be a number"},
    {"node without at", {"catchment", "@desc.json", "-o", "@o.BSN"},
     R"({"outline": [[10, 10]], "network": [{"from": 0}]})", "network[0].at: missing"},
    {"from ahead", {"catchment", "@desc.json", "-o", "@o.BSN"},
     R"({"outline": [[10, 10]], "network": [{"at": [1, 1], "from": 3}]})", "network[0].from: 3 is outside 0 to 0"},
    {"from not whole", {"catchment", "@desc.json", "-o", "@o.BSN"},
     R"({"outline": [[10, 10]], "network": [{"at": [1, 1]}, {"at": [2, 2], "from": 0.5}]})", "must be a whole number"},
    {"slope of 100", {"catchment", "@desc.json", "-o", "@o.BSN"},
     R"({"pente_b": 100, "outline": [[10, 10]], "network": [{"at": [1, 1]}]})", "pente_b: 100 must lie strictly between 0 and 100"},
    {"cover type 15", {"catchment", "@desc.json", "-o", "@o.BSN"},
     R"({"type_couv": 15, "outline": [[10, 10]], "network": [{"at": [1, 1]}]})", "type_couv: 15 is outside 0 to 14"},
    {"scale 0.5", {"catchment", "@desc.json", "-o", "@o.BSN"},
     R"({"unite": 0.5, "outline": [[10, 10]], "network": [{"at": [1, 1]}]})", "unite: 0.5 is outside 1 to 1000"},
    {"plane 20", {"catchment", "@desc.json", "-o", "@o.BSN"},
     R"({"dim_surf": 20, "outline": [[10, 10]], "network": [{"at": [1, 1]}]})", "dim_surf: 20 is outside 50 to 1001"},
    {"sub-basin 5", {"catchment", "@desc.json", "-o", "@o.BSN"},
     R"({"outline": [[10, 10]], "network": [{"at": [1, 1]}], "subbasins": [{"number": 5, "click": [1, 1]}]})",
     "subbasins[0].number: 5 is outside 1 to 4"},
    {"sub-basin twice", {"catchment", "@desc.json", "-o", "@o.BSN"},
     R"({"outline": [[10, 10]], "network": [{"at": [1, 1]}],
         "subbasins": [{"number": 1, "click": [1, 1]}, {"number": 1, "click": [2, 2]}]})", "sub-basin 1 is given twice"},
    {"colour name", {"catchment", "@desc.json", "-o", "@o.BSN"},
     R"({"outline": [[10, 10]], "network": [{"at": [1, 1]}], "subbasins": [{"number": 1, "click": [1, 1], "colour": "green"}]})",
     "colour: must be a colour \"#rrggbb\""},
    {"active as number", {"catchment", "@desc.json", "-o", "@o.BSN"},
     R"({"outline": [[10, 10]], "network": [{"at": [1, 1]}], "subbasins": [{"number": 1, "click": [1, 1], "active": 1}]})",
     "active: must be true or false"},
    {"comment outside Windows-1252", {"catchment", "@desc.json", "-o", "@o.BSN"},
     "{\"comment\": \"\xE2\x88\x80\", \"outline\": [[10, 10]], \"network\": [{\"at\": [1, 1]}]}", "comment: holds a character"},
    {"missing description", {"catchment", "@none.json", "-o", "@o.BSN"}, nullptr, "none.json: cannot be read"},
    {"missing output option", {"catchment", "@desc.json"}, R"({"outline": [[10, 10]], "network": [{"at": [1, 1]}]})",
     "catchment: -o is required"},
    {"unwritable output", {"catchment", "@desc.json", "-o", "/nonexistent-folder/o.BSN"},
     R"({"outline": [[10, 10], [30, 10], [30, 30], [10, 30]], "network": [{"at": [20, 20]}]})", "o.BSN: cannot be written"},
    {"rain of wrong type", {"rain", "@desc.json", "-o", "@o.PLU"}, R"({"p_brute": "lots"})", "p_brute: must be an array, not a string"},
    {"dump of a missing file", {"dump", "@none.BSN"}, nullptr, "none.BSN"},
    {"dump of a text file", {"dump", "@desc.json"}, "hello", "not a catchment (.BSN) or rain (.PLU) file"},
    {"dump of an empty file", {"dump", "@desc.json"}, "", "not a catchment (.BSN) or rain (.PLU) file"},
    {"study of a text catchment", {"study", "--catchment", "@desc.json", "--rain", "@desc.json"}, "hello", "desc.json: not a"},
    {"study without rain", {"study", "--catchment", "@desc.json"}, "hello", "study: --rain is required"},
    {"study format", {"study", "--catchment", "@a", "--rain", "@b", "--format", "xml"}, nullptr, "--format must be json or csv"},
    {"unknown command", {"draw"}, nullptr, "unknown command \"draw\""},
    {"unknown option", {"dump", "@x", "--fast"}, nullptr, "dump: unknown option --fast"},
    {"option without value", {"catchment", "@desc.json", "-o"}, nullptr, "catchment: -o needs a value"},
    {"two descriptions", {"rain", "@a.json", "@b.json", "-o", "@o.PLU"}, nullptr, "rain: expected 1 file name besides the options, got 2"},
    {"flag with a value", {"catchment", "@a.json", "--skip-refused=yes"}, nullptr, "--skip-refused takes no value"},
};

// Combines the CliTest helpers (write, path, run) with a BadInput parameter, giving one test
// instance per table row.
class MalformedInput : public CliTest, public ::testing::WithParamInterface<BadInput> {};

// Every row must end with exit status 2, a standard-error line that starts with "kalven-cli: ",
// exactly one newline, and the row's fragment.
TEST_P(MalformedInput, OneLineAndStatusTwo) {
    const BadInput& c = GetParam();
    // Writing only non-null texts lets the rows with nullptr reach the "cannot be read" and
    // argument-error paths without a stray file.
    if (c.file_text != nullptr) write("desc.json", c.file_text);
    std::vector<std::string> args;
    // "@o.BSN" becomes path("o.BSN"), so every file lands in the fixture's folder. Any other
    // argument is copied as it is.
    for (const std::string& a : c.args) args.push_back(a.starts_with("@") ? path(a.substr(1)) : a);
    const ToolRun r = run(args);
    EXPECT_EQ(r.status, 2);
    // rfind with start position 0 can only match at position 0, so this is a starts-with check on
    // the prefix.
    EXPECT_EQ(r.err.rfind("kalven-cli: ", 0), 0u) << r.err;
    // The first newline must be the final character, so the output is one line ending in '\n'. The
    // prefix check above already rules out an empty stream.
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
    // A failure prints the whole stream, which shows the actual message next to the expected
    // fragment.
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
}

// googletest allows only letters, digits and '_' in parameter names. For example, "sub-basin
// twice" becomes "sub_basin_twice".
INSTANTIATE_TEST_SUITE_P(Each, MalformedInput, ::testing::ValuesIn(kCases), [](const auto& row) {
    std::string name = row.param.name;
    // The cast to unsigned char keeps std::isalnum defined for bytes above 127, which a plain char
    // could pass as negative.
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
});

// A fixture for checks that need more than one step, so they do not fit the one-row table above.
class BadFiles : public CliTest {};

// First a valid catchment file is cut short, then settings point at an INI file that does not
// exist. Both must give status 2 and a message naming the offending file.
TEST_F(BadFiles, TruncatedCatchmentAndFalseSettingsAreRefused) {
    write("square.json", kSquareDescription);
    // A real catchment file is built first, so the truncated copy starts with genuine contents
    // rather than arbitrary bytes.
    ASSERT_EQ(run({"catchment", path("square.json"), "-o", path("sq.BSN")}).status, 0);
    // Only the first 100 bytes of the valid file are kept.
    write("cut.BSN", read("sq.BSN").substr(0, 100));
    const ToolRun cut = run({"dump", path("cut.BSN")});
    EXPECT_EQ(cut.status, 2);
    EXPECT_NE(cut.err.find("cut.BSN: "), std::string::npos);
    // The lookup is built by hand with "--ini" pointing at a file never written, and run_tool is
    // called in process with its own streams instead of through run().
    cli::SettingsLookup lookup{{"kalven-cli", "--ini", path("missing.INI")}, std::nullopt, dir};
    std::ostringstream out, err;
    EXPECT_EQ(cli::run_tool({"catchment", path("square.json"), "-o", path("x.BSN")}, lookup, out, err), 2);
    EXPECT_NE(err.str().find("missing.INI"), std::string::npos) << err.str();
    // The in-process path must also keep to one error line.
    EXPECT_EQ(err.str().find('\n'), err.str().size() - 1);
}

}  // namespace
}  // namespace kalven::test
