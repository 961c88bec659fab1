// libFuzzer entry for the rain file reader.
#include <cstddef>
#include <cstdint>

#include "core/state/rain_file.h"
#include "fuzz_oracle.h"
#include "support/state_invariants.h"

// The same oracle, run with the rain decoder, encoder and invariants; any breach aborts, so this
// always returns 0.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    kalven::fuzz::check_file({data, size}, kalven::decode_rain, kalven::encode_rain,
                             kalven::test::rain_invariant_failure);
    return 0;
}
