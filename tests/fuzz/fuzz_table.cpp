// libFuzzer target over whole tables: shape check and row classes; see FuzzBodies.h.
#include "tests/fuzz/FuzzBodies.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::TableFolder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Table(data, size);
    return 0;
}
