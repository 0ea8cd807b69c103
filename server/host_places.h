// The places that the server's connections hold, counted by host, and which of them is given up when it is full.
#pragma once

#include "server/client_host.h"

#include <list>
#include <optional>
#include <set>
#include <unordered_map>

namespace briskamot::server {

/// A host may hold `per_host` places and all hosts `total`. A connection whose request has not come whole stands in its
/// host's line, in the order the connections came; when every place is taken, the first in the longest line gives its
/// place to a newcomer. Finding it costs no look at every connection, nor at every host.
class host_places {
public:
    /// Where one connection stands.
    class place {
    public:
        const host& holder() const { return holder_; }

    private:
        friend class host_places;
        place(const host& holder, std::list<int>::iterator in_line) : holder_{holder}, in_line_{in_line} {}
        host holder_;
        std::optional<std::list<int>::iterator> in_line_;
    };

    host_places(unsigned per_host, unsigned total) : per_host_{per_host}, total_{total} {}

    bool has_room_for(const host& client) const;
    bool are_all_taken() const { return taken_ >= total_; }

    /// For the connection `socket`, at the end of the host's line. There must be room for it.
    place take(const host& client, int socket);
    /// The connection's request is being answered, so it no longer gives its place.
    void keep(place& taken);
    void give_back(place& taken);

    /// The connection that is to give its place to a newcomer: the first of the longest line. Nothing if no connection
    /// stands in a line.
    std::optional<int> next_to_give_way() const;

private:
    struct held {
        unsigned places = 0;
        std::list<int> line;
    };
    using host_entry = std::unordered_map<host, held>::iterator;

    /// Call with the length the line had before a change to it.
    void rerank(host_entry holder, std::size_t length_before);
    void leave_line(host_entry holder, place& taken);

    const unsigned per_host_;
    const unsigned total_;
    unsigned taken_ = 0;
    std::unordered_map<host, held> hosts_;
    /// The hosts that have a line, by its length.
    std::set<std::pair<std::size_t, const held*>> lines_;
};

} // namespace briskamot::server
