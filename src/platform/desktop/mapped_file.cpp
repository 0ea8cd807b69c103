/*
 * Maps a whole file read-only for as long as the object lives, so pointers into it end with the
 * object.
 */
#include "platform/desktop/mapped_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>

namespace briskamot::back_end {

mapped_file::mapped_file(const std::filesystem::path& file) {
    const auto failure = [&] {
        return std::system_error{errno, std::generic_category(), "cannot load " + file.string()};
    };
    const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) throw failure();

    size_ = static_cast<std::size_t>(lseek(descriptor, 0, SEEK_END));
    // The mapping stays valid after the descriptor is closed. An empty file ends in the exception,
    // as mmap refuses a length of 0.
    data_ = mmap(nullptr, size_, PROT_READ, MAP_PRIVATE, descriptor, 0);
    close(descriptor);
    if (data_ == MAP_FAILED) throw failure();
}

mapped_file::~mapped_file() {
    munmap(data_, size_);
}

} // namespace briskamot::back_end
