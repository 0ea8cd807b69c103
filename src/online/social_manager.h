// The social network of iOS and Android: it keeps the player logged in, and posts a ranking to the player's feed.
#pragma once

#include "online/protocol.h"
#include "shell/game_shell.h"

namespace briskamot {

class social_notices {
public:
    virtual ~social_notices() = default;

    virtual void show_facebook_failure() = 0;
};

class o_manager_facebook : public instance {
public:
    /// Renews the log-in of an earlier run.
    o_manager_facebook(game_shell& shell, social_network& network, social_notices& notices);

    /// Logs out first, if the player is logged in.
    void log_in_afresh();
    bool logging_in() const { return login_timer_.armed() || poll_timer_.armed(); }

    /// The row that `post_soon` tells of.
    void remember(const ranking_row& row) { row_ = row; }
    void post_soon();

private:
    void start_facebook_login();
    void poll_facebook_status();
    void post_ranking_feed();

    game_shell& shell_;
    social_network& network_;
    social_notices& notices_;
    ranking_row row_{.rank = "0", .score = "0"};

    frame_timer poll_timer_{*this, [this] { poll_facebook_status(); }};
    frame_timer login_timer_{*this, [this] { start_facebook_login(); }};
    frame_timer post_timer_{*this, [this] { post_ranking_feed(); }};
};

} // namespace briskamot
