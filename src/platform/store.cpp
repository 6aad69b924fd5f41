/*
 * Holds at most one open purchase: request fills the pending product, and buy or cancel empties it
 * and sends the outcome through the messenger as text joined with '#'. The steps are recorded
 * before the message goes out, so a receiver that reads the record finds its own purchase there.
 */
#include "platform/store.h"

#include "engine/core/log.h"

#include <fmt/format.h>

#include <chrono>
#include <random>

namespace platform {

Store::Store(std::string packageName, Messenger deliver)
    : packageName_(std::move(packageName)), deliver_(std::move(deliver)) {}

bool Store::request(Product product) {
    if (pending_) {
        engine::log::info("store: {} asked for while {} is open; ignored", product.key, pending_->key);
        return false;
    }
    record_.push_back("request " + product.key);
    engine::log::info("store: purchase of {} opened", product.key);
    // Moved only now, because the lines above still read the key.
    pending_ = std::move(product);
    if (onRequest_) onRequest_(*pending_);
    return true;
}

void Store::buy() {
    if (!pending_) return;
    const Product product = std::move(*pending_);
    // Closed before delivery, so that a receiver which asks for another product from inside the
    // message is not refused.
    pending_.reset();
    const std::string token = newToken();
    record_.push_back("buy " + product.key + " " + token);
    engine::log::info("store: {} bought in the sandbox, nothing charged", product.key);
    if (deliver_)
        deliver_(purchasedMethod, fmt::format("{}#{}#{}#{}", product.key, packageName_, product.productId, token));
}

void Store::cancel() {
    if (!pending_) return;
    const std::string key = std::move(pending_->key);
    pending_.reset();
    record_.push_back("cancel " + key);
    engine::log::info("store: purchase of {} cancelled", key);
    if (deliver_) deliver_(failedMethod, key + "#cancelled");
}

void Store::announcePrices(const std::vector<std::pair<std::string, std::string>>& prices) {
    std::string list;
    for (const auto& [productId, price] : prices) {
        // The separators cannot stand inside an entry.
        if (productId.find_first_of("#|") != std::string::npos || price.find_first_of("#|") != std::string::npos)
            continue;
        // Testing the list, not the position, avoids a leading bar when the first entry is
        // skipped: a at 1 and b at 2 give "a#1|b#2".
        if (!list.empty()) list += '|';
        list.append(productId).append(1, '#').append(price);
    }
    record_.push_back(fmt::format("prices {}", prices.size()));
    if (deliver_) deliver_(pricesMethod, list);
}

std::string Store::newToken() {
    // The run's own count keeps tokens apart within a run; the clock and the system's entropy, across runs.
    static std::random_device entropy;
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(now).count();
    // The count rises before it is used, so the first token of a run ends in ".1".
    return fmt::format("sandbox.{:x}.{:08x}{:08x}.{}", micros, entropy(), entropy(), ++purchases_);
}

}  // namespace platform
