#pragma once
/// The first loading screen: "Loading" with its dots, and the percentage climbing to 100 while the first real scene
/// (the first level on a first run, else the map) loads in the background; the scene is let in only at 100.
#include "engine/core/ref.h"
#include "engine/scene/component.h"

#include <memory>
#include <string>

namespace engine {
class Image;
class Text;
class SceneLoad;
}  // namespace engine

namespace foundation {

class BeginLoad final : public engine::Component {
public:
    /// A scene that the first load opens instead of the usual one (the `--scene` option); empty for the usual.
    static inline std::string firstSceneInstead;

    void configure(const engine::Fields& fields) override;
    void awake() override;
    void start() override;
    void update() override;

    int displayProgress = 0;
    int toProgress = 0;
    bool isLoadingEnd = false;
    std::shared_ptr<engine::SceneLoad> operation;

private:
    engine::Routine loadingText();
    engine::Routine loadFirstScene();
    void show(int percent);

    std::string textPath_, barPath_, numberPath_;
    engine::Ref<engine::Text> loadingText_;
    engine::Ref<engine::Image> loadingBar_;
    engine::Ref<engine::Text> loadingNum_;
};

}  // namespace foundation
