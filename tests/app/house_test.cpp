// The house's own promotion against a web server on this machine (a good list, a hostile one, a slow one, none),
// the rating prompt's rules, and the logo scene's hand-over with its first-run privacy pop-up.
#include "ads/ads_all.h"
#include "ads/house_links.h"
#include "ads/inter_my_ads.h"
#include "ads/looogo.h"
#include "ads/my_ads.h"
#include "ads/my_rate.h"
#include "ads/promotion_list.h"
#include "app/game_app.h"
#include "app/inspection.h"
#include "engine/core/log.h"
#include "engine/draw/picture.h"
#include "engine/draw/texture.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/world.h"
#include "foundation/data_manager.h"
#include "platform/app_services.h"
#include "platform/preferences.h"
#include "ui/ui_manager.h"

#include <gmock/gmock.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <thread>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Only clears the path and does not create the folder. Two calls with one name in the same process
// give the same path, and the second call deletes what the first user left there.
std::filesystem::path freshFolder(const std::string& name) {
    auto folder = std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    return folder;
}

/// A PNG's signature and header chunk of the given size: enough for the icon checks.
/// A whole PNG picture of 2x2 pixels: red, green; blue, half-transparent white.
constexpr char realPng[] =
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x02\x00\x00\x00\x02\x08\x06"
    "\x00\x00\x00\x72\xb6\x0d\x24\x00\x00\x00\x13\x49\x44\x41\x54\x78\x9c\x63\xf8\xcf\xc0\xf0\x1f\x0c\x81"
    "\x34\x08\x34\x00\x00\x49\x49\x09\x78\x28\xa0\xdb\x77\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82";

// Gives 29 bytes: 16 of signature, chunk length and chunk type, 8 for the two sizes, and 5 for
// depth, colour type and the remaining header fields. There is no checksum and no pixel data, so
// the result passes a header check but is not a picture that can be drawn.
std::string pngHeader(std::uint32_t width, std::uint32_t height, std::size_t padTo = 0) {
    // The length is given because the literal holds zero bytes, at the first of which a plain C
    // string would end.
    std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    // PNG stores its sizes with the highest byte first: 256 becomes the bytes 0, 0, 1, 0.
    for (std::uint32_t value : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8) bytes += char((value >> shift) & 0xff);
    bytes += std::string("\x08\x06\0\0\0", 5);
    // Padding only ever lengthens the data; the zeros after the header serve to pass the byte
    // limit while the sizes stay acceptable.
    if (bytes.size() < padTo) bytes.resize(padTo, '\0');
    return bytes;
}

// One list entry: the star that separates records, then a line of eight fields split by commas. An
// argument with a comma in it would shift the fields after it. No line break follows, so the next
// record's star comes straight after the description.
std::string record(const std::string& flag, const std::string& name, const std::string& link, const std::string& bonus,
                   const std::string& icon) {
    return "*\nentry," + flag + "," + name + "," + link + ",com.example." + flag + "," + bonus + "," + icon +
           ",A game of ours";
}

// Four records go in and two come out: the third has too few fields, and the well-formed one
// behind it is dropped along with it.
TEST(PromotionList, RecordsAreReadUntilTheFirstMalformedOne) {
    const std::string text =
        "house list" +
        record("Fish", "Fish Pond", "https://example.org/fish", "90", "https://example.org/fish.png=s144") +
        record("Moon", "Moon Jump", "http://example.org/moon", "40", "http://example.org/m.png") +
        "*\nbroken,Short,record" +
        record("Late", "After the break", "https://example.org/late", "1", "https://x.org/l.png");
    const std::vector<ads::PromotedApp> apps = ads::parsePromotionList(text);
    ASSERT_EQ(apps.size(), 2u);
    EXPECT_EQ(apps[0].name, "Fish Pond");
    EXPECT_EQ(apps[0].bonus, 90);
    // The size at the end of the icon's address is rewritten, from s144 to s256.
    EXPECT_EQ(apps[0].iconAddress, "https://example.org/fish.png=s256");
    EXPECT_EQ(apps[1].link, "http://example.org/moon");
    EXPECT_EQ(apps[1].description, "A game of ours");
    // One error for the one break; the record behind it is not reported separately.
    EXPECT_THAT(engine::log::takeErrors(), ElementsAre(testing::HasSubstr("malformed")));

    EXPECT_THAT(ads::parsePromotionList("no separator at all"), IsEmpty());
    // A bonus that is not a whole number is malformed too.
    EXPECT_THAT(ads::parsePromotionList(record("A", "A", "https://a.org", "ten", "https://a.org/i.png")), IsEmpty());
    // Takes the errors logged by the last call, so that a later test that expects an empty log
    // does not find them.
    engine::log::takeErrors();
}

