// What the random player has run into, in the few steps that show it.
#include "support/player.h"

#include <gtest/gtest.h>

namespace briskamot {
namespace {

TEST(untimely_events, no_level_starts_while_the_current_slot_waits_for_its_account) {
    device shared = device::with_account("Ana");
    shared.files.change(account_file(1), {{"DB_id", 0}});
    shared.http.server = [](const sent_request&) { return scripted_reply{.body = "true", .delay = 60}; };
    player ana{shared};
    ana.click(ui_text::play_alone);
    ana.click(ui_text::cancel); // "Name in use" has come over the level menu, and gives way to the slots.

    // "false" frees the name. As an answer to the new user it only closes the dialog, until the request times out.
    ana.machine.http.server = [](const sent_request&) { return scripted_reply{"false"}; };
    ana.click("NEW");
    ana.click(ui_text::create);
    ana.type("bel");
    ana.click(ui_text::validate);
    ana.wait_until([&] { return ana.can_click("1") || ana.sees(ui_text::go_offline); }, "something to press");

    EXPECT_FALSE(ana.can_click("1"));
}

} // namespace
} // namespace briskamot
