// The two kinds of file in the data folder: protected key/value maps and INI files.
#pragma once

#include "platform/key_value_map.h"
#include "platform/services.h"

#include <vector>

namespace briskamot {

struct ini_entry {
    std::string section;
    std::string key;
    std::string value;
};

/// A save that would write the bytes already there is skipped.
class data_folder {
public:
    explicit data_folder(file_system& files) : files_{files} {}

    bool exists(const std::string& name) const { return files_.exists(name); }

    /// Nothing for a file that is missing or unreadable. An unreadable one is set aside as `<name>.damaged`, since the
    /// caller is about to replace it.
    std::optional<key_value_map> load_map(const std::string& name);
    void save_map(const std::string& name, const key_value_map& map);

    /// Nothing for a key that is missing or holds no number.
    std::optional<double> read_ini_number(const std::string& name, const char* section, const char* key) const;

    /// Leaves the file's other keys as they are. A line break in a value becomes a blank.
    void write_ini(const std::string& name, const std::vector<ini_entry>& entries);

private:
    void save(const std::string& name, std::string_view bytes);

    file_system& files_;
};

} // namespace briskamot
