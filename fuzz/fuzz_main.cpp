// libFuzzer entry point; FUZZ_TARGET names the target function.
#include "targets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    vel::fuzz::FUZZ_TARGET(data, size);
    return 0;
}
