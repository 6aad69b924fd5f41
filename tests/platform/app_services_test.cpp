/*
 * Checks how the host's services read the language from the environment and answer requests to
 * open links, vibrate and quit. Locale names are first tested as plain text, then through the
 * variables that supply them. Requests are judged by what record() lists in call order, while a
 * refused link must leave an error and no entry.
 */
#include "platform/app_services.h"

#include "support.h"

namespace platform {
namespace {

using test::ScopedVariable;

class AppServicesTest : public test::PlatformTest {};

TEST_F(AppServicesTest, TakesTheLanguageCodeOfALocale) {
    // Encoding, modifier and territory are dropped and the code is lowered, so "AR_eg.UTF-8" gives
    // "ar". Chinese keeps its territory, in capitals: "zh_hk" gives "zh_HK". A colon list gives
    // its first entry, and the C and POSIX locales name no language.
    const std::pair<const char*, const char*> cases[] = {
        {"fr_FR.UTF-8", "fr"},
        {"en_US", "en"},
        {"de_DE@euro", "de"},
        {"ja_JP.eucJP", "ja"},
        {"ko", "ko"},
        {"AR_eg.UTF-8", "ar"},
        {"pt-BR", "pt"},
        {"fr:en_GB:en", "fr"},
        {"zh_TW", "zh_TW"},
        {"zh_CN.UTF-8", "zh_CN"},
        {"zh_hk", "zh_HK"},
        {"zh", "zh"},
        {"C", ""},
        {"C.UTF-8", ""},
        {"POSIX", ""},
        {"", ""},
    };
    for (const auto& [locale, language] : cases) EXPECT_EQ(AppServices::languageOfLocale(locale), language) << locale;
}

TEST_F(AppServicesTest, TheSystemLanguageComesFromTheFirstVariableThatNamesOne) {
    using Setting = std::optional<std::string>;
    // The columns are LANGUAGE, LC_ALL and LANG, in order of precedence. An unset, empty or "C"
    // value passes the choice on, and English is the last resort.
    const std::tuple<Setting, Setting, Setting, const char*> cases[] = {
        {"de_DE", "fr_FR.UTF-8", "en_US.UTF-8", "de"},        {"", "fr_FR.UTF-8", "en_US.UTF-8", "fr"},
        {std::nullopt, std::nullopt, "zh_TW.UTF-8", "zh_TW"}, {std::nullopt, "C", "ja_JP.UTF-8", "ja"},
        {std::nullopt, std::nullopt, "C.UTF-8", "en"},        {std::nullopt, std::nullopt, std::nullopt, "en"},
    };
    for (const auto& [language, all, lang, expected] : cases) {
        // Named objects, so that all three settings last until the check.
        ScopedVariable languageVariable("LANGUAGE", language);
        ScopedVariable allVariable("LC_ALL", all);
        ScopedVariable langVariable("LANG", lang);
        EXPECT_EQ(AppServices::systemLanguage(), expected)
            << language.value_or("-") << " " << all.value_or("-") << " " << lang.value_or("-");
    }
}

TEST_F(AppServicesTest, OpensOnlyWebLinks) {
    AppServices services(HostConfig{}, "org.example.game", false);
    EXPECT_TRUE(services.openUrl("https://example.org/privacy"));
    EXPECT_TRUE(services.openUrl("HTTP://example.org/"));
    // Refused are other schemes, links with no scheme or no host, and web links with a space or
    // line break.
    for (const auto* refused :
         {"file:///etc/passwd", "javascript:alert(1)", "ftp://example.org/", "mailto:a@b.c", "http://", "https:///path",
          "https://example.org/a b", "https://example.org/\n", "example.org", ""}) {
        EXPECT_FALSE(services.openUrl(refused)) << refused;
        // Checked inside the loop, so each refusal must report for itself.
        expectErrors("Refused to open");
    }
    // Links are recorded as given: "HTTP" is accepted but not lowered.
    EXPECT_EQ(services.record(),
              (std::vector<std::string>{"open https://example.org/privacy", "open HTTP://example.org/"}));
}

TEST_F(AppServicesTest, ReportsTheHostAndRecordsVibrationAndQuitting) {
    HostConfig config;
    config.platform = PlatformId::Desktop;
    config.online = true;
    AppServices services(config, "org.example.game", false);
    EXPECT_EQ(services.platform(), PlatformId::Desktop);
    EXPECT_TRUE(services.internetReachable());
    EXPECT_EQ(services.bundleId(), "org.example.game");
    // A host configuration counts as offline unless told otherwise.
    EXPECT_FALSE(AppServices(HostConfig{}, "x", false).internetReachable());

    EXPECT_FALSE(services.quitRequested());
    services.requestQuit();
    EXPECT_TRUE(services.quitRequested());
    services.vibrate();
    services.vibrate();
    // Quitting sets its flag but adds nothing to the record.
    EXPECT_EQ(services.record(), (std::vector<std::string>{"vibrate", "vibrate"}));
}

}  // namespace
}  // namespace platform
