// The score server's client. It keeps one request pending at most, and drives the flows that their replies lead to:
// registering an account, logging in, and posting a finished game's score.
#pragma once

#include "board/game_manager.h"
#include "online/protocol.h"

namespace briskamot {

class o_manager_facebook;

class o_manager_request : public instance {
public:
    o_manager_request(ui_context& context, o_manager_facebook* social);

    // Each of these replaces a request that is pending. The three in the middle send `v_user_NAME`.
    void check_connection() { send(request_type::check_connection, "TEST"); }
    void check_name() { send(request_type::check_name, v_user_NAME); }
    void login_user() { send(request_type::login, name_object(v_user_NAME)); }
    void post_new_user() { send(request_type::post_user, name_object(v_user_NAME)); }

    /// Does nothing for an account that is not registered, or while another request is under way.
    void post_score();

    /// Sends the last name check, log-in or new user again.
    void retry();

    /// Whether a request is pending whose outcome the player will see.
    bool under_way() const { return pending_ && still_wanted(); }

    /// Whether a request, or a dialog that can send one, counts on `v_user_NAME`.
    bool name_in_play() const;

    std::string v_user_NAME; ///< The name to check, register or log in with.

private:
    /// A request belongs to the account, and to the menu or the game, that it began for.
    struct pending_request {
        int id;
        int slot;
        std::string slot_name;
        bool from_menu;
        handle<o_manager_game> game;
    };

    void step() override;
    void send(request_type type, const std::string& body);
    bool still_wanted() const;
    void receive_http_reply(const http_reply& event);
    void trace(const http_reply& event, const server_reply* reply);
    bool answers_request(const server_reply& reply) const;
    void handle_reply(const server_reply& reply);
    void handle_connection_reply();
    void handle_name_reply(bool name_is_free);
    void handle_login_reply(const server_reply& reply);
    void open_ranking_panel(const ranking& entries);
    void go_online(std::int64_t server_id);
    void go_offline();
    void request_watchdog();

    ui_context& ui;
    o_manager_facebook* social_;
    std::optional<request_type> v_request_type; ///< Of the last request sent.
    std::optional<pending_request> pending_;
    frame_timer watchdog_{*this, [this] { request_watchdog(); }};
};

} // namespace briskamot
