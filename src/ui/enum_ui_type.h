#pragma once
/// The full-screen windows by type, as the window manager opens them, and the path of each one's template.
#include <optional>
#include <string>
#include <string_view>

namespace ui {

// Every window type with its number; the "China" ones belong to an edition that is switched off.
// clang-format off
#define VANTROPE_ENUM_UI_TYPES(X)                                                                                     \
    X(None, -1) X(TestOne, 0) X(TestTwo, 1) X(MainSceneUI, 2) X(GameSceneUI, 3) X(LoadingbyIn, 4) X(LoadingbyOut, 5)  \
    X(PlayUI, 6) X(LoveSaleUI, 7) X(SuperSaleUI, 8) X(SignUI, 9) X(SignChinaUI, 10) X(FriendsUI, 11) X(InviteUI, 12)  \
    X(SendLivesUI, 13) X(SettingUI, 14) X(PauseUI, 15) X(ExitUI, 16) X(UnlookUI, 17) X(LoadFail, 18)                  \
    X(UpdateTipUI, 19) X(CdKeyUI, 20) X(CdKey2UI, 21) X(ChallengeUI, 22) X(LoseBuyStepUI, 23) X(LoseUI, 24)           \
    X(BeiBaoUI, 25) X(BuyLivesChinaUI, 26) X(BuyChinaUI, 27) X(SaleChinaUI, 28) X(LotteryUI, 29) X(BuyGoldUI, 30)     \
    X(RateUsUI, 31) X(FreeDropsUI, 32) X(FreeDropsChinaUI, 33) X(GoogleVideoUI, 34) X(VipReward1UI, 35)               \
    X(VipReward2UI, 36) X(VipRewardChinaUI, 37) X(BuyLivesUI, 38) X(WinUI, 39) X(GamePanelUI, 40) X(ReadyGoUI, 41)    \
    X(ReadBuy, 42) X(ReadyWinUI, 43) X(TipWinUI, 44) X(BuySkillUI, 45) X(LoadingSceneUI, 46) X(LivesUI, 47)           \
    X(AskLivesUI, 48) X(MessageUI, 49) X(BuySaleUI, 50) X(BuyDaojuLbUI1, 51) X(BuyDaojuLbUI2, 52)                     \
    X(FaceBookJoinUI, 53) X(BuyGoldSaleUI, 54) X(GoodRepuationUI, 55) X(BuyGoldActivityUI, 56)
// clang-format on

// NOLINTNEXTLINE(bugprone-macro-parentheses): the argument is the enumerator's own name
#define VANTROPE_ENUM_UI_ENUMERATOR(name, number) name = number,
enum class EnumUIType { VANTROPE_ENUM_UI_TYPES(VANTROPE_ENUM_UI_ENUMERATOR) };
#undef VANTROPE_ENUM_UI_ENUMERATOR

/// The type's name ("PlayUI"); nothing for a number outside the list.
std::optional<std::string_view> windowTypeName(EnumUIType type);
/// The type of that name, exactly as spelt.
std::optional<EnumUIType> parseWindowType(std::string_view name);

/// Where the window templates are: "UI/" and the window's template name, below Templates/.
struct UIPathDefines {
    static constexpr std::string_view folder = "UI/";
    /// The template of a type: "UI/" and its name, with the few names that differ. None and numbers outside the
    /// list have none; on the desktop that is also logged.
    static std::optional<std::string> GetTemplatePathByType(EnumUIType type);
};

}  // namespace ui
