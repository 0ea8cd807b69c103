/*
 * Reads and writes the data folder's protected maps and INI files through the file system service.
 * Both kinds of write end in save, which compares before it writes.
 */
#include "platform/data_folder.h"

#define SI_NO_CONVERSION
#include <SimpleIni.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace briskamot {
namespace {

// Each byte is replaced by itself, so a carriage return with a line feed becomes two blanks.
std::string on_one_line(std::string value) {
    std::ranges::replace_if(
        value, [](char byte) { return byte == '\n' || byte == '\r' || byte == '\0'; }, ' ');
    return value;
}

std::optional<double> parse_number(std::string_view text) {
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be one finite number: "12", but not "12a", "inf" or an empty string,
    // which is also what a missing key yields.
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
    return number;
}

} // namespace

std::optional<key_value_map> data_folder::load_map(const std::string& name) {
    if (!files_.exists(name)) return std::nullopt;
    auto map = key_value_map::from_protected_text(files_.read(name).value_or(""));
    // Only contents that cannot be decoded lead here; a missing file has already returned.
    if (!map) files_.rename(name, name + ".damaged");
    return map;
}

void data_folder::save_map(const std::string& name, const key_value_map& map) {
    save(name, map.protected_text());
}

std::optional<double> data_folder::read_ini_number(const std::string& name, const char* section,
                                                   const char* key) const {
    CSimpleIniA ini;
    ini.LoadData(files_.read(name).value_or(""));
    return parse_number(ini.GetValue(section, key, ""));
}

void data_folder::write_ini(const std::string& name, const std::vector<ini_entry>& entries) {
    CSimpleIniA ini;
    ini.SetSpaces(false);
    // The present contents are loaded first, or saving would drop the keys that are not among the
    // entries.
    ini.LoadData(files_.read(name).value_or(""));
    for (const auto& [section, key, value] : entries)
        ini.SetValue(section.c_str(), key.c_str(), on_one_line(value).c_str());
    std::string bytes;
    ini.Save(bytes);
    save(name, bytes);
}

void data_folder::save(const std::string& name, std::string_view bytes) {
    // A file that cannot be read gives no value, which differs from any bytes, so it is written.
    if (files_.read(name) != bytes) files_.write(name, bytes);
}

} // namespace briskamot
