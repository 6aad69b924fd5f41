#pragma once
/// The panel manager: every pop-up panel is opened and closed through it by its type. Open panels lie on a stack over
/// one shared dark mask ("Canvas/Mask", a CanvasGroup for its alpha): opening a panel pauses the one in front,
/// closing the front one brings the one below back, and the mask fades away when the last panel leaves. A queue of
/// follow-up types opens one panel after another as each is closed. Templates are found through the panel list, the
/// JSON resource "UIPanelType.txt" ({"infoList": [{"panelTypeString": "Pause", "path": "Panels/Pause"}, ...]}).
///
///     UI::Instance().OpenPanel(UIPanelType::Pause);
///     UI::Instance().ClosePanel(true, false);   // the front panel, with its exit slide
///     UI::Instance().ClosePanel(*this);         // this panel, wherever it lies now: for a close after a delay
///
/// The stack never holds a panel that is destroyed or leaving, a leaving panel is never reused (a panel reopened
/// while it slides out is a new one), and the mask shows while any panel is open.
#include "engine/core/ref.h"
#include "engine/tween/tween.h"
#include "foundation/singleton.h"
#include "ui/ui_panel_type.h"

#include <map>
#include <string>
#include <vector>

namespace engine {
class Node;
}

namespace ui {

class BasePanel;

/// One row of the panel list.
struct UIPanelInfo {
    UIPanelType panelType = UIPanelType::Play;
    std::string panelTypeString;
    std::string path;  // the template's name below Templates/
};

class UI : public foundation::Singleton<UI> {
public:
    /// The panel list's resource.
    static constexpr const char* panelListPath = "UIPanelType.txt";

    /// Opens the panel on top, unless that type is already in front, and queues `list` after it.
    void OpenPanel(UIPanelType panelType, const std::vector<UIPanelType>& list = {});
    /// Closes the front panel; `isShowExit` plays its exit slide; `clearAllUI` stops there (nothing resumes and the
    /// queue waits).
    void ClosePanel(bool isShowExit = true, bool clearAllUI = false);
    /// Closes `panel` wherever it lies in the stack: as the front one, like the call above; below it, it leaves
    /// without touching the front one. A panel no longer on the stack is left alone.
    void ClosePanel(BasePanel& panel, bool isShowExit = true, bool clearAllUI = false);
    /// Forgets every open panel and queued type without closing anything: their objects go with the old scene.
    void ClearUI();
    /// The panels on the stack.
    int GetUICount();
    /// The follow-up queue itself, oldest first.
    std::vector<UIPanelType>& GetListUIType() { return listType; }
    /// The scene's UI root "Canvas" and its child "Mask", found again after a scene change; null when missing.
    engine::Node* CanvasTransform();
    engine::Node* MaskTransform();
    void Test() {}

    /// The open panels' types, the front one last.
    std::vector<UIPanelType> openTypes();
    /// The front panel, or null when none is open.
    BasePanel* frontPanel();
    /// The template of a type, from the panel list; empty when it has no row.
    std::string panelPath(UIPanelType type) const;

    // For the panels' exit.
    /// Nothing is open and nothing is queued.
    bool nothingOpen();
    /// Fades the mask out, unless a panel opens meanwhile.
    void fadeMaskOut(float seconds);
    /// Hides the mask when nothing is open.
    void hideMaskWhenIdle();

protected:
    void Init() override;

private:
    void openPanel(UIPanelType panelType, const std::vector<UIPanelType>& list);
    void closeFront(bool isShowExit, bool clearAllUI);
    void leaveFromBelow(BasePanel& panel, bool isShowExit);
    void showMask();
    BasePanel& GetPanel(UIPanelType type);
    void prune();
    /// After a failed open or close: closes the front panel with its slide and hides the mask if nothing is open.
    void recover(const char* what, const std::exception& error);

    std::vector<UIPanelType> listType;
    engine::Ref<engine::Node> canvasTransform;
    engine::Ref<engine::Node> maskTransform;
    std::map<UIPanelType, std::string> panelPathDict;
    std::map<UIPanelType, engine::Ref<BasePanel>> panelDict;
    std::vector<engine::Ref<BasePanel>> panelStack;  // the front panel last
    engine::Tween maskFade_;
    bool recovering_ = false;
};

}  // namespace ui
