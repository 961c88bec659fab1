// tblc SOURCE.txt OUT.TBL: compiles a text-table source, refusing any faulty record.
#include "tblc/table_source.h"

#include <fstream>
#include <iostream>
#include <sstream>

// Exit status 2 for wrong arguments or an unreadable source, 1 for errors in the source or a
// failed write, 0 otherwise.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: tblc SOURCE.txt OUT.TBL\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::cerr << "tblc: cannot read " << argv[1] << "\n";
        return 2;
    }
    std::stringstream source;
    source << in.rdbuf();
    const auto compiled = kalven::tblc::compile_source(source.str());
    for (const auto& e : compiled.errors) std::cerr << argv[1] << ": " << e << "\n";
    if (!compiled.errors.empty()) return 1;
    // The output is opened only after the source compiled without error, so a faulty source leaves
    // an existing OUT.TBL as it was.
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    const auto bytes = kalven::tblc::table_bytes(compiled.records);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        std::cerr << "tblc: cannot write " << argv[2] << "\n";
        return 1;
    }
    return 0;
}
