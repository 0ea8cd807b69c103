// Whether a request's head, and the framing of a chunked body, are what the HTTP library reads as the screen does and
// has room for, and when the request has come whole. Where the library would refuse one, it answers with a page of its
// own, or not at all; the game expects an "error" object like every other refusal.
#pragma once

#include "server/protocol.h"

#include <cstdint>
#include <optional>

namespace briskamot::server {

inline constexpr std::size_t largest_head = 8192;
/// How much of a chunked body is looked at: the largest body that the server takes, and as much again for its framing.
/// A body that runs past it is refused as too long.
inline constexpr std::size_t largest_chunked_body = 2 * largest_body;

/// The library keeps an entry for each header line, trailer line, query argument and cookie beside the head, in
/// memory of a fixed size for each connection (see http_server.cpp). These are several times what a browser or the
/// game sends, and a head that holds all of them at once still leaves the library room to spare.
inline constexpr unsigned most_header_lines = 100;
inline constexpr unsigned most_query_arguments = 100;
inline constexpr unsigned most_cookies = 100;

/// Which of the server's two threads answers a request. The rankings page is large, and may be asked for without end,
/// so it is sent by a thread of its own, and the game's requests never wait behind it.
enum class answerer { game, pages };

/// A GET or HEAD of the rankings page, with or without a query, goes to the pages. The method and the path are read
/// from the request line as the library reads them, escapes and all, so that no request for the page comes to the
/// game's thread in disguise.
answerer answerer_of(std::string_view request_line);

/// How a request's body is told apart from what follows it.
struct body_framing {
    std::optional<std::uint64_t> length;
    bool chunked = false;
};

struct head_check {
    /// Whether the request has come whole: its head, up to its blank line, and its body, as many bytes as its
    /// Content-Length says, or up to the blank line after its last chunk.
    bool whole = false;
    /// What to answer instead of handing the request on. It may come before the head is whole, as soon as a line of it
    /// is wrong.
    std::optional<reply> refusal;
};

/// Reads a request as its bytes come. Each call is given all that has come so far, and looks only at what is new: a
/// line is read once it has come whole, and never again, so a head that grows a byte at a time costs no more than one
/// that comes at once.
class head_reader {
public:
    /// `received` begins with what the calls before were given. Once the check is whole or refused, it stays so.
    head_check read(std::string_view received);

    /// Whether the head has come whole, though its body may not have.
    bool has_head() const { return has_head_; }

    /// How many bytes, counted from the first, must have come before another call can tell more: the end of the body
    /// once its length is known, and else one byte more than has been read.
    std::size_t awaited() const;

    /// The value of the last X-Forwarded-For line of a head that has come whole; `received` as for `read`.
    std::optional<std::string_view> forwarded_for(std::string_view received) const;

    /// The request line of a head that has come whole, without its line end; `received` as for `read`.
    std::string_view request_line(std::string_view received) const;

private:
    enum class part { request_line, header_lines, counted_body, chunk_size, chunk_end, trailer_lines, done };

    std::optional<std::string_view> next_line(std::string_view received);
    /// Each returns the verdict, if the line brings one.
    std::optional<head_check> read_line(std::string_view line, std::string_view received);
    std::optional<head_check> read_header_line(std::string_view line, std::string_view received);
    std::optional<head_check> read_end_of_head();
    std::optional<head_check> read_chunk_size(std::string_view line);
    std::optional<head_check> read_trailer_line(std::string_view line);
    std::optional<reply> read_field_line(std::string_view line, std::string_view what);
    /// How far the part being read may go.
    std::size_t limit() const;

    part part_ = part::request_line;
    std::size_t line_start_ = 0; ///< Where the line that has not come whole begins.
    std::size_t sought_ = 0;     ///< How far its line feed was sought.
    std::size_t body_start_ = 0;
    std::uint64_t body_size_ = 0;
    body_framing body_;
    bool has_head_ = false;
    unsigned field_lines_ = 0;
    unsigned cookies_ = 0;
    struct place {
        std::size_t start;
        std::size_t size;
    };
    place request_line_{};
    std::optional<place> forwarded_for_;
    head_check verdict_;
};

} // namespace briskamot::server
