// What every fuzzed file must satisfy: refused with a description and the state untouched, or loaded into a usable state that saves and loads back identically.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>

#include "core/state/file_status.h"
#include "core/state/project_state.h"

namespace kalven::fuzz {

[[noreturn]] inline void broken(const std::string& what) {
    std::fprintf(stderr, "broken: %s\n", what.c_str());
    std::abort();
}

// A state with a catchment and a rain that a refused file must leave alone.
inline ProjectState sentinel_state() {
    ProjectState s;
    s.COMMENT_BSN = "kept";
    s.COMMENT_PLU = "kept";
    s.NB_CONTOUR = 0;
    s.PAS_PLUIE = 5;
    s.generation = 41;
    return s;
}

inline bool sentinel_intact(const ProjectState& s) {
    return s.COMMENT_BSN == "kept" && s.COMMENT_PLU == "kept" && s.PAS_PLUIE == 5 && s.generation == 41 &&
           s.PTS_CONTOUR.size() == 1;
}

// decode(bytes, state), encode(state, bytes) and the invariant check of one file kind.
template <typename Decode, typename Encode, typename Invariants>
void check_file(std::span<const unsigned char> input, Decode decode, Encode encode, Invariants invariants) {
    ProjectState s = sentinel_state();
    const FileStatus status = decode(input, s);
    if (!status.ok()) {
        if (status.description.empty()) broken("refusal without a description");
        if (!sentinel_intact(s)) broken("refusal changed the state: " + status.description);
        return;
    }
    if (const std::string failure = invariants(s); !failure.empty()) broken("loaded state: " + failure);
    Bytes once, twice;
    if (!encode(s, once).ok()) broken("loaded state cannot be saved");
    ProjectState again;
    if (const FileStatus reread = decode(once, again); !reread.ok()) broken("saved file refused: " + reread.description);
    if (!encode(again, twice).ok() || once != twice) broken("save, load and save again differ");
}

}  // namespace kalven::fuzz
