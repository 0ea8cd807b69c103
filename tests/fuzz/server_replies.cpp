// Fuzzes a reply of the score server. What the client takes from it can be shown, stored and traced.
#include "fuzz/fuzz.h"
#include "online/protocol.h"
#include "platform/text.h"
#include "support/journeys.h"

namespace briskamot {
namespace {

// A text that `printable` gives back unchanged already keeps to its characters and its limit of
// 64.
void check_row(const ranking_row& row) {
    for (const std::string& text : {row.rank, row.name, row.score}) require(printable(text, 64) == text);
}

// Writes through one profile and reads through a second one on the same folder, so the name and id
// must have survived storage and not just memory.
void check_account(data_folder& folder, const std::string& name, std::int64_t id) {
    profile{folder}.createNewUser(1, name, id);
    profile restarted{folder};
    restarted.account_list_load();
    require(restarted.current_account_is_loaded());
    require(restarted.g_account_current_data.name() == name && restarted.g_account_current_data.DB_id() == id);
}

// The three line ends are the section heading and its two keys, so a line break inside `body` must
// not reach the file as one. The second write then has to find the real `id`, even when the body
// holds text that looks like another.
void check_trace(memory_files& files, const std::string& body) {
    data_folder folder{files};
    folder.write_ini("trace.ini", {{"RESULT", "string", body}, {"RESULT", "id", "1"}});
    require(std::ranges::count(files.contents.at("trace.ini"), '\n') == 3);
    folder.write_ini("trace.ini", {{"RESULT", "id", "2"}});
    require(folder.read_ini_number("trace.ini", "RESULT", "id") == 2);
}

} // namespace

void fuzz(std::string_view input) {
    const server_reply reply = read_reply(input);
    memory_files files;
    data_folder folder{files};
    check_trace(files, reply.error.value_or("") + std::string{input});
    if (reply.userId) check_account(folder, reply.userName.value_or("Ana"), *reply.userId);
    if (!reply.entries) return;
    // A ranking marked usable has at least one row; an unusable one may be empty.
    require(!reply.entries->usable || !reply.entries->rows.empty());
    for (const ranking_row& row : reply.entries->rows) check_row(row);
}

} // namespace briskamot
