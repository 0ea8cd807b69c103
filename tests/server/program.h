// The built server, run for a test, and the requests that the tests send it.
#pragma once

#include "game_requests.h"
#include "rig/child_process.h"

#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <vector>

namespace briskamot::server {

inline const user ana{1, "Ana"};

std::string repeated(std::string_view text, std::size_t times);

std::string head(std::string_view request_line, std::string_view framing);

std::string chunk(std::string_view bytes);

/// A reply with `status` and an "error" object.
testing::Matcher<std::string> is_refusal(int status);

/// A check of Ana's name, which is taken.
std::string check_ana(std::string_view request_line, std::string_view headers);

/// The same in chunks, whose framing `chunks` gives.
std::string check_ana_in_chunks(std::string_view chunks, std::string_view coding = "chunked");

/// The same, with a head of `size` bytes up to and with its blank line.
std::string check_ana_with_head_of(std::size_t size);

/// A running server that knows Ana.
struct program : testing::Test {
    /// The command that runs the server, to which its port and database are added.
    explicit program(std::vector<std::string> server = {BRISKAMOT_SERVER_PROGRAM});
    ~program() override;

    /// On any free port the first time, and on the same one after that.
    void start();

    std::string exchange(std::string_view bytes) const;
    std::string post(const std::string& path, const std::string& body) const;
    std::string post_score(int score) const;

    const std::vector<std::string> command;
    const std::string folder;
    const std::string file = folder + "/scores.db";
    int port = 0;
    std::optional<child_process> process;
};

} // namespace briskamot::server
