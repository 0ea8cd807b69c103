#include "platform/desktop/disk_files.h"

#include "platform/desktop/owned.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <iostream>

namespace briskamot::back_end {
namespace {

void close_file(std::FILE* file) {
    std::fclose(file);
}

std::error_code write_through(const std::filesystem::path& path, std::string_view bytes) {
    const owned<std::FILE, close_file> file{std::fopen(path.c_str(), "wb")};
    const bool written = file && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1) &&
                         std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
    return {written ? 0 : errno, std::generic_category()};
}

/// The new bytes are safe on the disk before they take the old file's name.
std::error_code replace(const std::filesystem::path& path, std::string_view bytes) {
    const auto draft = std::filesystem::path{path} += ".tmp";
    std::error_code error;
    create_directories(path.parent_path(), error);
    if (!error) error = write_through(draft, bytes);
    if (!error) rename(draft, path, error);
    if (std::error_code ignored; error) remove(draft, ignored);
    return error;
}

} // namespace

bool disk_files::exists(const std::string& name) const {
    std::error_code ignored;
    return std::filesystem::exists(g_root_dir / name, ignored);
}

std::optional<std::string> disk_files::read(const std::string& name) const {
    std::error_code error;
    const auto size = file_size(g_root_dir / name, error);
    if (error) return std::nullopt;

    std::string bytes(size, '\0');
    std::ifstream file{g_root_dir / name, std::ios::binary};
    if (!file.read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

void disk_files::write(const std::string& name, std::string_view bytes) {
    const auto path = g_root_dir / name;
    if (const std::error_code error = replace(path, bytes); !error)
        failing_.erase(name);
    else if (failing_.insert(name).second)
        std::cerr << "briskamot: cannot save " << path.string() << ": " << error.message() << '\n';
}

void disk_files::rename(const std::string& from, const std::string& to) {
    std::error_code ignored;
    std::filesystem::rename(g_root_dir / from, g_root_dir / to, ignored);
}

} // namespace briskamot::back_end
