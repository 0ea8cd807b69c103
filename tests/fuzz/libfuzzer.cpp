/*
 * Passes the bytes of each libFuzzer input to fuzz as text.
 */
#include "fuzz/fuzz.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    briskamot::fuzz({reinterpret_cast<const char*>(data), size});
    return 0;
}
