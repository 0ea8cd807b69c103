/*
 * Runs the log-in to the social network and the posting of a ranking as short chains of frame
 * timers. The log-in timer starts the log-in, and the poll timer then asks for the status once a
 * second until it settles and the outcome is saved. Posting waits on a timer of its own and uses
 * the row last remembered.
 */
#include "online/social_manager.h"

#include <fmt/core.h>

namespace briskamot {
namespace {

// Both delays are in frames.
constexpr int one_second = 30;
constexpr int after_a_click = 3;

} // namespace

o_manager_facebook::o_manager_facebook(game_shell& shell, social_network& network, social_notices& notices)
    : instance{shell.scene, {}, 0, lifetime::program}, shell_{shell}, network_{network}, notices_{notices} {
    network_.initialise();
    if (is_on(shell_.g_options_map.facebook_registered)) login_timer_.arm(one_second);
}

void o_manager_facebook::log_in_afresh() {
    if (is_on(shell_.g_options_map.facebook_registered)) {
        network_.log_out();
        // Cleared in memory only; the options are saved once polling has settled the new log-in.
        shell_.g_options_map.facebook_registered = 0;
    }
    login_timer_.arm(after_a_click);
}

void o_manager_facebook::start_facebook_login() {
    network_.log_in({"public_profile"});
    poll_timer_.arm(one_second);
}

void o_manager_facebook::poll_facebook_status() {
    const std::string v_status = network_.status();
    const bool authorised = v_status == "AUTHORISED";
    const bool failed = v_status == "DENIED" || v_status == "FAILED";
    // Any status not named here means still busy, so polling goes on without a limit. IDLE ends it
    // as not logged in, but without the failure notice.
    if (!authorised && !failed && v_status != "IDLE") return poll_timer_.arm(one_second);

    shell_.g_options_map.facebook_registered = authorised;
    shell_.save_options();
    if (failed) notices_.show_facebook_failure();
}

void o_manager_facebook::post_soon() {
    post_timer_.arm(after_a_click);
}

// The row is read when the timer fires, so one remembered after post_soon is the one posted.
void o_manager_facebook::post_ranking_feed() {
    network_.open_dialog("feed",
                         {{"picture", shell_.config.feed_picture},
                          {"link", shell_.config.ranking_page},
                          {"name", shell_.account().name() + " entered a new high score in Briskamot's world ranking!"},
                          {"description", fmt::format("Rank {} with a score of {}", row_.rank, row_.score)},
                          {"caption", "Try out Briskamot now on IOS, Android and Windows phone!"}});
}

} // namespace briskamot
