#include "server/host_places.h"

namespace briskamot::server {

bool host_places::has_room_for(const host& client) const {
    const auto found = hosts_.find(client);
    return found == hosts_.end() || found->second.places < per_host_;
}

host_places::place host_places::take(const host& client, int socket) {
    const auto holder = hosts_.try_emplace(client).first;
    auto& [places, line] = holder->second;
    ++places;
    ++taken_;
    line.push_back(socket);
    rerank(holder, line.size() - 1);
    return {client, std::prev(line.end())};
}

void host_places::keep(place& taken) {
    if (taken.in_line_) leave_line(hosts_.find(taken.holder_), taken);
}

void host_places::give_back(place& taken) {
    const auto holder = hosts_.find(taken.holder_);
    if (taken.in_line_) leave_line(holder, taken);
    --taken_;
    if (--holder->second.places == 0) hosts_.erase(holder);
}

std::optional<int> host_places::next_to_give_way() const {
    if (lines_.empty()) return std::nullopt;
    return lines_.rbegin()->second->line.front();
}

void host_places::rerank(host_entry holder, std::size_t length_before) {
    const auto* places = &holder->second;
    if (length_before > 0) lines_.erase({length_before, places});
    if (!places->line.empty()) lines_.insert({places->line.size(), places});
}

void host_places::leave_line(host_entry holder, place& taken) {
    auto& line = holder->second.line;
    line.erase(*taken.in_line_);
    taken.in_line_.reset();
    rerank(holder, line.size() + 1);
}

} // namespace briskamot::server
