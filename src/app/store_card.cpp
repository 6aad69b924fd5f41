/*
 * Puts a purchase to the player and passes the answer back to the store. show() builds and fills
 * the card, start() ties its two buttons to answer(), and answer() closes it and calls the store.
 * The static reference to the current card keeps it to one at a time. The card holds a plain
 * pointer to the store, which must outlive it.
 */
#include "app/store_card.h"

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/world.h"
#include "foundation/language.h"

namespace app {
namespace {

void setWords(engine::Node& root, std::string_view path, std::string words) {
    if (engine::Node* node = root.find(path); node && node->get<engine::Text>())
        node->get<engine::Text>()->setText(std::move(words));
    else
        engine::log::error("store card: no text at {}", path);
}

std::string wordsOf(std::string_view key) {
    // A key without a translation is shown as the key itself.
    return foundation::localizedText(key).value_or(std::string(key));
}

}  // namespace

void StoreCard::show(platform::Store& store, const platform::Store::Product& product) {
    // The replaced card goes without an answer: neither buy() nor cancel() is called for it here.
    if (StoreCard* old = current.get()) old->node().destroy();
    engine::Node& root = engine::world().instantiate(templateName);
    root.keepAcrossLoads();
    StoreCard& card = root.require<StoreCard>();
    card.store_ = &store;
    card.product_ = product;
    current = engine::Ref<StoreCard>(card);
    setWords(root, "Store/Ribbon/Title", product.title);
    setWords(root, "Store/Contents", product.contents);
    setWords(root, "Store/Shop", wordsOf("Store_Sandbox"));
    setWords(root, "Store/Free", wordsOf("Store_Free"));
    setWords(root, "Store/Buy/BuyText", wordsOf("Store_Buy"));
    setWords(root, "Store/Cancel/CancelText", wordsOf("Store_Cancel"));
}

bool StoreCard::showing() {
    const StoreCard* card = current.get();
    // An answered card stops counting at once, whether or not its node is gone yet.
    return card && !card->answered_;
}

void StoreCard::start() {
    if (engine::Node* buy = node().find("Store/Buy")) buy->require<engine::Button>().onClick([this] { answer(true); });
    if (engine::Node* cancel = node().find("Store/Cancel"))
        cancel->require<engine::Button>().onClick([this] { answer(false); });
}

void StoreCard::answer(bool buy) {
    // One answer for each card, however fast the presses come.
    if (answered_) return;
    answered_ = true;
    node().destroy();
    // The store hears the answer only while its pending purchase is still for this card's product.
    if (!store_ || !store_->pending() || store_->pending()->key != product_.key) return;
    if (buy)
        store_->buy();
    else
        store_->cancel();
}

void registerStoreCard() {
    engine::registerComponent<StoreCard>("StoreCard");
}

}  // namespace app
