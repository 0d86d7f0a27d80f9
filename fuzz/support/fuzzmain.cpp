// libFuzzer's entry: the one target linked into this program.
#include "fuzztarget.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const fuzz::Target target = fuzz::targets().begin()->second;
    target(data, size);
    return 0;
}
