// The built kalven-cli itself: its help, a catchment through the environment's settings file, a refusal's status.
#include "cli_tool.h"

namespace kalven::test {
namespace {

class Binary : public CliTest {};

// The empty string checks the top-level help; every run goes through the shell, so the binary path
// is quoted.
TEST_F(Binary, HelpOfEveryCommand) {
    for (const char* command : {"", " catchment", " rain", " dump", " study"}) {
        const Process p = run_binary(std::string("'" KALVEN_CLI_BINARY "'") + command + " --help");
        EXPECT_EQ(p.status, 0) << command;
        EXPECT_NE(p.out.find("Usage: kalven-cli"), std::string::npos) << command;
    }
}

// Standard output must be exactly the name, the version the build defines and one line break.
TEST_F(Binary, VersionPrintsAndEndsWell) {
    const Process p = run_binary(std::string("'" KALVEN_CLI_BINARY "'") + " --version");
    EXPECT_EQ(p.status, 0);
    EXPECT_EQ(p.out, "kalven-cli " KALVEN_VERSION "\n");
}

// KALVEN_INI is set for the child process only. The dump run has no settings and still reads the
// file. The second description repeats (30, 10) in its outline; that refusal exits with status 2,
// with standard error discarded.
TEST_F(Binary, SettingsFromTheEnvironmentAndStatusOfARefusal) {
    write("square.json", kSquareDescription);
    const std::string env = "KALVEN_INI='" + ini + "' '" KALVEN_CLI_BINARY "'";
    const Process built = run_binary(env + " catchment '" + path("square.json") + "' -o '" + path("sq.BSN") + "'");
    EXPECT_EQ(built.status, 0);
    const Process dumped = run_binary("'" KALVEN_CLI_BINARY "' dump '" + path("sq.BSN") + "'");
    EXPECT_EQ(dumped.status, 0);
    EXPECT_EQ(nlohmann::json::parse(dumped.out)["NB_DENSE"], 202);
    write("bad.json", R"({"outline": [[10, 10], [30, 10], [30, 10]], "network": [{"at": [20, 20]}]})");
    const Process refused = run_binary(env + " catchment '" + path("bad.json") + "' -o '" + path("b.BSN") + "' 2>/dev/null");
    EXPECT_EQ(refused.status, 2);
}

}  // namespace
}  // namespace kalven::test
