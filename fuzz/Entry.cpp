// The entry of one fuzzer program; VORK_FUZZ_TARGET names its target.

#include "Fuzzing.h"

#include <cstdlib>
#include <fmt/core.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        vork::fuzz::VORK_FUZZ_TARGET(data, size);
    } catch (const vork::fuzz::Finding& finding) {
        // An abort, so that the fuzzer keeps the input.
        fmt::print(stderr, "FINDING: {}\n", finding.what());
        std::abort();
    }
    return 0;
}
