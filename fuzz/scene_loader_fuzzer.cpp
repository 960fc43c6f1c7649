// libFuzzer target: every input is a scene file's text.
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_inputs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::loadScene({reinterpret_cast<const char*>(data), size});
    return 0;
}
