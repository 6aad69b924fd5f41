/*
 * Collects requested windows in stackOpenUIs, lets a routine make them, and keeps the made ones in
 * dicOpenUIs by type. Closing a window takes two steps: CloseUI() subscribes to its state and
 * releases it, and the entry goes when the window reports Closing. After a close, oldUI is
 * searched for a remembered window to open. CloseUIAll() sets bbclose, which empties that memory
 * so that nothing reopens during the sweep.
 */
#include "ui/ui_manager.h"

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "engine/routine/routine.h"
#include "engine/scene/loader.h"
#include "engine/scene/node.h"
#include "engine/world.h"
#include "foundation/data_manager.h"
#include "ui/coroutine_controller.h"

#include <fmt/format.h>

namespace ui {
namespace {

constexpr std::size_t rememberedSlots = 5;

std::string typeText(EnumUIType type) {
    const auto name = windowTypeName(type);
    return name ? std::string(*name) : std::to_string(int(type));
}

bool templateExists(const std::string& path) {
    return engine::world().resources().exists("Templates/" + path + ".json");
}

}  // namespace

void UIManager::Init() {
    dicOpenUIs.clear();
    stackOpenUIs.clear();
}

bool UIManager::isOpen(EnumUIType type) const {
    const auto found = dicOpenUIs.find(type);
    return found != dicOpenUIs.end() && found->second;
}

void UIManager::OpenUI(EnumUIType uiType, const UIParams& uiObjParams) {
    auto& data = foundation::DataManager::Instance();
    if (data.bLevelMoveing) return;
    if (uiType != EnumUIType::ReadBuy && data.bGameingOpenUI) return;
    data.bGameingOpenUI = true;
    OpenUI(false, {uiType}, uiObjParams);
}

void UIManager::OpenUI(bool _isCloseOthers, const std::vector<EnumUIType>& _uiTypes, const UIParams& _uiParams) {
    // Closing all empties the table, so a listed type that was open is made anew; otherwise the
    // isOpen() check below skips it.
    if (_isCloseOthers) CloseUIAll();
    for (std::size_t i = 0; i < _uiTypes.size(); ++i) {
        const EnumUIType type = _uiTypes[i];
        // The second type takes the first free slot, even if it is already open. For {A, B} that
        // is B, and as the loader pops from the back, B is also made before A.
        if (i == 1) {
            for (std::size_t slot = 0; slot < rememberedSlots; ++slot) {
                if (!emptySlot(oldUI[slot])) continue;
                oldUI[slot] = type;
                break;
            }
        }
        if (isOpen(type)) continue;
        const auto path = UIPathDefines::GetTemplatePathByType(type);
        stackOpenUIs.push_back({.UIType = type, .Path = path.value_or(std::string()), .UIParams = _uiParams});
    }
    if (!stackOpenUIs.empty()) CoroutineController::Instance().startRoutine(loadUIs());
}

// Several routines can share the one stack: the first to run makes everything in it and later ones
// find it empty. The co_await at the end is what makes this function a coroutine.
engine::Routine UIManager::loadUIs() {
    while (!stackOpenUIs.empty()) {
        // Moved out and popped first, so that requests added while the window is made don't
        // disturb this one.
        UIInfoData info = std::move(stackOpenUIs.back());
        stackOpenUIs.pop_back();
        // A type without a template makes no window.
        if (info.Path.empty() || !templateExists(info.Path)) continue;
        engine::Node& window = engine::world().instantiate(info.Path);
        if (auto* base = window.get<BaseUI>()) base->SetUIWhenOpening(info.UIParams);
        dicOpenUIs[info.UIType] = engine::Ref<engine::Node>(window);
    }
    co_await engine::nextStep();
}

void UIManager::CloseUI(EnumUIType _uiType) {
    const auto found = dicOpenUIs.find(_uiType);
    if (found == dicOpenUIs.end()) {
        engine::log::info("dicOpenUIs TryGetValue Failure! _uiType :{}", typeText(_uiType));
        return;
    }
    CloseUI(_uiType, found->second.get());
}

void UIManager::CloseUI(EnumUIType _uiType, engine::Node* _uiObj) {
    if (!_uiObj) {
        dicOpenUIs.erase(_uiType);
    } else if (auto* window = _uiObj->get<BaseUI>()) {
        // One handler per type: closing twice before the window reports Closing must not leave
        // two.
        if (const auto old = subscriptions_.find(_uiType); old != subscriptions_.end()) {
            window->StateChanged.remove(old->second);
        }
        // Added before Release(), so that a Closing announced during that call is heard too.
        subscriptions_[_uiType] =
            window->StateChanged.add([this](BaseUI& sender, EnumObjectState newState, EnumObjectState oldState) {
                CloseUIHandler(sender, newState, oldState);
            });
        window->Release();
    } else {
        _uiObj->destroy();
        dicOpenUIs.erase(_uiType);
    }
    if (bbclose) oldUI.fill(EnumUIType(0));
    reopenRemembered(_uiType);
}

// Goes from slot 4 down and acts on the first used one. With A in slot 0 and B in slot 1, closing
// C clears slot 1 and asks for B; closing B itself leaves both slots as they are.
void UIManager::reopenRemembered(EnumUIType closed) {
    for (std::size_t slot = rememberedSlots; slot-- > 0;) {
        const EnumUIType remembered = oldUI[slot];
        if (emptySlot(remembered)) continue;
        if (closed == EnumUIType::LoadingbyOut || closed == remembered) return;
        oldUI[slot] = EnumUIType::None;
        OpenUI(remembered);
        return;
    }
}

void UIManager::CloseUIHandler(BaseUI& _sender, EnumObjectState _newState, EnumObjectState) {
    if (_newState != EnumObjectState::Closing) return;
    const EnumUIType type = _sender.GetUIType();
    dicOpenUIs.erase(type);
    if (const auto found = subscriptions_.find(type); found != subscriptions_.end()) {
        _sender.StateChanged.remove(found->second);
        subscriptions_.erase(found);
    }
}

void UIManager::CloseUI(const std::vector<EnumUIType>& _uiTypes) {
    for (const EnumUIType type : _uiTypes) CloseUI(type);
}

void UIManager::CloseUIAll() {
    bbclose = true;
    // Closing changes the table, so the walk goes over a copy of it.
    const auto open = dicOpenUIs;
    for (const auto& [type, window] : open)
        if (type != EnumUIType::LoadingSceneUI) CloseUI(type, window.get());
    // Drops what is left: the loading overlay and windows still on their way out.
    dicOpenUIs.clear();
    bbclose = false;
}

engine::Node& UIManager::GetUIObject(EnumUIType _uiType) {
    const auto found = dicOpenUIs.find(_uiType);
    // An entry whose object has been destroyed counts as not open, as in isOpen().
    if (found == dicOpenUIs.end() || !found->second)
        throw engine::Error("dicOpenUIs TryGetValue Failure! _uiType :" + typeText(_uiType));
    return *found->second;
}

void UIManager::PreloadUI(EnumUIType _uiType) {
    const auto path = UIPathDefines::GetTemplatePathByType(_uiType);
    if (path && templateExists(*path)) engine::world().loader().buildTemplate(*path);
}

void UIManager::PreloadUI(const std::vector<EnumUIType>& _uiTypes) {
    for (const EnumUIType type : _uiTypes) PreloadUI(type);
}

bool UIManager::emptySlot(EnumUIType slot) {
    return slot == EnumUIType(0) || slot == EnumUIType::None;
}

}  // namespace ui
