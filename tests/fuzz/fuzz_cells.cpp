// libFuzzer target over the cell readings; see FuzzBodies.h.
#include "tests/fuzz/FuzzBodies.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Cells(data, size);
    return 0;
}
