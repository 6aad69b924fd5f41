#pragma once
/// The offer to take interstitials away for the run by installing the house's first game: its node shows that
/// game, hidden until `Show`. On the desktop no game ever counts as installed, so the check always answers
/// "You must installed this game!" once the list is there.
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace ads {

class RemoveAdsByInstallGame final : public engine::Component {
public:
    static inline engine::Ref<RemoveAdsByInstallGame> _current;
    static constexpr float _MAX_TIME = 3;

    void awake() override;
    void update() override;

    void Show();
    void Close();
    /// Opens the first game's page, or "Please connect network!".
    void EnterLink();
    /// Removes interstitials for the run when the first game is installed; otherwise says why not.
    void CheckAppInstall();
    void Refresh();

private:
    float sinceRefresh_ = 0;
};

}  // namespace ads
