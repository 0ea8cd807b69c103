/*
 * Checks how data files survive on disk, using a disk in memory whose bytes can be inspected and
 * damaged. Maps are stored as one line of JSON with a checksum over the map's text; ini files are
 * plain text that is merged on writing. Loading first compares the sum and then reads the map, so
 * several tests supply bad maps with a correct sum to reach the second step.
 */
#include "platform/data_folder.h"
#include "support/device.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <zlib.h>

#include <limits>

namespace briskamot {
namespace {

// Takes the map's text as it is, even if it is no valid JSON. The sum covers this text alone, not
// the line around it, and is padded to eight lower-case hex digits.
std::string with_right_sum(std::string_view map) {
    const auto sum = crc32_z(0, reinterpret_cast<const Bytef*>(map.data()), map.size());
    return fmt::format("{{\"crc32\":\"{:08x}\",\"map\":{}}}\n", sum, map);
}

struct data_files : testing::Test {
    memory_files disk;
    data_folder folder{disk};
};

TEST_F(data_files, hold_a_map_as_one_summed_line_that_loads_back_unchanged) {
    folder.save_map("empty", {});
    EXPECT_EQ(disk.contents["empty"], "{\"crc32\":\"a3a6bf43\",\"map\":{}}\n");
    EXPECT_EQ(folder.load_map("empty"), key_value_map{});

    key_value_map map;
    map.set("text", "Zoë \"said\"\n}");
    // Text made of digits must come back as text, not as the number 12.
    map.set("digits", "12");
    map.set("lowest", std::numeric_limits<std::int64_t>::min());
    folder.save_map("full", map);
    EXPECT_EQ(folder.load_map("full"), map);
    // The line break inside the text is written escaped, so the only real one ends the line.
    EXPECT_EQ(std::ranges::count(disk.contents["full"], '\n'), 1);
}

TEST_F(data_files, are_unreadable_with_any_byte_changed_or_cut_off) {
    const std::string whole = with_right_sum(R"({"name":"Ana","score":120})");
    // Without this check the loop would also pass if the untouched line were unreadable.
    ASSERT_TRUE(key_value_map::from_protected_text(whole));
    // Stops before the final line break, which is not part of the claim.
    for (std::size_t at = 0; at + 1 < whole.size(); ++at) {
        std::string changed = whole;
        // Flipping the lowest bit always gives a different byte.
        changed[at] ^= 1;
        EXPECT_FALSE(key_value_map::from_protected_text(changed)) << changed;
        EXPECT_FALSE(key_value_map::from_protected_text(whole.substr(0, at))) << at;
    }
}

TEST_F(data_files, are_kept_aside_when_unreadable) {
    const std::string bottomless = R"({"a":)" + std::string(20000, '[') + std::string(20000, ']') + "}";
    // Apart from the empty file, these pass the checksum and must be refused for their content: a
    // list, a broken object, and 20000 nested lists.
    for (const auto& bytes : {std::string{}, with_right_sum("[1]"), with_right_sum("{"), with_right_sum(bottomless)}) {
        disk.contents = {{"file", bytes}};
        EXPECT_FALSE(folder.load_map("file"));
        EXPECT_EQ(disk.read("file.damaged"), bytes);
    }
    EXPECT_FALSE(folder.load_map("missing"));
    // A file that never existed leaves no copy behind.
    EXPECT_FALSE(disk.exists("missing.damaged"));
}

TEST_F(data_files, lose_only_the_values_that_are_neither_text_nor_whole_number) {
    // 3.0 is whole and loads as 3. The rest are dropped one by one, the last two because they
    // exceed a signed 64-bit number, without making the file unreadable.
    disk.contents["file"] = with_right_sum(R"({"a":3.0,"b":3.5,"c":true,"d":[1],"e":18446744073709551615,"f":1e300})");
    key_value_map left;
    left.set("a", 3);
    EXPECT_EQ(folder.load_map("file"), left);
}

TEST_F(data_files, are_not_written_again_with_the_same_bytes) {
    int writes = 0;
    disk.after_write = [&](const std::string&) { ++writes; };
    for (int round = 0; round < 3; ++round) {
        folder.save_map("map", {});
        folder.write_ini("ini", {{"section", "key", "1"}});
    }
    // One write for each of the two files in the first round, and none in the two rounds after it.
    EXPECT_EQ(writes, 2);
}

TEST_F(data_files, give_an_ini_value_only_if_it_is_a_plain_number) {
    // A byte order mark, Windows line ends and spaces around the equals sign are tolerated.
    // Trailing letters, nan and 1e999, which overflows a double, are not.
    disk.contents["ini"] =
        "\xEF\xBB\xBF[s]\r\nwhole = 50\r\nreal=-0.5\r\nword=loud\nhalf=5x\nnan=nan\nhuge=1e999\nnone=\n";
    EXPECT_EQ(folder.read_ini_number("ini", "s", "whole"), 50);
    EXPECT_EQ(folder.read_ini_number("ini", "s", "real"), -0.5);
    for (const char* key : {"word", "half", "nan", "huge", "none", "missing"})
        EXPECT_EQ(folder.read_ini_number("ini", "s", key), std::nullopt) << key;
}

TEST_F(data_files, keep_the_other_ini_keys_and_let_no_value_make_its_own) {
    disk.contents["ini"] = "[s]\nkept=1\n";
    folder.write_ini("ini", {{"s", "body", "x\nkept=2\r\n[t]\nforged=3"}});
    // Had the line breaks in the value been written as they are, this key would appear again with
    // 2.
    EXPECT_EQ(folder.read_ini_number("ini", "s", "kept"), 1);
    EXPECT_EQ(folder.read_ini_number("ini", "t", "forged"), std::nullopt);
}

} // namespace
} // namespace briskamot
