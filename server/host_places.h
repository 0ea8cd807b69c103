// The places that the server's connections hold, counted by host and by the homes and sites that hold IPv6 hosts, and
// which of them is given up when the server is full.
#pragma once

#include "server/client_host.h"

#include <array>
#include <cstdint>
#include <optional>
#include <set>
#include <unordered_map>
#include <utility>

namespace briskamot::server {

/// A host may hold `per_host` places, a home an eighth of the `total` and a site a quarter, but never fewer than a
/// host; all of them together hold `total`. A connection whose request has not come whole stands in a line at each of
/// its levels, in the order the connections came; when every place is taken, the first in the longest line gives its
/// place to a newcomer, and of lines as long, the one whose first came first. So one customer's many /64s give way
/// before the hosts that hold a few each. Finding it costs no look at every connection, nor at every host.
class host_places {
public:
    /// When a connection came, among all of them: a smaller turn came earlier.
    using turn = std::uint64_t;

    /// Where one connection stands.
    class place {
    public:
        const client& holder() const { return holder_; }
        turn came() const { return came_; }

    private:
        friend class host_places;
        place(const client& holder, turn came, int socket) : holder_{holder}, came_{came}, socket_{socket} {}
        client holder_;
        turn came_;
        int socket_;
        bool in_line_ = true;
    };

    host_places(unsigned per_host, unsigned total);

    /// Whether each of the client's levels has room for one more.
    bool has_room_for(const client& who) const;
    bool are_all_taken() const { return taken_ >= total_; }

    /// For the connection `socket`, at the end of each of its levels' lines. There must be room for it.
    place take(const client& who, int socket);
    /// For a connection that moves to another client, which keeps the turn of the place that it gave back.
    place take(const client& who, int socket, turn came);
    /// The connection's request is being answered, so it no longer gives its place.
    void keep(place& taken);
    void give_back(place& taken);

    /// The connection that is to give its place to a newcomer: the first of the longest line, and of lines as long, the
    /// first to come. Nothing if no connection stands in a line.
    std::optional<int> next_to_give_way() const;

private:
    using line = std::set<std::pair<turn, int>>;
    struct held {
        unsigned places = 0;
        line waiting;
    };
    using holders = std::unordered_map<host, held>;
    /// A line's length and its first, who came before everyone behind it.
    struct rank {
        std::size_t length;
        turn first;
        level where;
        int socket;
    };
    /// The longest line first, and of lines as long, the one whose first came first. Only the lines of one connection's
    /// levels may share a first, and then it matters not which of them is first.
    struct gives_way_before {
        bool operator()(const rank& one, const rank& other) const {
            if (one.length != other.length) return one.length > other.length;
            if (one.first != other.first) return one.first < other.first;
            return one.where < other.where;
        }
    };

    static std::optional<rank> rank_of(const held& holder, level where);
    /// Call with the rank the line had before a change to it.
    void rerank(std::optional<rank> before, const held& holder, level where);
    void leave_lines(place& taken);

    holders& at(level where) { return holders_[static_cast<std::size_t>(where)]; }
    unsigned limit(level where) const { return limits_[static_cast<std::size_t>(where)]; }

    const std::array<unsigned, every_level.size()> limits_;
    const unsigned total_;
    unsigned taken_ = 0;
    turn next_turn_ = 0;
    std::array<holders, every_level.size()> holders_;
    /// Every level's lines.
    std::set<rank, gives_way_before> lines_;
};

} // namespace briskamot::server
