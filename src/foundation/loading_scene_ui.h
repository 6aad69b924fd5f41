#pragma once
/// The persistent loading overlay: a full-screen cover with one of five tip pictures and its text, shown while a
/// scene changes, and the music of the scene it reveals once it hides.
#include "engine/core/ref.h"
#include "engine/scene/component.h"

#include <string>
#include <vector>

namespace foundation {

class LoadingSceneUI final : public engine::Component {
public:
    /// The overlay that persists.
    static inline engine::Ref<LoadingSceneUI> action;
    static constexpr int tipCount = 5;

    void configure(const engine::Fields& fields) override;
    void awake() override;
    void start() override;

    void ShowLoadingSceneUI();
    void HideLoadingSceneUI();
    /// Picks another tip than the last and shows its picture and text.
    void RandImg();
    /// Adds a line to the debug log text.
    void Wlog(const std::string& text) { logStr += "\n" + text; }

    bool isForEver = false;
    int iLastR = -1;
    std::string logStr;
    /// The five tip pictures.
    std::vector<std::string> LLoadingImg;

private:
    void showTexts();
};

}  // namespace foundation