// An address with a scheme other than http or https is emptied, but its record is kept, so both
// entries come back. The saved key gets a fixed prefix, and characters such as dots, slashes and
// semicolons become underscores: "../" turns into three of them, which with the prefix's own makes
// four in a row.
TEST(PromotionList, HostileFieldsCannotReachTheGamesKeysOrOtherSchemes) {
    const auto apps =
        ads::parsePromotionList(record("db_gold", "Gold", "file:///etc/passwd", "5", "ftp://x.org/i.png") +
                                record("../DB_iNowPassLevelID;", "Lv", "javascript:alert(1)", "5", ""));
    ASSERT_EQ(apps.size(), 2u);
    EXPECT_EQ(apps[0].savedKey(), "HouseAds_opened_db_gold");
    EXPECT_EQ(apps[1].savedKey(), "HouseAds_opened____DB_iNowPassLevelID_");
    for (const auto& app : apps) {
        EXPECT_TRUE(app.link.empty());
        EXPECT_TRUE(app.iconAddress.empty());
    }
    engine::log::takeErrors();
}

// The width limit lies between 512, which passes, and 513, which does not. A picture need not be
// square, as 512 by 300 shows. An empty answer from iconProblem means accepted; otherwise it holds
// the reason, which is printed when a case fails.
TEST(PromotionList, IconsAreBoundedPngPictures) {
    struct Case {
        std::string bytes;
        bool accepted;
    };
    const std::vector<Case> cases = {
        {pngHeader(256, 256), true},
        {pngHeader(512, 300), true},
        {pngHeader(513, 10), false},                        // too wide
        {pngHeader(64, 40000), false},                      // too tall
        {pngHeader(0, 64), false},                          // empty
        {pngHeader(64, 64, ads::maxIconBytes + 1), false},  // too many bytes
        {"<html>not found</html>", false},                  // not a picture
        {std::string("\x89PNG\r\n\x1a\n", 8), false},       // cut short
    };
    for (const Case& c : cases) EXPECT_EQ(ads::iconProblem(c.bytes).empty(), c.accepted) << ads::iconProblem(c.bytes);
}

