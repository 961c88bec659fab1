// Writes small valid catchment and rain files (current and older layouts) as the fuzzers' starting corpus.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/geometry/network.h"
#include "core/state/catchment_file.h"
#include "core/state/catchment_parse.h"
#include "core/state/rain_file.h"

namespace {

using namespace kalven;
namespace fs = std::filesystem;

// A square from (10,10) to (30,30), a two-segment network, three cells and
// one sub-basin holding the upper segment.
ProjectState square_catchment() {
    // The outline and node lists hold one more entry than their counts, and the outline ends by
    // repeating its first vertex.
    ProjectState s;
    s.NB_CONTOUR = 4;
    s.PTS_CONTOUR = {{10, 10}, {30, 10}, {30, 30}, {10, 30}, {10, 10}};
    s.UNITE = 10.0f;
    s.BV[0] = BasinRecord{0, 0, 5.0f, 1.5f, 3, 2, 3, 0, 0, 25.455845f};
    s.COMMENT_BSN = "carr\xC3\xA9";
    s.PERIMETRE = 80.0f;
    s.CG_X = s.CG_Y = 20.0f;
    s.NB_NOEUDS = 2;
    s.NOEUDS = {{10, 10, 0, 0.0f}, {20, 20, 0, 0.0f}, {28, 12, 1, 0.0f}};
    // LONG_CUMUL and DENSIFIE_RESEAU derive their values from NOEUDS, so they must come after the
    // nodes are set.
    LONG_CUMUL(s);
    DENSIFIE_RESEAU(s);
    s.MAILLES = {{}, {11, 11, 1.0f, 1}, {13, 13, 0.5f, 50}, {15, 15, 0.25f, 150}};
    s.BV[1] = BasinRecord{-1, -1, 4.0f, 1.0f, 5, 6, 2, 120, 0x00FF00, 11.3f};
    // Points from index 113 up to NB_DENSE go to sub-basin 1. If resampling yields 113 points or
    // fewer, none are marked.
    for (int i = 113; i < s.NB_DENSE; ++i) s.RESEAU_DENSE[i].sb = 1;
    return s;
}

// The older layout of an encoded catchment: its own signature, 12-byte
// resampled points (no aval, no sb) and no sub-basin records.
Bytes older_layout(const Bytes& current, const ProjectState& s) {
    // The header is a fixed 84 bytes plus a 16-bit length read from bytes 60 and 61, low byte
    // first.
    const std::size_t header = 84 + (std::size_t(current[60]) | std::size_t(current[61]) << 8);
    // Skips the outline (4 bytes per entry), the cells (10) and the nodes (6), each counted as
    // count plus one entries, to reach the resampled points.
    const std::size_t dense_at =
        header + 4 * (s.NB_CONTOUR + 1) + 10 * (s.BV[0].NB_MAILLES + 1) + 6 * (s.NB_NOEUDS + 1);
    Bytes older(current.begin(), current.begin() + std::ptrdiff_t(dense_at));
    // Only the first 12 of each point's 16 bytes are kept. The loop stops after point NB_DENSE, so
    // everything that follows, such as the sub-basin records, is dropped.
    for (int i = 0; i <= s.NB_DENSE; ++i) {
        const auto at = current.begin() + std::ptrdiff_t(dense_at + 16 * std::size_t(i));
        older.insert(older.end(), at, at + 12);
    }
    const unsigned char signature[8] = {0xFE, 0x43, 0xFA, 0x21, 0x70, 0x04, 0x73, 0x41};
    // The first 8 bytes are overwritten with the older layout's signature.
    std::copy(std::begin(signature), std::end(signature), older.begin());
    return older;
}

// Every rain seed shares one storm and one parameter set; only the loss method and the comment
// differ.
ProjectState rain(int16_t method, const char* comment) {
    ProjectState s;
    s.PAS_PLUIE = 4;
    s.ECH_PLUIE = 2;
    s.METH_PERTE = method;
    s.PARAM_PERTE = {2.5f, 30.0f, 7.0f, 1.5f, 20.0f, 10.0f, 75.0f};
    const int16_t bars[] = {0, 5, 20, 45, 100, 60, 30, 10, 5, 0, 0, 0, 15, 15, 0, 0, 0, 0, 0, 1};
    for (int k = 1; k <= NB_PAS_PLUIE; ++k) s.P_BRUTE[k] = bars[k - 1];
    s.COMMENT_PLU = comment;
    return s;
}

// Writes the raw bytes in binary mode, replacing any file already at the path.
void save(const fs::path& path, const Bytes& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

}  // namespace

int main(int argc, char** argv) {
    // Exactly one folder must be named; anything else prints the usage and exits with 2.
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const fs::path root(argv[1]);
    fs::create_directories(root / "catchment");
    fs::create_directories(root / "rain");
    ProjectState square = square_catchment();
    Bytes bytes;
    encode_catchment(square, bytes);
    save(root / "catchment" / "square.BSN", bytes);
    // The older layout is cut from these bytes, so it must be saved before bytes is reused by the
    // next encode.
    save(root / "catchment" / "square_1994.BSN", older_layout(bytes, square));
    // A catchment with nothing drawn, only a unit and both slopes set.
    ProjectState empty;
    empty.UNITE = 1.0f;
    empty.BV[0].PENTE_B = 2.0f;
    empty.BV[0].PENTE_R = 1.0f;
    encode_catchment(empty, bytes);
    save(root / "catchment" / "empty.BSN", bytes);
    // One rain file per loss method 0 to 3; method 0 gets an empty comment.
    for (int16_t method = 0; method < 4; ++method) {
        ProjectState r = rain(method, method == 0 ? "" : "orage d'\xC3\xA9t\xC3\xA9");
        encode_rain(r, bytes);
        save(root / "rain" / ("method" + std::to_string(method) + ".PLU"), bytes);
    }
    return 0;
}
