/*
 * Reads and writes whole files, with names taken from the root folder. A write fills a draft
 * beside the target and then renames it, so a failure on the way leaves the old file as it was.
 * Callers get no error codes: read returns nothing, a failed write is printed once per name until
 * a write succeeds, and a failed rename passes silently.
 */
#include "platform/desktop/disk_files.h"

#include "platform/desktop/owned.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <iostream>

namespace briskamot::back_end {
namespace {

void close_file(std::FILE* file) {
    std::fclose(file);
}

std::error_code write_through(const std::filesystem::path& path, std::string_view bytes) {
    const owned<std::FILE, close_file> file{std::fopen(path.c_str(), "wb")};
    // Stops at the first step that fails, so errno is still that step's. Empty content skips
    // fwrite, which would return 0 and look like a failure.
    const bool written = file && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1) &&
                         std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
    return {written ? 0 : errno, std::generic_category()};
}

/// The new bytes are safe on the disk before they take the old file's name.
std::error_code replace(const std::filesystem::path& path, std::string_view bytes) {
    // In the same folder, as a rename cannot cross from one file system to another.
    const auto draft = std::filesystem::path{path} += ".tmp";
    std::error_code error;
    create_directories(path.parent_path(), error);
    if (!error) error = write_through(draft, bytes);
    if (!error) rename(draft, path, error);
    // Uses an error code of its own, or a successful removal would wipe out the error to be
    // returned.
    if (std::error_code ignored; error) remove(draft, ignored);
    return error;
}

} // namespace

bool disk_files::exists(const std::string& name) const {
    std::error_code ignored;
    return std::filesystem::exists(g_root_dir / name, ignored);
}

/// The size is that of the file opened: another program may give the name to a new file at any moment.
std::optional<std::string> disk_files::read(const std::string& name) const {
    const owned<std::FILE, close_file> file{std::fopen((g_root_dir / name).c_str(), "rb")};
    struct stat status {};
    // A folder can be opened for reading too, but has no bytes to give.
    if (!file || fstat(fileno(file.get()), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;

    std::string bytes(static_cast<std::size_t>(status.st_size), '\0');
    if (!bytes.empty() && std::fread(bytes.data(), bytes.size(), 1, file.get()) != 1) return std::nullopt;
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
