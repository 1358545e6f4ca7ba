// libFuzzer's entry point for whichever target is linked beside it.
#include <cstddef>
#include <cstdint>

#include "fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::runOneInput({data, size});
    return 0;
}
