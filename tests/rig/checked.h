// The failure of a system call, as an exception.
#pragma once

#include <cerrno>
#include <system_error>

namespace briskamot {

template <class Result>
Result checked(Result result) {
    if (result < 0) throw std::system_error{errno, std::generic_category()};
    return result;
}

} // namespace briskamot
