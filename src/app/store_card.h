#pragma once
/// The sandbox store's screen: a card over everything that names the pack the game asked for, says that no money
/// is charged, and answers the store with Buy or Cancel. The app shows one for each purchase that the store opens;
/// a press on either button closes it.
///
///     store.onRequest([&store](const platform::Store::Product& product) { app::StoreCard::show(store, product); });
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "platform/store.h"

namespace app {

class StoreCard final : public engine::Component {
public:
    /// The card's template; its root draws above every other screen.
    static constexpr const char* templateName = "UI/StoreCard";

    /// Makes the card for `product`, kept across scene loads until it is answered.
    static void show(platform::Store& store, const platform::Store::Product& product);
    /// Whether a card waits for the player's answer.
    static bool showing();

    void start() override;

private:
    void answer(bool buy);

    static inline engine::Ref<StoreCard> current;
    platform::Store* store_ = nullptr;
    platform::Store::Product product_;
    bool answered_ = false;
};

/// Registers the card's component, with the app's others.
void registerStoreCard();

}  // namespace app
