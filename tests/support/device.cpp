/*
 * Implements the in-memory device that tests run the program on. Calls going out are recorded in
 * plain members, and answers coming back are taken from members or scripts the test has set. Time
 * passes only through tick on the audio and the http client: it ends effects and brings replies
 * closer, and poll then hands over those that are due.
 */
#include "support/device.h"

#include "platform/text.h"
#include "server/protocol.h"
#include "shell/profile.h"

#include <fmt/core.h>

#include <limits>
#include <utility>

namespace briskamot {

std::optional<std::string> memory_files::read(const std::string& name) const {
    return exists(name) ? std::optional{contents.at(name)} : std::nullopt;
}

void memory_files::write(const std::string& name, std::string_view bytes) {
    contents[name] = bytes;
    if (after_write) after_write(name);
}

key_value_map memory_files::map(const std::string& name) const {
    return key_value_map::from_protected_text(contents.at(name)).value();
}

// Keys that are not named keep their values, and the text gets a new valid checksum. It bypasses
// write, so after_write is not called.
void memory_files::change(const std::string& name,
                          std::initializer_list<std::pair<std::string, key_value_map::value>> keys) {
    key_value_map changed = exists(name) ? map(name) : key_value_map{};
    for (const auto& [key, value] : keys) changed.set(key, value);
    contents[name] = changed.protected_text();
}

void recorded_audio::play(sound_id sound) {
    played.push_back(sound);
    frames_left[sound] = is_music(sound) ? std::numeric_limits<int>::max() : 5;
}

void recorded_audio::tick() {
    // An effect started at 5 is gone at the fifth tick; playing it again sets it back to 5.
    for (auto& [sound, frames] : frames_left) --frames;
    std::erase_if(frames_left, [](const auto& entry) { return entry.second == 0; });
}

server_script real_server() {
    return [store = std::make_shared<server::score_store>(":memory:")](const sent_request& request) {
        // Only the body is passed on, so the reply has status 0 whatever status the server gave.
        return scripted_reply{
            server::answer(*store, {"POST", request.path, request.body}, server::wall_clock::now()).body};
    };
}

server_script no_server() {
    return [](const sent_request&) { return scripted_reply{.status = -1}; };
}

int scripted_http::post(const std::string& url, const text_map& headers, const std::string& body) {
    sent.push_back(
        {url.starts_with(server_url) ? url.substr(std::string_view{server_url}.size()) : url, headers, body});
    // Ids count from 1 and stay unique as long as sent is not cleared.
    const auto id = static_cast<int>(sent.size());
    if (const auto reply = server(sent.back())) on_their_way[id] = *reply;
    return id;
}

std::vector<http_reply> scripted_http::poll() {
    std::vector<http_reply> arrived;
    for (const auto& [id, reply] : on_their_way)
        if (reply.delay <= 0) arrived.push_back({id, reply.status, reply.body});
    // Erased in a second pass, since erasing from the map inside the first loop would invalidate
    // its iterator.
    for (const http_reply& reply : arrived) on_their_way.erase(reply.id);
    return arrived;
}

void scripted_http::tick() {
    for (auto& [id, reply] : on_their_way) --reply.delay;
}

int even_fonts::line_width(font face, std::string_view text) const {
    // Counts characters, not bytes, and divides last: 10 characters at size 20 give 10600 / 100 =
    // 106.
    return static_cast<int>(decode_utf8(text).size()) * measures_of(face).size * 53 / 100;
}

void scripted_social_network::open_dialog(const std::string& kind, const text_map& fields) {
    calls.push_back("dialog " + kind);
    dialog_fields = fields;
}

void scripted_game_service::post_achievement(const std::string& id, int percent) {
    calls.push_back(fmt::format("post {} {}", id, percent));
}

std::vector<text_map> scripted_game_service::poll_social_replies() {
    return std::exchange(social_replies, {});
}

std::vector<push_reply> scripted_game_service::poll_push_replies() {
    return std::exchange(push_replies, {});
}

std::string account_file(int slot) {
    return fmt::format("accounts/account_{}_data.json", slot);
}

device device::with_account(const std::string& name, const std::string& language) {
    device made;
    data_folder folder{made.files};
    // Has to come first: it writes the complete list and the account files, in which the changes
    // below replace single keys.
    profile{folder}.account_list_load();
    made.add_account(1, name, language);
    made.files.change("account_list.json", {{"current", 1}, {"language", language}});
    return made;
}

void device::add_account(int slot, const std::string& name, const std::string& language) {
    files.change(account_file(slot), {{"name", name}, {"DB_id", slot}, {"language_current", language}, {"tuto", -1}});
    files.change("account_list.json", {{fmt::format("account_{}", slot), name}});
}

services device::outside_world() {
    // A platform without a social network gets null for both pointers. They point into this
    // device, so it must outlive the services and not be moved meanwhile.
    const bool phone = has_social_network(system.platform);
    return {files, audio, http, system, *fonts, phone ? &social : nullptr, phone ? &games : nullptr};
}

} // namespace briskamot
