/*
 * Writes, reads and renames real files in scratch folders, by names relative to the folder given
 * to disk_files. One test covers contents and absent files, the other a device without space,
 * where a failed save must keep the old file.
 */
#include "platform/desktop/disk_files.h"

#include "rig/scratch_folder.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace briskamot::back_end {
namespace {

TEST(disk_files, keeps_any_bytes_in_folders_that_it_makes) {
    const scratch_folder folder;
    // The explicit length of 6 keeps the bytes after the embedded zero, where a plain C string
    // would end.
    const std::string bytes{"a\0b\r\n\xFF", 6};
    disk_files{folder.path}.write("accounts/one.json", "a longer first version");
    disk_files{folder.path}.write("accounts/one.json", bytes);

    disk_files files{folder.path};
    EXPECT_EQ(files.read("accounts/one.json"), bytes);
    files.rename("accounts/one.json", "one.damaged");
    files.rename("nothing", "nothing.damaged");
    files.write("empty", {});
    EXPECT_EQ(files.read("one.damaged"), bytes);
    EXPECT_EQ(files.read("empty"), "");
    EXPECT_EQ(files.read("accounts"), std::nullopt);
    EXPECT_TRUE(files.exists("empty"));
    EXPECT_FALSE(files.exists("nothing.damaged"));
    EXPECT_FALSE(files.exists("accounts/one.json.tmp"));
}

TEST(disk_files, a_full_disk_leaves_the_old_file_and_is_reported_once_until_a_save_succeeds) {
    const scratch_folder folder;
    disk_files files{folder.path};
    const auto complaints_on_a_full_disk = [&] {
        // Writes to /dev/full fail for want of space. create_symlink throws if save.tmp exists, so
        // the second call also needs the failed write to have removed it.
        std::filesystem::create_symlink("/dev/full", folder.path / "save.tmp");
        testing::internal::CaptureStderr();
        files.write("save", "lost");
        return std::ranges::count(testing::internal::GetCapturedStderr(), '\n');
    };

    files.write("save", "old");
    EXPECT_EQ(complaints_on_a_full_disk(), 1);
    EXPECT_EQ(complaints_on_a_full_disk(), 0);
    EXPECT_EQ(files.read("save"), "old");

    files.write("save", "new");
    EXPECT_EQ(complaints_on_a_full_disk(), 1);
    EXPECT_EQ(files.read("save"), "new");
}

} // namespace
} // namespace briskamot::back_end
