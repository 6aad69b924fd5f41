// The initialiser's downloads, against a web server on this machine: a file lands in the save folder whole, a name
// that would leave the folder is refused, and a network time becomes a day.
#include "app/game_app.h"
#include "engine/core/log.h"
#include "engine/world.h"
#include "foundation/init_game.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <fstream>
#include <thread>

namespace {

std::filesystem::path freshFolder(const std::string& name) {
    auto folder = std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    return folder;
}

std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), {}};
}

class Downloads : public ::testing::Test {
protected:
    Downloads() {
        server.Get("/bundles/tip.txt", [](const httplib::Request&, httplib::Response& answer) {
            answer.set_content("the bytes of a bundle", "text/plain");
        });
        port = server.bind_to_any_port("127.0.0.1");
        serving = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        options.seeded = true;
        options.save = save;
    }
    ~Downloads() override {
        server.stop();
        serving.join();
        std::filesystem::remove_all(save);
    }

    /// Starts the game and runs until its start-up is past.
    foundation::InitGame& started(app::GameApp& game) {
        game.start();
        // The logo scene comes first; the start scene's initialiser follows it.
        for (int i = 0; i < 300 && !foundation::InitGame::Action; ++i) game.step();
        for (int i = 0; i < 30; ++i) game.step();
        return *foundation::InitGame::Action;
    }
    void run(app::GameApp& game, double seconds) {
        for (int i = 0; i < int(seconds * 60); ++i) {
            game.step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    httplib::Server server;
    std::thread serving;
    int port = 0;
    std::filesystem::path save = freshFolder("downloads");
    app::Options options;
};

TEST_F(Downloads, AFileLandsInTheSaveFolderWholeAndOnlyOnce) {
    app::GameApp game(options, app::GameApp::Mode::tool);
    const std::string base = "http://127.0.0.1:" + std::to_string(port) + "/bundles/";
    started(game).GetAssetBundleObj("tip.txt", 0, base, 1);
    run(game, 1.5);
    EXPECT_FALSE(std::filesystem::exists(save / "tip.txt"));  // it waits 2 s first
    // Then the request goes out; the server answers in real time, which a loaded machine may stretch.
    run(game, 0.6);
    for (int i = 0; i < 100 && !std::filesystem::exists(save / "tip.txt"); ++i) run(game, 0.1);
    EXPECT_EQ(readFile(save / "tip.txt"), "the bytes of a bundle");

    // A file that is there already is kept.
    std::ofstream(save / "tip.txt") << "kept";
    foundation::InitGame::Action->GetAssetBundleObj("tip.txt", 0, base, 0);
    run(game, 1);
    EXPECT_EQ(readFile(save / "tip.txt"), "kept");
    EXPECT_THAT(engine::log::takeErrors(), testing::IsEmpty());
}

TEST_F(Downloads, ANameThatWouldLeaveTheSaveFolderIsRefused) {
    app::GameApp game(options, app::GameApp::Mode::tool);
    const std::string base = "http://127.0.0.1:" + std::to_string(port) + "/bundles/";
    for (const char* name : {"../tip.txt", "sub/tip.txt", "/tmp/tip.txt", "..", ""})
        started(game).GetAssetBundleObj(name, 0, base, 0);
    run(game, 1);
    EXPECT_FALSE(std::filesystem::exists(save.parent_path() / "tip.txt"));
    EXPECT_EQ(engine::log::takeErrors().size(), 5u);
}

TEST(NetworkTime, BecomesTheLocalDayOfItsFirstTenDigits) {
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    foundation::InitGame::RewardTime("0");
    EXPECT_EQ(foundation::InitGame::sNetChinaTime, "0");
    foundation::InitGame::RewardTime("1798761600123");  // 2027-01-01 00:00:00 UTC, with milliseconds
    EXPECT_EQ(foundation::InitGame::sNetChinaTime, "20270101");
}

}  // namespace
