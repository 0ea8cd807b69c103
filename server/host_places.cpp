/*
 * Counts places in one map for each level, and keeps the lines of all levels ranked in `lines_`,
 * so that the connection to give way is read off its front. `take` enters a connection at each
 * level its client has, `keep` takes it out of the lines but leaves its places counted, and
 * `give_back` ends both.
 */
#include "server/host_places.h"

#include <algorithm>

namespace briskamot::server {
namespace {

/// A home and a site hold many hosts, and still far fewer than all the connections.
constexpr unsigned share_of_a_home = 8;
constexpr unsigned share_of_a_site = 4;

} // namespace

// With 32 for a host and 2048 in total, a home gets 256 and a site 512. With 100 in total the
// shares would be 12 and 25, so both are raised to 32.
host_places::host_places(unsigned per_host, unsigned total)
    : limits_{per_host, std::max(per_host, total / share_of_a_home), std::max(per_host, total / share_of_a_site)},
      total_{total} {}

bool host_places::has_room_for(const client& who) const {
    return std::ranges::all_of(every_level, [&](level where) {
        const auto& counted = holders_[static_cast<std::size_t>(where)];
        const auto found = who.at(where) ? counted.find(*who.at(where)) : counted.end();
        // A level that the client lacks, or a holder with no places yet, has room.
        return found == counted.end() || found->second.places < limit(where);
    });
}

host_places::place host_places::take(const client& who, int socket) {
    return take(who, socket, next_turn_++);
}

host_places::place host_places::take(const client& who, int socket, turn came) {
    for (const auto where : every_level)
        if (const auto& holder = who.at(where)) {
            auto& counted = at(where).try_emplace(*holder).first->second;
            // The set finds a line by its rank, so the old one is taken before the line changes: a
            // line growing from 2 to 3 is erased as 2 and inserted as 3.
            const auto before = rank_of(counted, where);
            ++counted.places;
            counted.waiting.emplace(came, socket);
            rerank(before, counted, where);
        }
    ++taken_;
    return {who, came, socket};
}

void host_places::keep(place& taken) {
    if (taken.in_line_) leave_lines(taken);
}

void host_places::give_back(place& taken) {
    // Must come before the counts drop, since `leave_lines` looks up entries that the loop below
    // may erase.
    if (taken.in_line_) leave_lines(taken);
    for (const auto where : every_level)
        if (const auto& holder = taken.holder_.at(where)) {
            const auto counted = at(where).find(*holder);
            if (--counted->second.places == 0) at(where).erase(counted);
        }
    --taken_;
}

std::optional<int> host_places::next_to_give_way() const {
    if (lines_.empty()) return std::nullopt;
    return lines_.begin()->socket;
}

std::optional<host_places::rank> host_places::rank_of(const held& holder, level where) {
    if (holder.waiting.empty()) return std::nullopt;
    const auto& [first, socket] = *holder.waiting.begin();
    return rank{holder.waiting.size(), first, where, socket};
}

void host_places::rerank(std::optional<rank> before, const held& holder, level where) {
    if (before) lines_.erase(*before);
    if (const auto now = rank_of(holder, where)) lines_.insert(*now);
}

void host_places::leave_lines(place& taken) {
    for (const auto where : every_level)
        if (const auto& holder = taken.holder_.at(where)) {
            auto& counted = at(where).find(*holder)->second;
            const auto before = rank_of(counted, where);
            counted.waiting.erase({taken.came_, taken.socket_});
            rerank(before, counted, where);
        }
    // Keeps a later `keep` or `give_back` from leaving the lines twice.
    taken.in_line_ = false;
}

} // namespace briskamot::server
