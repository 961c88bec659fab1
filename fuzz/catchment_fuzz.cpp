// libFuzzer entry for the catchment file reader.
#include <cstddef>
#include <cstdint>

#include "core/state/catchment_file.h"
#include "fuzz_oracle.h"
#include "support/state_invariants.h"

// The oracle aborts on any breach with the catchment decoder and encoder, so this entry always
// returns 0.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    kalven::fuzz::check_file({data, size}, kalven::decode_catchment, kalven::encode_catchment,
                             kalven::test::catchment_invariant_failure);
    return 0;
}
