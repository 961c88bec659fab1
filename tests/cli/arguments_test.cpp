// The command line: options in either form, flags, and help.
#include <gtest/gtest.h>

#include "cli/arguments.h"
#include "cli/failure.h"

namespace kalven::cli {
namespace {

// Options are accepted both as "--name=value" and as "--name value", and "-o" takes the next word.
// A flag such as "--skip-refused" takes no value, so "d.json" after it stays an operand.
TEST(Arguments, OptionsInBothFormsAndOperands) {
    const Arguments a = parse_arguments({"study", "--catchment=c.BSN", "--rain", "r.PLU", "-o", "out.csv", "--format=csv"});
    EXPECT_EQ(a.command, Command::Study);
    EXPECT_EQ(a.value("--catchment"), "c.BSN");
    EXPECT_EQ(a.value("--rain"), "r.PLU");
    EXPECT_EQ(a.value("-o"), "out.csv");
    EXPECT_EQ(a.value("--format"), "csv");
    const Arguments b = parse_arguments({"catchment", "--skip-refused", "d.json", "-o", "x.BSN"});
    EXPECT_TRUE(b.has("--skip-refused"));
    EXPECT_EQ(b.operands, std::vector<std::string>{"d.json"});
}

// Help is set by an empty line, by a bare "--help" and by "--help" after a command, which keeps
// that command; every command's text carries the usage line.
TEST(Arguments, HelpEverywhereAndForEveryCommand) {
    EXPECT_TRUE(parse_arguments({}).help);
    EXPECT_TRUE(parse_arguments({"--help"}).help);
    const Arguments a = parse_arguments({"rain", "--help"});
    EXPECT_TRUE(a.help);
    EXPECT_EQ(a.command, Command::Rain);
    for (Command c : {Command::Catchment, Command::Rain, Command::Dump, Command::Study, Command::Help})
        EXPECT_NE(help_text(c).find("Usage: kalven-cli"), std::string::npos);
    EXPECT_NE(help_text(Command::Catchment).find("--skip-refused"), std::string::npos);
    EXPECT_NE(help_text(Command::Study).find("--format json|csv"), std::string::npos);
}

// "--version" is set only when it is given; neither "--help" nor a command sets it.
TEST(Arguments, VersionAlone) {
    EXPECT_TRUE(parse_arguments({"--version"}).version);
    EXPECT_FALSE(parse_arguments({"--help"}).version);
    EXPECT_FALSE(parse_arguments({"dump", "a"}).version);
}

// Each throws Failure: an unknown command, "dump" without its file, "--ini" with no value, and a
// catchment flag given to dump.
TEST(Arguments, ThingsThatAreNotArguments) {
    EXPECT_THROW(parse_arguments({"paint"}), Failure);
    EXPECT_THROW(parse_arguments({"dump"}), Failure);
    EXPECT_THROW(parse_arguments({"dump", "a", "--ini"}), Failure);
    EXPECT_THROW(parse_arguments({"dump", "a", "--skip-refused"}), Failure);
}

}  // namespace
}  // namespace kalven::cli
