// HTTP through libcurl, moved along a little at each poll.
#pragma once

#include "platform/desktop/owned.h"
#include "platform/services.h"

#include <curl/curl.h>

#include <chrono>

namespace briskamot::back_end {

/// A reply's status is libcurl's own code: 0 for any transfer that was completed, whatever the server thought of it.
class web_client : public http_client {
public:
    /// A transfer is given up after `patience`, by when the game has long stopped waiting for it.
    explicit web_client(std::chrono::milliseconds patience = std::chrono::seconds{10}) : patience_{patience} {}

    int post(const std::string& url, const text_map& headers, const std::string& body) override;
    std::vector<http_reply> poll() override;

private:
    struct transfer {
        http_reply reply;
        owned<curl_slist, curl_slist_free_all> headers;
        owned<CURL, curl_easy_cleanup> handle; ///< Cleaning it up also takes it off the multi handle.
    };

    std::chrono::milliseconds patience_;
    owned<CURLM, curl_multi_cleanup> multi_; ///< Made for the first request, to keep libcurl out of start-up.
    std::map<CURL*, transfer> transfers_;
    int last_id_ = 0;
};

} // namespace briskamot::back_end
