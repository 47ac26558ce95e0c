// libFuzzer harness for the formatters alone: any bit pattern of a double, also the ones no
// evaluation produces (subnormals, NaN payloads, values next to every boundary), in every
// display mode and at the precision the first byte chooses. See README.md.

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "app/process.h"
#include "format_checks.h"

static void formatAll(const std::uint8_t* data, std::size_t size) {
    resetProcessObjects();
    if (size > 0) {
        // Also the precisions only a damaged profile record can hold.
        calcMode.precision = static_cast<std::int8_t>(data[0]);
        ++data;
        --size;
    }
    for (; size >= sizeof(double); data += sizeof(double), size -= sizeof(double)) {
        double value;
        std::memcpy(&value, data, sizeof value);
        formatEverywhere(value);
    }
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    runOnSmallStack([=] { formatAll(data, size); });
    return 0;
}
