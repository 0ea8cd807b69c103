/*
 * Posts requests through one libcurl multi handle without holding up a frame. `post` sets up an
 * easy handle and files it in `transfers_`; each `poll` moves the transfers on and hands back the
 * finished ones, failed or not. The entry owns what libcurl only points at, the header list and
 * the reply body, so it must last as long as the transfer.
 */
#include "platform/desktop/web_client.h"

namespace briskamot::back_end {
namespace {

constexpr std::size_t largest_body = 1 << 20;

/// Taking less than is offered fails the transfer.
std::size_t receive(char* bytes, std::size_t, std::size_t count, void* destination) {
    auto& body = *static_cast<std::string*>(destination);
    if (body.size() + count > largest_body) return 0;
    body.append(bytes, count);
    return count;
}

/// A header without a value keeps libcurl from adding its own.
curl_slist* header_list(text_map headers) {
    // Insertion leaves an entry that is already there, so a Content-Type from the caller keeps its
    // value.
    headers.insert({{"Accept", ""}, {"Accept-Encoding", ""}, {"Content-Type", ""}, {"Expect", ""}});
    curl_slist* list = nullptr;
    for (const auto& [name, value] : headers) list = curl_slist_append(list, (name + ": " + value).c_str());
    return list;
}

void never_block(CURL* handle) {
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L); // A stuck name resolution is left behind, not waited for.

    // Reading the whole bundle of authorities takes several frames; from their folder only the one needed is read.
    char* authorities = nullptr;
    curl_easy_getinfo(handle, CURLINFO_CAPATH, &authorities);
    // Without a folder the bundle stays, as it may be the only source of authorities.
    if (authorities) curl_easy_setopt(handle, CURLOPT_CAINFO, nullptr);
}

void address(CURL* handle, const std::string& url) {
    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_HTTP_VERSION, long{CURL_HTTP_VERSION_1_1});
    curl_easy_setopt(handle, CURLOPT_PROXY, "");
}

void send(CURL* handle, curl_slist* headers, const std::string& body) {
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers);
    // The size comes first because the next call copies that many bytes at once; without it the
    // copy would end at the first zero byte in the body.
    curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
    curl_easy_setopt(handle, CURLOPT_COPYPOSTFIELDS, body.c_str());
}

void receive_into(CURL* handle, std::string& body) {
    // Turns on decoding of the reply, while `header_list` holds back the matching request header
    // unless the caller gives one.
    curl_easy_setopt(handle, CURLOPT_ACCEPT_ENCODING, "gzip,deflate");
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, receive);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &body);
}

} // namespace

int web_client::post(const std::string& url, const text_map& headers, const std::string& body) {
    if (!multi_) multi_.reset(curl_multi_init());
    CURL* const handle = curl_easy_init();
    transfer& started = transfers_[handle];
    started.reply.id = ++last_id_;
    started.headers.reset(header_list(headers));
    started.handle.reset(handle);

    address(handle, url);
    send(handle, started.headers.get(), body);
    receive_into(handle, started.reply.body);
    never_block(handle);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(patience_.count()));
    curl_multi_add_handle(multi_.get(), handle);
    return last_id_;
}

std::vector<http_reply> web_client::poll() {
    std::vector<http_reply> replies;
    if (transfers_.empty()) return replies;

    int remaining = 0;
    curl_multi_perform(multi_.get(), &remaining);
    while (const CURLMsg* const done = curl_multi_info_read(multi_.get(), &remaining)) {
        // The extracted entry dies at the end of each round and cleans up the easy handle. `done`
        // is not valid after that, so the status is read first.
        auto finished = transfers_.extract(done->easy_handle);
        finished.mapped().reply.status = done->data.result;
        replies.push_back(std::move(finished.mapped().reply));
    }
    return replies;
}

} // namespace briskamot::back_end
