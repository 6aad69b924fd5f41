#pragma once
/// The pop-up panels by type, as the panel list and every caller of the panel manager name them, and the two ways a
/// panel comes and goes.
#include <optional>
#include <string_view>

namespace ui {

/// How a panel enters and leaves: POP slides in from above with a bounce and out downwards, STATIC shows in place.
enum class UIType { POP = 0, STATIC = 1 };

// Every panel type with its number. The names are the panel list's "panelTypeString"; the "China" ones belong to an
// edition that is switched off and are never opened.
// clang-format off
#define VANTROPE_UI_PANEL_TYPES(X)                                                                                    \
    X(Play, 0) X(Play2, 1) X(Play3, 2) X(Play4, 3) X(Shop, 4) X(Setting, 5) X(SuperSale, 6) X(BuyDaojuLb1, 7)         \
    X(BuyDaojuLb2, 8) X(LoveSale, 9) X(Friends, 10) X(Sign, 11) X(BuyGold, 12) X(BuyLives, 13) X(BuySkill, 14)        \
    X(Invite, 15) X(FreeDrops, 16) X(Win, 17) X(Lose, 18) X(LoseBuyStep, 19) X(Pause, 20) X(Exit, 21) X(ReadyGo, 22)  \
    X(CdKey, 23) X(Lottery, 24) X(Challenge, 25) X(Lives, 26) X(GoogleVideo, 27) X(Message, 28) X(RateUs, 29)         \
    X(BuyOneHLibao, 30) X(BuyCoinCarnal, 31) X(TipWin, 32) X(ReadyWin, 33) X(SaleChina, 34) X(WinChina, 35)           \
    X(FreeDropsChina, 36) X(SignChina, 37) X(Login, 38) X(BuyChina, 39) X(BeiBao, 40) X(BuyLivesChina, 41)            \
    X(CdKey2, 42) X(LoseChina, 43) X(VipRewardChina, 44) X(play7, 45) X(Unlook, 46) X(ReadBuy, 47) X(SugerGift, 48)   \
    X(PrivacyPolicy, 49) X(TermsOfService, 50) X(SelectLanguage, 51) X(AwardCatalogue, 52) X(Help, 53) X(Hint, 54)    \
    X(GameQuit, 55) X(SpecialAwards, 56) X(Protocol, 57) X(feizhuPanel, 58) X(baoxiangPanel, 59)                      \
    X(WininrowPanel, 60) X(Notice, 61)
// clang-format on

// NOLINTNEXTLINE(bugprone-macro-parentheses): the argument is the enumerator's own name
#define VANTROPE_UI_PANEL_ENUMERATOR(name, number) name = number,
enum class UIPanelType { VANTROPE_UI_PANEL_TYPES(VANTROPE_UI_PANEL_ENUMERATOR) };
#undef VANTROPE_UI_PANEL_ENUMERATOR

/// The type's name ("Pause"), or "?" for a number outside the list.
std::string_view panelTypeName(UIPanelType type);
/// The type of that name, exactly as spelt; nothing for any other text.
std::optional<UIPanelType> parsePanelType(std::string_view name);

}  // namespace ui
