#include "server/command_line.h"

#include <fmt/core.h>

#include <charconv>
#include <limits>
#include <stdexcept>

namespace briskamot::server {
namespace {

[[noreturn]] void misuse(std::string_view what) {
    throw std::runtime_error{fmt::format("{} (see --help)", what)};
}

template <class Number>
Number parse_number(std::string_view option, std::string_view text, Number least = 0) {
    Number number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{} || end != text.data() + text.size() || number < least)
        misuse(fmt::format("{} must be a number from {} to {}", option, least, std::numeric_limits<Number>::max()));
    return number;
}

} // namespace

command_line parse_command_line(std::span<const char* const> arguments) {
    command_line options;
    for (auto next = arguments.begin(); next != arguments.end();) {
        const std::string_view option = *next++;
        const auto value = [&] {
            if (next == arguments.end()) misuse(fmt::format("{} needs a value", option));
            return *next++;
        };
        if (option == "--help") return {.help = true};
        if (option == "--database")
            options.database_file = value();
        else if (option == "--port")
            options.port = parse_number<std::uint16_t>(option, value());
        else if (option == "--per-address")
            options.per_address = parse_number(option, value(), 1u);
        else if (option == "--request-seconds")
            options.request_seconds = parse_number(option, value(), 1u);
        else if (option == "--bind")
            options.address = value();
        else
            misuse(fmt::format("unknown option {}", option));
    }
    if (options.database_file.empty()) misuse("--database FILE is required");
    return options;
}

} // namespace briskamot::server
