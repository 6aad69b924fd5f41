/*
 * Keeps one waiting overlay at a time through the shared `Instance`: `Show` builds it from the
 * template, `awake` claims the place, and `Exit` gives it up.
 */
#include "shop/pay_loading.h"

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/world.h"

namespace shop {

void PayLoading::Show() {
    if (Instance) return;
    engine::Node& root = engine::world().instantiate(templateName);
    root.keepAcrossLoads();
}

void PayLoading::Exit() {
    PayLoading* overlay = Instance.get();
    if (!overlay) {
        engine::log::info("PayLoading Instance is null");
        return;
    }
    // Cleared before the node is destroyed, so that a `Show` right afterwards finds the place
    // free.
    Instance.reset();
    overlay->node().destroy();
}

void PayLoading::awake() {
    // A second overlay gives way to the first.
    if (Instance && Instance.get() != this) {
        node().destroy();
        return;
    }
    Instance = engine::Ref<PayLoading>(*this);
    if (engine::Node* spinner = node().find("loading")) loading = engine::Ref<engine::Node>(*spinner);
}

void PayLoading::update() {
    // Scaled by frame time: at 150 degrees a second, a frame of 0.02 seconds turns it 3 degrees.
    if (engine::Node* spinner = loading.get())
        spinner->setRotation(spinner->rotation() - speed * engine::world().time().delta());
}

}  // namespace shop
