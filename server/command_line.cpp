#include "server/command_line.h"

#include <fmt/core.h>

#include <charconv>
#include <stdexcept>

namespace briskamot::server {
namespace {

[[noreturn]] void misuse(std::string_view what) {
    throw std::runtime_error{fmt::format("{} (see --help)", what)};
}

std::uint16_t parse_port(std::string_view text) {
    std::uint16_t port = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
    if (error != std::errc{} || end != text.data() + text.size()) misuse("--port must be a number from 0 to 65535");
    return port;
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
            options.port = parse_port(value());
        else if (option == "--bind")
            options.address = value();
        else
            misuse(fmt::format("unknown option {}", option));
    }
    if (options.database_file.empty()) misuse("--database FILE is required");
    return options;
}

} // namespace briskamot::server
