/*
 * Writes JSON settings into a scratch folder, loads them through HostConfig and checks what comes
 * back. One helper holds the full set of default values, so a missing file and the one in the
 * source tree are held to the same list. The other tests cover a file that sets some keys and
 * leaves others out, and files that must be refused with an engine::DataError.
 */
#include "platform/host_config.h"

#include "engine/core/error.h"
#include "support.h"

namespace platform {
namespace {

class HostConfigTest : public test::PlatformTest {
protected:
    test::TemporaryFolder scratch;
};

void expectDefaults(const HostConfig& config) {
    EXPECT_EQ(config.platform, PlatformId::Android);
    EXPECT_FALSE(config.online);
    const auto& a = config.addresses;
    for (const auto* address : {&a.data, &a.timeService, &a.updateCheck, &a.promotionList, &a.developerPage,
                                &a.storePage, &a.socialPage, &a.privacyPage, &a.termsPage}) {
        EXPECT_EQ(*address, "");
    }
    const auto& ids = config.adIds;
    for (const auto* id : {&ids.banner, &ids.interstitial, &ids.startInterstitial, &ids.rewarded, &ids.native}) {
        EXPECT_EQ(*id, "");
    }
    EXPECT_FALSE(config.adFill.banner || config.adFill.interstitial || config.adFill.native);
    EXPECT_EQ(config.developerWord, "vexq");
}

TEST_F(HostConfigTest, AMissingFileAndTheShippedFileGiveTheDefaults) {
    // Nothing has been written to the scratch folder yet, so this path does not exist; load must
    // answer with the defaults and not throw.
    expectDefaults(HostConfig::load(scratch / "host.json"));
    expectDefaults(HostConfig::load(SOURCE_DIR "/data/host.json"));
    // With true as the second argument the same file yields Desktop, where the call above yields
    // Android.
    EXPECT_EQ(HostConfig::load(SOURCE_DIR "/data/host.json", true).platform, PlatformId::Desktop);
}

TEST_F(HostConfigTest, ReadsEveryKind) {
    test::writeFile(scratch / "host.json", R"({
        "platform": "Desktop",
        "online": true,
        "addresses": {"data": "http://127.0.0.1:8000", "storePage": "https://store.example/app?id="},
        "adIds": {"rewarded": "reward-unit"},
        "adFill": {"banner": true, "native": true},
        "developerWord": "open"
    })");
    const auto config = HostConfig::load(scratch / "host.json");
    EXPECT_EQ(config.platform, PlatformId::Desktop);
    EXPECT_EQ(platformName(config.platform), "Desktop");
    EXPECT_TRUE(config.online);
    EXPECT_EQ(config.addresses.data, "http://127.0.0.1:8000");
    EXPECT_EQ(config.addresses.storePage, "https://store.example/app?id=");
    // This key is left out of an object that is present, so it must keep its own default.
    EXPECT_EQ(config.addresses.updateCheck, "");
    EXPECT_EQ(config.adIds.rewarded, "reward-unit");
    EXPECT_TRUE(config.adFill.banner);
    EXPECT_FALSE(config.adFill.interstitial);
    EXPECT_TRUE(config.adFill.native);
    EXPECT_EQ(config.developerWord, "open");
    EXPECT_EQ(HostConfig::parse(R"({"platform": "Android"})", "host.json").platform, PlatformId::Android);
}

TEST_F(HostConfigTest, AFileThatCannotBeUsedIsAnErrorNamingTheFileAndTheKey) {
    // Pairs a file's text with a fragment its error must contain. A nested key is named by its
    // dotted path, as in "adFill.video". The last pair is an empty file, which is refused although
    // a missing one is accepted.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"onlin": true})", "\"onlin\""},
        {R"({"adFill": {"video": true}})", "\"adFill.video\""},
        {R"({"online": "yes"})", "\"online\" must be true or false"},
        {R"({"addresses": {"data": 7}})", "\"addresses.data\" must be a text"},
        {R"({"adIds": []})", "\"adIds\" must be an object"},
        {R"({"platform": "Console"})", "\"Console\""},
        {R"(["platform"])", "one JSON object"},
        {R"({"online": true,})", "not valid JSON"},
        {"", "not valid JSON"},
    };
    const auto file = scratch / "host.json";
    for (const auto& [text, part] : cases) {
        test::writeFile(file, text);
        try {
            HostConfig::load(file);
            // Reached only when load returns without throwing.
            ADD_FAILURE() << "accepted " << text;
        } catch (const engine::DataError& error) {
            const std::string message = error.what();
            // A backward search from position 0 can match only at the start, so this checks that
            // the message begins with the path.
            EXPECT_EQ(message.rfind(file.string() + ": ", 0), 0u) << message;
            EXPECT_NE(message.find(part), std::string::npos) << message;
        }
    }
}

}  // namespace
}  // namespace platform
