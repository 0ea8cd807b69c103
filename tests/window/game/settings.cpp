// Linked in place of the built-in settings, so that a test can start a server on whichever port is free.
#include "app/program.h"

#include <cstdlib>

namespace briskamot {

settings built_in_settings() {
    const char* const url = std::getenv("BRISKAMOT_SERVER_URL");
    return {.g_url = url ? url : ""};
}

} // namespace briskamot
