// The places that the server's connections hold, counted by host, and which of them is given up when it is full.
#pragma once

#include "server/client_host.h"

#include <cstdint>
#include <optional>
#include <set>
#include <unordered_map>
#include <utility>

namespace briskamot::server {

/// A host may hold `per_host` places and all hosts `total`. A connection whose request has not come whole stands in its
/// host's line, in the order the connections came; when every place is taken, the first in the longest line gives its
/// place to a newcomer, and of lines as long, the one whose first came first. Finding it costs no look at every
/// connection, nor at every host.
class host_places {
public:
    /// When a connection came, among all of them: a smaller turn came earlier.
    using turn = std::uint64_t;

    /// Where one connection stands.
    class place {
    public:
        const host& holder() const { return holder_; }
        turn came() const { return came_; }

    private:
        friend class host_places;
        using in_line = std::set<std::pair<turn, int>>::iterator;
        place(const host& holder, turn came, in_line standing) : holder_{holder}, came_{came}, in_line_{standing} {}
        host holder_;
        turn came_;
        std::optional<in_line> in_line_;
    };

    host_places(unsigned per_host, unsigned total) : per_host_{per_host}, total_{total} {}

    bool has_room_for(const host& client) const;
    bool are_all_taken() const { return taken_ >= total_; }

    /// For the connection `socket`, at the end of the host's line. There must be room for it.
    place take(const host& client, int socket);
    /// For a connection that moves to another host, which keeps the turn of the place that it gave back.
    place take(const host& client, int socket, turn came);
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
    /// A line's length and its first, who came before everyone behind it.
    struct rank {
        std::size_t length;
        turn first;
        int socket;
    };
    /// The longest line first, and of lines as long, the one whose first came first. No two connections share a turn.
    struct gives_way_before {
        bool operator()(const rank& one, const rank& other) const {
            return one.length != other.length ? one.length > other.length : one.first < other.first;
        }
    };

    static std::optional<rank> rank_of(const held& holder);
    /// Call with the rank the line had before a change to it.
    void rerank(std::optional<rank> before, const held& holder);
    void leave_line(held& holder, place& taken);

    const unsigned per_host_;
    const unsigned total_;
    unsigned taken_ = 0;
    turn next_turn_ = 0;
    std::unordered_map<host, held> hosts_;
    /// The hosts that have a line.
    std::set<rank, gives_way_before> lines_;
};

} // namespace briskamot::server
