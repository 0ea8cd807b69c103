/*
 * A thread of its own sleeps until the earliest deadline, then shuts that socket down and moves
 * its entry from `waiting_` to `cut_off_`. There it still counts towards the limit until `forget`
 * removes it. One mutex guards both lists.
 */
#include "server/connection_watch.h"

#include <sys/socket.h>

namespace briskamot::server {

using clock = std::chrono::steady_clock;

connection_watch::connection_watch(std::size_t most, std::chrono::seconds allowed)
    : most_{most}, allowed_{allowed}, watchdog_{[this](std::stop_token stop) { watch(stop); }} {}

bool connection_watch::has_room() const {
    const std::scoped_lock lock{mutex_};
    return waiting_.size() + cut_off_.size() < most_;
}

connection_watch::ticket connection_watch::start(int socket) {
    const std::scoped_lock lock{mutex_};
    waiting_.push_back({socket, clock::now() + allowed_});
    // Only an empty list leaves the watchdog without a deadline; a later entry is due no sooner
    // than the front.
    if (waiting_.size() == 1) started_.notify_one();
    return std::prev(waiting_.end());
}

void connection_watch::restart(ticket connection) {
    const std::scoped_lock lock{mutex_};
    // Its entry is in `cut_off_` by now, and must not be spliced as one of `waiting_`.
    if (connection->cut_off) return;
    connection->deadline = clock::now() + allowed_;
    waiting_.splice(waiting_.end(), waiting_, connection);
}

void connection_watch::forget(ticket connection) {
    const std::scoped_lock lock{mutex_};
    (connection->cut_off ? cut_off_ : waiting_).erase(connection);
}

void connection_watch::watch(std::stop_token stop) {
    std::unique_lock lock{mutex_};
    while (!stop.stop_requested()) {
        if (waiting_.empty()) {
            started_.wait(lock, stop, [&] { return !waiting_.empty(); });
        } else if (const auto due = waiting_.front().deadline; clock::now() < due) {
            // Wakes only when due or stopped; the loop then looks at the front afresh, which may
            // have changed meanwhile.
            started_.wait_until(lock, stop, due, [] { return false; });
        } else {
            // The library finds the connection ended, and closes it as it closes any other.
            auto& late = waiting_.front();
            shutdown(late.socket, SHUT_RDWR);
            late.cut_off = true;
            // Splicing moves the entry itself, so the connection's ticket stays valid for
            // `forget`.
            cut_off_.splice(cut_off_.end(), waiting_, waiting_.begin());
        }
    }
}

} // namespace briskamot::server
