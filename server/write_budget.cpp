#include "server/write_budget.h"

namespace briskamot::server {

host_budgets::host_budgets(const write_budget& budget, std::size_t most_hosts)
    : interval_{std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>{1 / budget.per_second})},
      depth_{interval_ * budget.burst},
      most_hosts_{most_hosts} {}

bool host_budgets::spend(const host& who, clock::time_point now) {
    forget_the_full(now);
    const auto found = kept_.find(who);
    const auto full_again = (found == kept_.end() ? now : found->second->first) + interval_;
    if (full_again - now > depth_) return false;

    if (found != kept_.end()) {
        full_again_.erase(found->second);
        found->second = full_again_.emplace(full_again, who);
        return true;
    }
    if (kept_.size() >= most_hosts_) {
        kept_.erase(full_again_.begin()->second);
        full_again_.erase(full_again_.begin());
    }
    kept_.emplace(who, full_again_.emplace(full_again, who));
    return true;
}

host_budgets::clock::duration host_budgets::wait(const host& who, clock::time_point now) const {
    const auto found = kept_.find(who);
    if (found == kept_.end()) return {};
    return std::max(clock::duration{}, found->second->first + interval_ - depth_ - now);
}

void host_budgets::forget_the_full(clock::time_point now) {
    while (!full_again_.empty() && full_again_.begin()->first <= now) {
        kept_.erase(full_again_.begin()->second);
        full_again_.erase(full_again_.begin());
    }
}

} // namespace briskamot::server
