#include "shop/offers/video_sale_panels.h"

#include "foundation/data_manager.h"
#include "foundation/language.h"
#include "foundation/scene_manager.h"
#include "shop/pay_manager.h"
#include "ui/ui.h"

namespace shop {

using foundation::DataManager;

void GoogleVideoPanel::InitUI() {
    foundation::SetLanguageText(detail.Title_Text->node(), "LivesVideo_Title");
    // Without the button the remark says how lives come back instead of offering a video.
    foundation::SetLanguageText(detail.Remark_Text->node(), paysHere() ? "LivesVideo_Remark" : "LOADINGTEXT5");
    foundation::SetLanguageText(detail.ButtonText_Text->node(), "LivesVideo_Button");
    // Only the desktop editor pays from this button; elsewhere it would be a button that does nothing.
    detail.Retryt_Button_Button->node().setActive(paysHere());
}

bool GoogleVideoPanel::paysHere() {
    return DataManager::Instance().platform() == platform::PlatformId::Desktop;
}

void GoogleVideoPanel::OnRetryt_Button() {
    if (!paysHere()) return;  // a phone's build leaves this button idle
    afterPress(detail.Retryt_Button_Button->node(), [] { PayManager::Instance().VideoCallBack(videoTag); });
}

void LoveSalePanel::InitUI() {
    foundation::SetLanguageText(detail.Title_Text->node(), "LoveSale_Title");
    foundation::SetLanguageText(detail.Title2_Text->node(), "LoveSale_Title2");
    foundation::SetLanguageText(detail.Title3_Text->node(), "LoveSale_Title3");
}

void LoveSalePanel::OnContinue_Button() {
    afterPress(detail.Continue_Button_Button->node(), [] {
        DataManager::isLook = true;
        ui::UI::Instance().OpenPanel(ui::UIPanelType::BuyGold);
    });
}

void LoveSalePanel::OnS_CloseButton() {
    if (loadMapOnExit) {
        foundation::SceneManager::Instance().ChangeScene(foundation::EnumSceneType::LevelScene);
        return;
    }
    ui::UI::Instance().ClosePanel(*this);
}

}  // namespace shop
