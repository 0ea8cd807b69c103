// An empty folder that lasts as long as one test.
#pragma once

#include <cstdlib>
#include <filesystem>

namespace briskamot {

struct scratch_folder {
    scratch_folder() {
        std::string name = std::filesystem::temp_directory_path() / "briskamot-XXXXXX";
        path = mkdtemp(name.data());
    }
    scratch_folder(const scratch_folder&) = delete;
    ~scratch_folder() { remove_all(path); }

    std::filesystem::path path;
};

} // namespace briskamot
