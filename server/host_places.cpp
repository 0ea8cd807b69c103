#include "server/host_places.h"

namespace briskamot::server {

bool host_places::has_room_for(const host& client) const {
    const auto found = hosts_.find(client);
    return found == hosts_.end() || found->second.places < per_host_;
}

host_places::place host_places::take(const host& client, int socket) {
    return take(client, socket, next_turn_++);
}

host_places::place host_places::take(const host& client, int socket, turn came) {
    auto& holder = hosts_.try_emplace(client).first->second;
    const auto before = rank_of(holder);
    ++holder.places;
    ++taken_;
    const auto standing = holder.waiting.emplace(came, socket).first;
    rerank(before, holder);
    return {client, came, standing};
}

void host_places::keep(place& taken) {
    if (taken.in_line_) leave_line(hosts_.find(taken.holder_)->second, taken);
}

void host_places::give_back(place& taken) {
    const auto holder = hosts_.find(taken.holder_);
    if (taken.in_line_) leave_line(holder->second, taken);
    --taken_;
    if (--holder->second.places == 0) hosts_.erase(holder);
}

std::optional<int> host_places::next_to_give_way() const {
    if (lines_.empty()) return std::nullopt;
    return lines_.begin()->socket;
}

std::optional<host_places::rank> host_places::rank_of(const held& holder) {
    if (holder.waiting.empty()) return std::nullopt;
    const auto& [first, socket] = *holder.waiting.begin();
    return rank{holder.waiting.size(), first, socket};
}

void host_places::rerank(std::optional<rank> before, const held& holder) {
    if (before) lines_.erase(*before);
    if (const auto now = rank_of(holder)) lines_.insert(*now);
}

void host_places::leave_line(held& holder, place& taken) {
    const auto before = rank_of(holder);
    holder.waiting.erase(*taken.in_line_);
    taken.in_line_.reset();
    rerank(before, holder);
}

} // namespace briskamot::server
