// The entry of kalven-cli: the arguments and the settings lookup of this process, then the tool.
#include <iostream>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/program_setup.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    return kalven::cli::run_tool(args, kalven::cli::process_lookup(argc, argv), std::cout, std::cerr);
}
