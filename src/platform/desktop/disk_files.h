// The data folder on disk.
#pragma once

#include "platform/services.h"

#include <filesystem>
#include <set>

namespace briskamot::back_end {

class disk_files : public file_system {
public:
    explicit disk_files(std::filesystem::path root_dir) : g_root_dir{std::move(root_dir)} {}

    bool exists(const std::string& name) const override;
    std::optional<std::string> read(const std::string& name) const override;
    void write(const std::string& name, std::string_view bytes) override;
    void rename(const std::string& from, const std::string& to) override;

private:
    std::filesystem::path g_root_dir;
    std::set<std::string> failing_; ///< Reported already: the game may try again in every frame.
};

} // namespace briskamot::back_end
