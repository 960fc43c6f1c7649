// libFuzzer target: every input is an input script's text.
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_inputs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::playInputScript({reinterpret_cast<const char*>(data), size});
    return 0;
}
