// A file seen as memory, of which only the pages that are read are loaded.
#pragma once

#include <cstddef>
#include <filesystem>

namespace briskamot::back_end {

class mapped_file {
public:
    /// Throws a std::system_error if the file cannot be read.
    explicit mapped_file(const std::filesystem::path& file);
    mapped_file(const mapped_file&) = delete;
    ~mapped_file();

    const void* data() const { return data_; }
    std::size_t size() const { return size_; }

private:
    std::size_t size_;
    void* data_;
};

} // namespace briskamot::back_end
