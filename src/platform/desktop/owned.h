// Ownership of what a C library hands out.
#pragma once

#include <memory>

namespace briskamot::back_end {

template <auto Release>
struct released_by {
    void operator()(auto* resource) const { Release(resource); }
};

template <typename Resource, auto Release>
using owned = std::unique_ptr<Resource, released_by<Release>>;

} // namespace briskamot::back_end
