#pragma once
/// The app store as the desktop gives it: a sandbox that charges nothing. The game asks for one product at a time;
/// whoever draws the store's screen is told (`onRequest`) and answers with `buy` or `cancel`. A purchase is reported
/// as the phone's store reports it, by a message to the app's native receivers:
///
///     store.request({.key = "pack_1", .productId = "shop.pack1", .title = "Sack of coins", .contents = "500 coins"});
///     store.buy();  // delivers "GoogleCallBack" with "pack_1#<package>#shop.pack1#<new token>"
///
/// Each purchase gets a token that no other purchase has, in this run or any other. What the store did is kept in
/// `record()` for tests, and logged.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Store {
public:
    /// The pack as the game names it: its product key, the store's id for it and what the store's screen shows.
    struct Product {
        std::string key;
        std::string productId;
        std::string title;
        std::string contents;
    };
    /// Delivers a message to the app by method name, as the phone's native side does.
    using Messenger = std::function<void(std::string_view method, const std::string& text)>;

    /// The method that reports a purchase, with "key#package#productId#token".
    static constexpr std::string_view purchasedMethod = "GoogleCallBack";
    /// The method that reports a purchase that did not happen, with "key#cancelled".
    static constexpr std::string_view failedMethod = "PayError";

    Store(std::string packageName, Messenger deliver);

    /// Opens a purchase of `product`: false, and nothing changes, while another is open.
    bool request(Product product);
    /// The purchase that waits for the player's answer, or nothing.
    const std::optional<Product>& pending() const { return pending_; }
    /// The player buys: the purchase closes and its success is delivered with a new token.
    void buy();
    /// The player cancels: the purchase closes and its failure is delivered.
    void cancel();

    /// Called when a purchase opens, for whoever draws the store's screen.
    void onRequest(std::function<void(const Product&)> listener) { onRequest_ = std::move(listener); }

    /// "request KEY", "buy KEY TOKEN", "cancel KEY", one line for each.
    const std::vector<std::string>& record() const { return record_; }

private:
    std::string newToken();

    std::string packageName_;
    Messenger deliver_;
    std::optional<Product> pending_;
    std::function<void(const Product&)> onRequest_;
    std::vector<std::string> record_;
    unsigned purchases_ = 0;
};

}  // namespace platform
