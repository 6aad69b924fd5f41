#pragma once
/// The window manager: the full-screen windows are opened and closed through it by type. It makes a window from its
/// template (found by the window's name), keeps the open ones by type, and lets only one be open at a time: an open
/// is refused while `DataManager::bGameingOpenUI` says a window is open, except for the item confirmation
/// (ReadBuy), which opens over the gold shop.
///
///     UIManager::Instance().OpenUI(EnumUIType::PauseUI);
///     window.CloseUI(false);   // a window closes itself; its movement ends in the manager's CloseUI
///
/// The one window given second in a multi-type open is remembered and opened again when another window closes.
#include "engine/core/ref.h"
#include "foundation/singleton.h"
#include "ui/base_ui.h"
#include "ui/enum_ui_type.h"

#include <array>
#include <map>
#include <string>
#include <vector>

namespace engine {
class Node;
}

namespace ui {

/// One window waiting to be made.
struct UIInfoData {
    EnumUIType UIType = EnumUIType::None;
    std::string Path;  // the template's name below Templates/
    ::ui::UIParams UIParams;
};

class UIManager : public foundation::Singleton<UIManager> {
public:
    /// Opens a window unless the map is moving to a level or another window is open (see above).
    void OpenUI(EnumUIType uiType, const UIParams& uiObjParams = {});
    /// The loader: closes every window first when asked, remembers the second type, and makes those not open.
    void OpenUI(bool _isCloseOthers, const std::vector<EnumUIType>& _uiTypes, const UIParams& _uiParams);
    void OpenUI(const std::vector<EnumUIType>& _uiTypes) { OpenUI(false, _uiTypes, {}); }
    void OpenUICloseOthers(const std::vector<EnumUIType>& _uiTypes) { OpenUI(true, _uiTypes, {}); }
    void OpenUICloseOthers(EnumUIType uiType, const UIParams& uiObjParams) { OpenUI(true, {uiType}, uiObjParams); }

    /// Closes the window of that type; a type that is not open is logged and changes nothing.
    void CloseUI(EnumUIType _uiType);
    /// Releases the window (or destroys an object without a window component) and may reopen a remembered one.
    void CloseUI(EnumUIType _uiType, engine::Node* _uiObj);
    void CloseUI(const std::vector<EnumUIType>& _uiTypes);
    /// Closes every window but the loading overlay, whose entry is forgotten while its object stays.
    void CloseUIAll();

    /// The open window's object; throws "dicOpenUIs TryGetValue Failure! _uiType :" for a type that is not open.
    engine::Node& GetUIObject(EnumUIType _uiType);
    template <typename T>
    T& GetUI(EnumUIType _uiType) {
        return GetUIObject(_uiType).template require<T>();
    }
    /// Reads and expands the templates so that making the windows later is quick.
    void PreloadUI(EnumUIType _uiType);
    void PreloadUI(const std::vector<EnumUIType>& _uiTypes);

    /// Forgets a window once it announces Closing.
    void CloseUIHandler(BaseUI& _sender, EnumObjectState _newState, EnumObjectState _oldState);

    /// Whether a window of that type is open.
    bool isOpen(EnumUIType type) const;

    std::map<EnumUIType, engine::Ref<engine::Node>> dicOpenUIs;
    std::vector<UIInfoData> stackOpenUIs;  // the last pushed is made first
    bool bbclose = false;
    /// Windows to open again later; a slot holding 0 or -1 is empty, and only slots 0 to 4 are used.
    static inline std::array<EnumUIType, 10> oldUI{};
    static inline EnumUIType MemoryUI = EnumUIType::None;

protected:
    void Init() override;

private:
    engine::Routine loadUIs();
    static bool emptySlot(EnumUIType slot);
    void reopenRemembered(EnumUIType closed);

    std::map<EnumUIType, int> subscriptions_;
};

}  // namespace ui
