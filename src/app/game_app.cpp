#include "app/game_app.h"

#include "ads/ads_admob.h"
#include "ads/ads_all.h"
#include "ads/data_game.h"
#include "ads/house_links.h"
#include "ads/looogo.h"
#include "app/ad_cards.h"
#include "app/store_card.h"
#include "app/wiring.h"
#include "devtools/developer_tools.h"
#include "devtools/screenshot_recorder.h"
#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "engine/world.h"
#include "foundation/analytics.h"
#include "foundation/begin_load.h"
#include "foundation/data_manager.h"
#include "foundation/game_quit_panel.h"
#include "foundation/native_messages.h"
#include "platform/ads_network.h"
#include "platform/app_services.h"
#include "platform/files.h"
#include "platform/host_config.h"
#include "platform/http.h"
#include "platform/preferences.h"
#include "platform/save_folder.h"
#include "platform/store.h"
#include "platform/wall_clock.h"
#include "settings/back_key.h"
#include "settings/developer_page.h"
#include "shop/pay_manager.h"

#include <fmt/format.h>

#include <chrono>

namespace app {
namespace fs = std::filesystem;

namespace {

constexpr const char* bundleId = "com.vantrope.game";
constexpr const char* preferencesFile = "preferences.db";
constexpr const char* hostFile = "host.json";

std::vector<fs::path> dataFolders(const Options& options) {
    std::vector<fs::path> folders;
    if (!options.data.empty()) folders.push_back(options.data);
    folders.emplace_back(VANTROPE_DATA_DIR);
    return folders;
}

// The host settings come from the first resource folder that has them, so a --data folder can stand for
// another device (ad fill on, online) without touching the shipped file.
fs::path hostSettings(const Options& options) {
    if (!options.data.empty() && fs::exists(options.data / hostFile)) return options.data / hostFile;
    return fs::path(VANTROPE_DATA_DIR) / hostFile;
}

void lendAds(platform::AdsNetwork* network, const platform::HostConfig* host) {
    ads::AdsAdmob::network = network;
    ads::AdsAdmob::units = host ? ads::AdsAdmob::Units{host->adIds.banner, host->adIds.interstitial,
                                                       host->adIds.startInterstitial, host->adIds.rewarded}
                                : ads::AdsAdmob::Units{};
}

}  // namespace

GameApp::GameApp(Options options, Mode mode) : options_(std::move(options)), mode_(mode) {
    engine::log::setPrinted(options_.developer || mode_ == Mode::tool);
    try {
        host_ = std::make_unique<platform::HostConfig>(
            platform::HostConfig::load(hostSettings(options_), options_.developer));
    } catch (const std::exception& error) {
        throw StartError(error.what());
    }
    services_ = std::make_unique<platform::AppServices>(*host_, bundleId, mode_ == Mode::window);
    clock_ = std::make_unique<platform::WallClock>();
    if (!options_.time.empty()) {
        if (!clock_->startAtLocal(options_.time)) throw StartError("not a local time: " + options_.time);
    } else if (mode_ == Mode::tool) {
        // Tools run faster than real time, so their clock moves with the steps.
        clock_->startAt(
            double(std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
                       .count()));
    }
    openSave();
    makeWorld();
    foundation::DataManager::Instance().attach(*resources_, *preferences_, *clock_, host_->platform);
    http_ = std::make_unique<platform::Http>();
    files_ = std::make_unique<platform::Files>(saveFolder_->path());
    foundation::DataManager::web = http_.get();
    foundation::DataManager::savedFiles = files_.get();
    foundation::DataManager::services = services_.get();
    foundation::analytics::lend(&records_);
    adsNetwork_ = std::make_unique<platform::AdsNetwork>(host_->adFill);
    lendAds(adsNetwork_.get(), host_.get());
    devtools::DeveloperTools::shown = options_.developer;
    foundation::DataManager::isLocalDataLeve = options_.developer && options_.downloadLevels;
    if (foundation::DataManager::isLocalDataLeve && !options_.levelAddress.empty())
        foundation::DataManager::Net_Address = options_.levelAddress;
    devtools::TransparentBackgroundScreenshotRecorder::baseFolder = saveFolder_->path();
    foundation::DataManager::timeServiceAddress = host_->addresses.timeService;
    foundation::DataManager::updateCheckAddress = host_->addresses.updateCheck;
    settings::DeveloperPage::address = host_->addresses.developerPage;
    settings::DeveloperPage::word = host_->developerWord;
    ads::DataGame::configure(*host_);
    ads::HouseLinks::promotionList = host_->addresses.promotionList;
    ads::HouseLinks::storePage = host_->addresses.storePage;
    ads::HouseLinks::privacyPage = host_->addresses.privacyPage;
    ads::HouseLinks::socialPage = host_->addresses.socialPage;
    ads::HouseLinks::bundleId = bundleId;
    foundation::GameQuitPanel::quitGame = [this] { services_->requestQuit(); };
    store_ = std::make_unique<platform::Store>(
        bundleId, [](std::string_view method, const std::string& text) { foundation::native::send(method, text); });
    store_->onRequest([this](const platform::Store::Product& product) { StoreCard::show(*store_, product); });
    shop::PayManager::store = store_.get();
}

GameApp::~GameApp() {
    world_.reset();
    foundation::DataManager::Instance().detach();
    foundation::DataManager::web = nullptr;
    foundation::DataManager::savedFiles = nullptr;
    foundation::DataManager::services = nullptr;
    foundation::analytics::lend(nullptr);
    lendAds(nullptr, nullptr);
    foundation::GameQuitPanel::quitGame = nullptr;
    shop::PayManager::store = nullptr;
    devtools::DeveloperTools::shown = false;
    devtools::TransparentBackgroundScreenshotRecorder::baseFolder.clear();
    if (preferences_ && preferences_->dirty()) preferences_->commit();
}

void GameApp::openSave() {
    auto folder = options_.save.empty() && mode_ == Mode::tool
                      ? platform::SaveFolder::openTemporary()
                      : platform::SaveFolder::open(platform::SaveFolder::resolve(options_.save.string()));
    if (!folder) throw StartError("the save folder cannot be used (see above)");
    saveFolder_ = std::make_unique<platform::SaveFolder>(std::move(*folder));
    preferences_ = std::make_unique<platform::Preferences>(saveFolder_->path() / preferencesFile);
}

void GameApp::makeWorld() {
    resources_ = std::make_shared<engine::Resources>(dataFolders(options_), VANTROPE_ASSET_DIR);
    const std::uint64_t seed =
        options_.seeded ? options_.seed : std::uint64_t(std::chrono::steady_clock::now().time_since_epoch().count());
    registerComponents();
    world_ = std::make_unique<engine::World>(engine::World::Options{
        .screenPixels = {float(options_.width), float(options_.height)}, .seed = seed, .resources = resources_});
    installSystems(*world_);
    // Each step's writes are saved together, so a grant is saved whole or not at all.
    world_->onEndOfStep([this] {
        if (preferences_->dirty()) preferences_->commit();
    });
}

void GameApp::start() {
    // The tables are read before anything can write the save: a bad one stops the game with the save untouched.
    try {
        foundation::DataManager::Instance().LocalStaticLoadData();
    } catch (const std::exception& error) {
        throw StartError(error.what());
    }
    announceStorePrices();
    installAudio(*world_, mode_ == Mode::tool);
    // A scene asked for on the command line opens after the start-up, in place of the usual first one.
    foundation::BeginLoad::firstSceneInstead = options_.scene;
    ads::Looogo::skipPrivacyNote = !options_.scene.empty() || options_.level.has_value();
    // A level asked for opens straight after the start-up.
    if (options_.level) {
        foundation::DataManager::iSelectNowLv = *options_.level;
        if (options_.scene.empty()) foundation::BeginLoad::firstSceneInstead = "GameScene";
    }
    try {
        world_->loadSceneNow(startScene);
        if (options_.developer) placeConsole();
        AdCards::create(*world_, *adsNetwork_);
        // The ad entry starts with the game, so that a video is loading before a button asks for one.
        ads::AdsAll::Instance();
    } catch (const std::exception& error) {
        throw StartError(error.what());
    }
}

void GameApp::placeConsole() {
    // One console for the whole run, so that it holds the lines of every scene; it shows itself in its own scenes.
    world_->instantiate("Debug/Console").keepAcrossLoads();
}

void GameApp::announceStorePrices() {
    // The sandbox asks the pay table's price of every pack, in dollars.
    std::vector<std::pair<std::string, std::string>> prices;
    for (const foundation::TableRow& row : foundation::DataManager::Instance().dDataPayGold)
        if (const std::string* id = row.find("GooglePay"); id && !id->empty())
            prices.emplace_back(*id, fmt::format("${:.2f}", row.number("money")));
    store_->announcePrices(prices);
}

void GameApp::step(const std::function<void()>& draw) {
    // In the background the sound holds still with the game.
    if (auto* audio = world_->findSystem<engine::Audio>(); audio && audio->paused() != world_->applicationPaused())
        audio->setPaused(world_->applicationPaused());
    // The ads network counts in real time: its cards go on while the game stands still beneath them.
    adsNetwork_->advance(engine::stepSeconds);
    world_->step(draw);
    settings::answerBackKey(*world_, adCardShows() || StoreCard::showing());
    if (!clock_->followsSystem()) clock_->advance(engine::stepSeconds);
}

bool GameApp::adCardShows() const {
    return adsNetwork_ && adsNetwork_->card() != platform::AdsNetwork::Card::none;
}

}  // namespace app
