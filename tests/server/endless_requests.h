// Hostile hosts that ask for something without end, each on as many connections as the server lets one host hold, and
// the largest rankings page for them to ask for.
#pragma once

#include "server/database.h"

#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace briskamot::server {

class endless_requests {
public:
    /// Makes the bytes of a request, given a number that no other request of the attack has.
    using request_maker = std::function<std::string(int)>;

    /// Each connection sends one request, reads the whole answer and starts again, until the attack is destroyed, for
    /// two minutes at most.
    endless_requests(int port, const std::vector<const char*>& sources, const request_maker& request);
    endless_requests(const endless_requests&) = delete;
    ~endless_requests();

    /// How many answers came with each status; 0 counts the requests that got none.
    std::map<int, int> statuses() const;

    /// The first answer that came with the status, head and body; "" if none did.
    std::string first_answer(int status) const;

    /// Whether `count` requests have been answered, or are within 10 s.
    bool wait_for_answers(int count) const;

private:
    void ask(std::stop_token stop, int port, const char* source, const request_maker& request);

    mutable std::mutex mutex_;
    mutable std::condition_variable answered_;
    std::map<int, int> statuses_;
    std::map<int, std::string> first_answers_;
    int next_ = 0;
    int answers_ = 0;
    std::vector<std::jthread> askers_; ///< Last, so that they stop before the rest goes.
};

/// A GET of the rankings page.
std::string rankings_request(int);

/// Gives every ranking of the game a score of each user, who should be 11 or more, so that the page is at its largest;
/// the newest users rank first.
void fill_every_ranking(database& db);

/// The names that take the most room on the page once escaped, 14 characters of markup. For `number` below 25.
std::string longest_name(int number);

} // namespace briskamot::server
