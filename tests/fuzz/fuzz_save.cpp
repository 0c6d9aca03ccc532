// libFuzzer target over the save texts; see FuzzSave.h.
#include "tests/fuzz/FuzzSave.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz_save::Save(data, size);
    return 0;
}