// The search begins at the start index, passes over installed games and wraps round: from 2 with
// only the last one installed it comes to 0. A start beyond the end falls back to 0 rather than to
// a remainder, since 5 in a list of two gives 0 and not 1. With everything installed, or an empty
// list, the answer is 0 as well.
TEST(PromotionList, TheNextGameSkipsInstalledOnes) {
    struct Case {
        int start;
        std::vector<bool> installed;
        int next;
    };
    const std::vector<Case> cases = {
        {0, {true, true, false}, 2}, {0, {true, true, true}, 0}, {2, {false, false, true}, 0},
        {5, {false, false}, 0},      {1, {false, false}, 1},     {0, {}, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(ads::nextApp(c.start, c.installed), c.next) << c.start;
}

/// The game on a save of its own with a web server beside it; the house list's address points at the server.
class HouseAds : public ::testing::Test {
protected:
    // The handlers run on the server's threads while the test steps the game, which is why the
    // counters and the delay are atomic. The port is bound before the serving thread starts, so it
    // is known by the time base() is used, and the constructor returns only once the server is
    // running.
    HouseAds() {
        server.Get("/list.txt", [this](const httplib::Request&, httplib::Response& answer) {
            ++listAsked;
            // Sleeps on the server's side, so only the answer is late. The request has already
            // been counted by then.
            if (listDelayMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(listDelayMs.load()));
            answer.set_content(list, "text/plain");
        });
        server.Get(R"(/icons/(\w+)\.png)", [this](const httplib::Request& request, httplib::Response& answer) {
            ++iconsAsked;
            const std::string name = request.matches[1];
            // Three kinds of icon: "huge" has a header over the size limit, "fish" is a whole
            // picture that can be decoded, and any other name gets a header that passes the checks
            // without pixels behind it.
            answer.set_content(name == "huge"   ? pngHeader(4096, 4096)
                               : name == "fish" ? std::string(realPng, sizeof realPng - 1)
                                                : pngHeader(128, 128),
                               "image/png");
        });
        // The system picks a free port, so test programs running at the same time do not collide.
        port = server.bind_to_any_port("127.0.0.1");
        serving = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        options.seeded = true;
        options.save = save;
        options.scene = "MainScene";
    }
    ~HouseAds() override {
        // Stopping makes the listening call return, and only then can the thread be joined. The
        // order matters: joining first would wait for ever, and destroying a thread that was not
        // joined ends the program.
        server.stop();
        serving.join();
        std::filesystem::remove_all(save);
    }
    std::string base() const { return "http://127.0.0.1:" + std::to_string(port); }

    /// Starts a game online with the list at `/list.txt` (or no address), past the logo's privacy note.
    std::unique_ptr<app::GameApp> started(bool withAddress = true) {
        // The addresses, the connection and the preference are set after the game is built but
        // before it starts, so that its first steps already see them. The addresses are static and
        // outlive a game, so they are written on each call, the empty one included.
        auto game = std::make_unique<app::GameApp>(options, app::GameApp::Mode::tool);
        ads::HouseLinks::promotionList = withAddress ? base() + "/list.txt" : "";
        ads::HouseLinks::storePage = "https://store.example.org/app?id=";
        game->services().setInternetReachable(true);
        // A value of 0 marks the first run as over, which keeps the privacy note from covering the
        // scene.
        game->preferences().setInt(ads::Looogo::firstTimeKey, 0);
        game->start();
        return game;
    }
    /// Steps while the web server works in real time.
    static void run(app::GameApp& game, double seconds) {
        // Sixty steps make one second of game time. The short sleep gives the server and the
        // download real time to work, but a game second still passes much faster than a real one.
        for (int i = 0; i < int(seconds * 60); ++i) {
            game.step();
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
    }
    // The limit counts game seconds: 10 allows 600 steps. The condition is tested before each step
    // and once more at the end, so reaching it on the last step still counts.
    static bool runUntil(app::GameApp& game, const std::function<bool()>& done, double limit = 10) {
        for (int i = 0; i < int(limit * 60) && !done(); ++i) run(game, 1.0 / 60);
        return done();
    }
    // Counts the recorded page openings whose address begins with the prefix. An empty prefix
    // counts every opening, which is how tests check that no page was opened.
    static int opened(app::GameApp& game, const std::string& prefix) {
        int count = 0;
        for (const std::string& line : game.services().record()) count += line.rfind("open " + prefix, 0) == 0;
        return count;
    }

    httplib::Server server;
    std::thread serving;
    int port = 0;
    // Read on the server's thread without a lock, so tests fill it before they start the game.
    std::string list;
    std::atomic<int> listAsked = 0, iconsAsked = 0, listDelayMs = 0;
    std::filesystem::path save = freshFolder("house-ads");
    app::Options options;
};

TEST_F(HouseAds, AGoodListRotatesAndItsInterstitialStopsTimeUntilDismissed) {
    list = "list" + record("Fish", "Fish Pond", base() + "/fish", "90", base() + "/icons/fish.png") +
           record("Moon", "Moon Jump", base() + "/moon", "40", base() + "/icons/moon.png") +
           record("Kite", "Kite Day", base() + "/kite", "x7", base() + "/icons/kite.png");  // malformed: ends it
    auto game = started();
    ads::MyAds& house = ads::MyAds::GetInstance();
    // Settled icons are awaited together with the list, because they are fetched only after it has
    // been read, and an interstitial needs one.
    ASSERT_TRUE(runUntil(*game, [&] { return house.iconsSettled() && house.listLoaded(); }));
    ASSERT_EQ(house.apps().size(), 2u);
    EXPECT_TRUE(house.iconLoaded(0));
    EXPECT_TRUE(house.iconLoaded(1));
    // The bonus numbers of the first two records double as the interstitial delays: 90 for the
    // first wait and 40 for the waits between.
    EXPECT_EQ(ads::AdsAll::firstDelayBetweenInterstitial, 90);
    EXPECT_EQ(ads::AdsAll::delayBetweenInterstitial, 40);

    // The rotation steps every 7 s.
    EXPECT_EQ(house._indexAds, 0);
    // A little more than one 7-second period, so a single step of the rotation falls inside. The
    // second run ends at 14.4 seconds, after two steps, and the index is back at 0 because the
    // list holds two games.
    run(*game, 7.2);
    EXPECT_EQ(house._indexAds, 1);
    EXPECT_EQ(house.idadsbanner, 0);
    run(*game, 7.2);
    EXPECT_EQ(house._indexAds, 0);

    ads::InterMyAds& inter = ads::InterMyAds::GetInstance();
    ASSERT_TRUE(inter.CheckInsterstitialAvailable());
    inter.ShowInterstitial();
    ASSERT_TRUE(inter.showing());
    EXPECT_EQ(game->world().time().scale(), 0);
    EXPECT_EQ(inter.shownApp(), 0);
    // The first game's icon is the downloaded picture itself, decoded as it is drawn.
    const engine::Picture* icon = game->world().find("InterMyAds/Panel/_iConGame")->require<engine::Image>().picture();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->name, ads::MyAds::iconPicture(0));
    EXPECT_EQ(icon->size, engine::Vec2(2, 2));
    const engine::Pixels& pixels = icon->texture->pixels();
    // Two by two pixels with four bytes each make 16. Bytes 0 to 3 are the red first pixel, and
    // byte 15 is the alpha of the last one, the half-transparent white.
    ASSERT_EQ(pixels.rgba.size(), 16u);
    EXPECT_EQ((std::vector<int>{pixels.rgba[0], pixels.rgba[1], pixels.rgba[2], pixels.rgba[3]}),
              (std::vector<int>{255, 0, 0, 255}));
    EXPECT_EQ(int(pixels.rgba[15]), 128);
    engine::Node* close = game->world().find("InterMyAds/Panel/_BtClose");
    ASSERT_NE(close, nullptr);
    run(*game, 0.9);  // game time stands still; the second is counted unscaled
    close->require<engine::Button>().click();
    EXPECT_TRUE(inter.showing());
    // Brings the wait to 1.1 seconds. The press at 0.9 was ignored; from one second on the close
    // button works.
    run(*game, 0.2);
    EXPECT_TRUE(inter.closable());
    close->require<engine::Button>().click();
    EXPECT_FALSE(inter.showing());
    EXPECT_EQ(game->world().time().scale(), 1);

    // The next one shows the other game; pressing it opens that game's page and keeps its own flag.
    inter.ShowInterstitial();
    ASSERT_TRUE(inter.showing());
    EXPECT_EQ(inter.shownApp(), 1);
    game->world().find("InterMyAds/Panel/Play")->require<engine::Button>().click();
    run(*game, 0.1);
    EXPECT_FALSE(inter.showing());
    EXPECT_EQ(opened(*game, base() + "/moon"), 1);
    // The flag is stored under the prefixed key built from the record, here for Moon, the second
    // game.
    EXPECT_EQ(game->preferences().getInt("HouseAds_opened_Moon", 0), 1);
    EXPECT_THAT(engine::log::takeErrors(), ElementsAre(testing::HasSubstr("malformed")));
}

TEST_F(HouseAds, AHostileListTouchesNoKeyOfTheGameAndOpensNothingElse) {
    // The first record has a link that is refused and an icon that is too large; the second has a
    // good link and an icon address that is refused. Each check below can thus fail for one reason
    // only.
    list = "list" + record("db_gold", "Gold Rush", "file:///etc/passwd", "5", base() + "/icons/huge.png") +
           record("DB_iNowPassLevelID", "Levels", base() + "/levels", "5", "file:///etc/hostname");
    auto game = started();
    // A known amount under the same name as the record's flag, so that a write to the bare key
    // would show.
    game->preferences().setInt("db_gold", 42);
    ads::MyAds& house = ads::MyAds::GetInstance();
    ASSERT_TRUE(runUntil(*game, [&] { return house.listLoaded() && house.iconsSettled(); }));
    EXPECT_FALSE(house.iconLoaded(0));  // 4096 pixels across: refused, and not asked for again
    EXPECT_FALSE(house.iconLoaded(1));  // not a web address: never asked for
    // The count is kept and compared after three more seconds, which shows that a refused icon is
    // not fetched again.
    const int iconRequests = iconsAsked;
    run(*game, 3);
    EXPECT_EQ(iconsAsked, iconRequests);

    house.openApp(0);
    // The link is good, so the page opens and its flag is saved, but under the prefixed key. The
    // game's own level key, read two checks below, must still be 0.
    house.openApp(1);
    EXPECT_EQ(opened(*game, "file:"), 0);
    EXPECT_EQ(opened(*game, base() + "/levels"), 1);
    EXPECT_EQ(game->preferences().getInt("db_gold", 0), 42);
    EXPECT_EQ(game->preferences().getInt("HouseAds_opened_DB_iNowPassLevelID", 0), 1);
    EXPECT_EQ(foundation::DataManager::Instance().GetDBKey("DB_iNowPassLevelID", 0), 0);
    // With no icon that arrived, no house interstitial shows.
    ads::InterMyAds::GetInstance().ShowInterstitial();
    EXPECT_FALSE(ads::InterMyAds::GetInstance().showing());
    engine::log::takeErrors();
}

TEST_F(HouseAds, ASlowListHoldsNoStepUpAndAnEmptyOneIsAskedForAgain) {
    listDelayMs = 1500;
    list = "nothing to promote today";
    auto game = started();
    const auto before = std::chrono::steady_clock::now();
    run(*game, 0.5);
    // The 30 steps need only a fraction of a second of real time. Had one of them waited for the
    // list, the 1500 ms delay alone would exceed the limit of 1400.
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::milliseconds(1400));
    ASSERT_TRUE(runUntil(*game, [&] { return listAsked >= 1; }));
    // A real sleep, longer than the server's delay, because stepping the game would use up game
    // time faster than the answer can arrive. The steps after it let the game take the answer in.
    std::this_thread::sleep_for(std::chrono::milliseconds(1700));  // the answer comes
    run(*game, 3);
    // The text has no separator and so holds no records; such an answer does not count as a loaded
    // list.
    EXPECT_FALSE(ads::MyAds::GetInstance().listLoaded());
    EXPECT_FALSE(ads::InterMyAds::GetInstance().CheckInsterstitialAvailable());
    EXPECT_EQ(listAsked, 1);
    listDelayMs = 0;
    // Three seconds after the empty answer there was still only one request. Eight more bring the
    // second, and exactly one, so the retry is paced and not made on each step.
    run(*game, 8);
    EXPECT_EQ(listAsked, 2);
    ads::MyAds::GetInstance().ClickMyads();  // the toast; no page
    EXPECT_EQ(opened(*game, ""), 0);
    EXPECT_THAT(engine::log::takeErrors(), IsEmpty());
}

TEST_F(HouseAds, WithNoAddressNothingIsAskedForAndNothingShows) {
    // The server has a good list ready, so the missing address is the only thing that can keep the
    // game from asking.
    list = "list" + record("Fish", "Fish Pond", base() + "/fish", "90", base() + "/icons/fish.png");
    auto game = started(false);
    // Longer than the 11 seconds within which the previous test sees a second request, so a
    // delayed first one would be noticed.
    run(*game, 12);
    EXPECT_EQ(listAsked, 0);
    EXPECT_FALSE(ads::MyAds::GetInstance().listLoaded());
    ads::InterMyAds::GetInstance().ShowInterstitial();
    EXPECT_FALSE(ads::InterMyAds::GetInstance().showing());
    ads::MyAds::GetInstance().ShowBanner();
    EXPECT_FALSE(ads::MyAds::GetInstance().bannerShown());
    EXPECT_THAT(engine::log::takeErrors(), IsEmpty());
}

// Adds nothing to the fixture; it gives the rating tests a suite name of their own. They start
// without a list address, so the house promotion stays quiet.
class RatingPrompt : public HouseAds {};

TEST_F(RatingPrompt, FiveStarsSaveTheAnswerAndOpenTheStorePageOnce) {
    auto game = started(false);
    run(*game, 0.5);
    ads::MyRate& rate = ads::MyRate::Instance();
    game->services().setInternetReachable(false);
    EXPECT_FALSE(rate._isShowRateAvailable());
    // A call while offline shows nothing and does not use up the one showing a run allows, as the
    // second call proves.
    rate.Show();
    EXPECT_FALSE(rate.showing());
    // Once online the same run may still show it.
    game->services().setInternetReachable(true);
    ASSERT_TRUE(rate._isShowRateAvailable());
    rate.Show();
    ASSERT_TRUE(rate.showing());
    engine::Node* confirm = game->world().find("MyRate/Panel/_Confirm");
    ASSERT_NE(confirm, nullptr);
    // The confirm button stays hidden until a star has been pressed.
    EXPECT_FALSE(confirm->activeSelf());
    game->world().find("MyRate/Panel/Stars/Star5")->require<engine::Button>().click();
    run(*game, 0.4);
    EXPECT_TRUE(confirm->activeSelf());
    confirm->require<engine::Button>().click();
    EXPECT_EQ(game->preferences().getInt("_isRate", 0), 1);  // before the page opens
    EXPECT_EQ(opened(*game, "https://store.example.org/app?id=com.vantrope.game"), 0);
    // The answer is saved at the press, while the page follows only after a delay, so ending the
    // game in between does not lose the answer.
    run(*game, 2.2);
    EXPECT_EQ(opened(*game, "https://store.example.org/app?id=com.vantrope.game"), 1);
    EXPECT_FALSE(rate.showing());
    // Stars are reported counting from 0: Star5 gives 4, and Star3 in the next test gives 2.
    EXPECT_EQ(game->records().count("analytics Rate star=4"), 1);
    EXPECT_EQ(game->records().count("analytics Rate OKRate=4"), 1);
    EXPECT_FALSE(rate._isShowRateAvailable());
    EXPECT_THAT(engine::log::takeErrors(), IsEmpty());
}

TEST_F(RatingPrompt, ThreeStarsOnlyThankAndThePromptShowsOnceARun) {
    {
        // The inner block ends this game before the next is built on the same save folder, as a
        // real restart would.
        auto game = started(false);
        run(*game, 0.5);
        ads::MyRate& rate = ads::MyRate::Instance();
        rate.Show();
        ASSERT_TRUE(rate.showing());
        game->world().find("MyRate/Panel/Stars/Star3")->require<engine::Button>().click();
        run(*game, 0.4);
        game->world().find("MyRate/Panel/_Confirm")->require<engine::Button>().click();
        run(*game, 1.2);
        EXPECT_FALSE(rate.showing());
        // Three stars leave the answer unsaved, so only the limit of one showing per run holds the
        // prompt back here. That limit is not kept in the save, and the second game may ask again.
        EXPECT_EQ(game->preferences().getInt("_isRate", 0), 0);
        EXPECT_EQ(opened(*game, ""), 0);
        EXPECT_EQ(game->records().count("analytics Rate star=2"), 1);
        EXPECT_FALSE(rate._isShowRateAvailable());  // not again in this run
    }
    // The next run may ask again.
    auto game = started(false);
    run(*game, 0.5);
    EXPECT_TRUE(ads::MyRate::Instance()._isShowRateAvailable());
    EXPECT_THAT(engine::log::takeErrors(), IsEmpty());
}

// The two older prompts: the rating card answers presses on its parts by a point query, and the good-review window
// closes at a press beside it and gives the windows their presses back.
TEST_F(RatingPrompt, TheOlderPromptsAnswerPressesOnTheirParts) {
    auto game = started(false);
    engine::World& world = game->world();
    ASSERT_TRUE(runUntil(*game, [&world] { return world.sceneName() == "MainScene"; }));
    // A press in the middle of the shown text at `path` (the parts are no buttons, so the driver's tap finds none).
    const auto press = [&](const std::string& path) {
        // A negative position stands for "not found" and is caught by the assertion below. The
        // rectangle holds left, top, width and height: 100, 200, 80, 40 would give a press at 140,
        // 220.
        engine::Vec2 at{-1, -1};
        for (const auto& widget : nlohmann::json::parse(app::describeWidgets(world)))
            if (widget["path"] == path) {
                const auto& rect = widget["rect"];
                at = {rect[0].get<float>() + rect[2].get<float>() / 2, rect[1].get<float>() + rect[3].get<float>() / 2};
            }
        ASSERT_GE(at.x, 0) << "no text " << path;
        // Press and release are queued together and the two steps after them let the game handle
        // both.
        world.input().queue({.kind = engine::InputEvent::Kind::press, .pixel = at});
        world.input().queue({.kind = engine::InputEvent::Kind::release, .pixel = at});
        run(*game, 2.0 / 60);
    };
    world.instantiate("Ads/Rate");
    run(*game, 0.1);
    press("RatePrompt/Panel/Contact/Label");
    press("RatePrompt/Panel/Rate/Label");
    // Two parts were pressed but just one store page opened: pressing the contact part does not
    // lead there.
    EXPECT_EQ(opened(*game, "https://store.example.org/app?id=com.vantrope.game"), 1);
    press("RatePrompt/Panel/NoRate/Label");
    EXPECT_NE(world.find("RatePrompt"), nullptr);  // it closes a moment later
    run(*game, 0.4);
    EXPECT_EQ(world.find("RatePrompt"), nullptr);

    auto& data = foundation::DataManager::Instance();
    ui::UIManager::Instance().OpenUI(ui::EnumUIType::GoodRepuationUI);
    run(*game, 0.6);
    ASSERT_NE(world.find("GoodRepuationUI"), nullptr);
    // The flag is on while the window is open and has to be off again once it has closed, or the
    // game would still believe that a window is in front.
    EXPECT_TRUE(data.bGameingOpenUI);
    press("GoodRepuationUI/Panel/Text");
    run(*game, 0.6);
    EXPECT_NE(world.find("GoodRepuationUI"), nullptr) << "a press on the card keeps it";
    // This point lies outside the card, unlike the text pressed before, and so closes the window.
    world.input().queue({.kind = engine::InputEvent::Kind::press, .pixel = {360, 1200}});
    world.input().queue({.kind = engine::InputEvent::Kind::release, .pixel = {360, 1200}});
    run(*game, 1.0);
    EXPECT_EQ(world.find("GoodRepuationUI"), nullptr);
    EXPECT_FALSE(data.bGameingOpenUI);
    EXPECT_THAT(engine::log::takeErrors(), IsEmpty());
}

TEST(LogoScene, HandsOverAfterTwoSecondsAndShowsThePrivacyNoteOnTheFirstRunOnly) {
    const auto save = freshFolder("house-logo");
    app::Options options;
    options.seeded = true;
    options.save = save;
    {
        // Steps the game by hand, one sixtieth of a second at a time, so that the single pictures
        // around the hand-over can be told apart.
        app::GameApp game(options, app::GameApp::Mode::tool);
        game.start();
        game.step();
        EXPECT_EQ(game.world().sceneName(), "Looogo");
        EXPECT_EQ(game.world().find("PopupPrivacyPolicy"), nullptr);  // the first picture is the logo's alone
        game.step();
        ASSERT_NE(game.world().find("PopupPrivacyPolicy"), nullptr);
        // No policy address is set, so no button leads to one.
        EXPECT_FALSE(game.world().find("PopupPrivacyPolicy/Panel/ViewPolicy")->activeSelf());
        // With the two steps above this makes 117, just short of the 120 in two seconds, so the
        // logo is still up. The ten that follow pass the mark at 127.
        for (int i = 0; i < 115; ++i) game.step();
        EXPECT_EQ(game.world().sceneName(), "Looogo");
        for (int i = 0; i < 10; ++i) game.step();
        EXPECT_NE(game.world().sceneName(), "Looogo");
        // The note stays over the scenes that follow until it is dismissed.
        for (int i = 0; i < 120; ++i) game.step();
        engine::Node* ok = game.world().find("PopupPrivacyPolicy/Panel/OK");
        ASSERT_NE(ok, nullptr);
        // Read before the note is dismissed: the first run is marked as over when the note is
        // shown, not when OK is pressed. The fallback of 1 makes sure that the 0 was really
        // written.
        EXPECT_EQ(game.preferences().getInt(ads::Looogo::firstTimeKey, 1), 0);
        ok->require<engine::Button>().click();
        game.step();
        EXPECT_EQ(game.world().find("PopupPrivacyPolicy"), nullptr);
    }
    // A second game on the same save, built after the first has been destroyed. Two steps matter
    // for the note, but the save already says that the first run is over.
    app::GameApp again(options, app::GameApp::Mode::tool);
    again.start();
    again.step();
    EXPECT_EQ(again.world().sceneName(), "Looogo");
    EXPECT_EQ(again.world().find("PopupPrivacyPolicy"), nullptr);
    EXPECT_THAT(engine::log::takeErrors(), IsEmpty());
    std::filesystem::remove_all(save);
}

// The back-to-menu loading screen leaves only once its bar is full, and its way out is a paced interstitial chance.
TEST(BackLoading, ATouchAfterTheBarFillsGoesOnAndTakesAnInterstitialChance) {
    const auto save = freshFolder("house-back");
    app::Options options;
    options.seeded = true;
    options.save = save;
    app::GameApp game(options, app::GameApp::Mode::tool);
    game.start();
    // About 3.3 seconds, well past the logo's two, so that its own change of scene cannot replace
    // the one loaded next.
    for (int i = 0; i < 200; ++i) game.step();  // past the logo, as the template's back button is pressed later
    game.world().loadScene("LoadingBackMM");
    game.step();
    ASSERT_EQ(game.world().sceneName(), "LoadingBackMM");
    engine::Node* screen = game.world().find("Canvas/Screen");
    ASSERT_NE(screen, nullptr);
    ads::AdsAll& ads = ads::AdsAll::Instance();
    // Taken as a starting point, because only the difference made by the touches matters here.
    const int before = ads.interstitialOpportunityCount;
    screen->require<engine::Button>().click();
    game.step();
    EXPECT_EQ(ads.interstitialOpportunityCount, before) << "a touch before the bar is full does nothing";
    for (int i = 0; i < 200; ++i) game.step();
    screen->require<engine::Button>().click();
    EXPECT_EQ(ads.interstitialOpportunityCount, before + 1);
    // Pressed again without a step in between, while the screen is still there: the first touch
    // has to close the way for others at once, not when the scene changes.
    screen->require<engine::Button>().click();
    EXPECT_EQ(ads.interstitialOpportunityCount, before + 1) << "a second touch counts for nothing";
    // Leaving takes a moment after the touch, so two seconds are allowed before the scene is
    // checked.
    for (int i = 0; i < 120; ++i) game.step();
    EXPECT_NE(game.world().sceneName(), "LoadingBackMM");
    EXPECT_THAT(engine::log::takeErrors(), IsEmpty());
    std::filesystem::remove_all(save);
}

}  // namespace
