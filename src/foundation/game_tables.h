#pragma once
/// The game's content as it is read at start: the 33 tables under "Data/", the configuration, and the key space of
/// the four board-object tables. The data manager holds the one set of the run; tests may read sets of their own.
///
/// Tables are read in a fixed order, the configuration first. A missing or malformed file stops the load at that
/// file with an `engine::DataError` (a `TableError` for a table) whose message names the file and the line; the
/// game must not start on what was read before it.
#include "foundation/config.h"
#include "foundation/table.h"

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Resources;
}

namespace foundation {

/// The board-object table in which a key was first met.
enum class dDataType { dDataGameObj = 0, dDataGameBarrier = 1, dDataIce = 2, dDataGameTop = 3 };

class GameTables {
public:
    /// The number of tables, and their names in the order they are read ("BuyGold", ..., "AwardCatalogue").
    static constexpr std::size_t tableCount = 33;
    static const std::array<std::string_view, tableCount>& tableNames();
    /// The resource path of a table: "Data/" + name + ".txt".
    static std::string tablePath(std::string_view name);
    static constexpr std::string_view configPath = "Data/Config.txt";

    /// Reads the configuration, then every table, then builds the key space. Throws as said above.
    void load(const engine::Resources& resources);
    /// One table from its resource; a missing file throws `TableError`.
    static Table readTable(const engine::Resources& resources, std::string_view name);
    /// The table of a name in `tableNames`, or null.
    const Table* table(std::string_view name) const;

    /// The board-object table of a key (pieces, barriers, ice creams, covers), or nothing.
    std::optional<dDataType> objectTableOf(std::string_view key) const;

    // The tables, in the order they are read.
    Table dDataBuyGold;         // gold-shop rows
    Table dDataLevel1;          // scripted drops of the first level, one row per board column
    Table dDataLevel1_1;        // the same for its variant
    Table dDataLevel2;          // scripted drops of the second level
    Table dDataLevel2_1;        // the same for its variant
    Table dDataBuyDaojuChina;   // read by nothing: the item shop of an edition that is not built
    Table dDataBuyDaojuGoogle;  // the daily item shop
    Table dDataLevelSelect;     // level-button and level-start rows by level
    Table dDataGameSub;         // cell-floor kinds
    Table dDataLanguage;        // every visible text, one column per language
    Table dDataGameObj;         // board pieces and cell objects
    Table dDataAudio;           // sound clips by key
    Table dDataGameTop;         // covers of the top layer
    Table dDataGameBarrier;     // barriers between cells
    Table dDataGamePush;        // texts of local notifications
    Table dDataPayGold;         // what every store product gives
    Table dDataPayGoldChina;    // read by nothing
    Table dDataActivity;        // timed activities
    Table dDataGameTransfer;    // conveyor and track cells
    Table dDataIce;             // ice-cream blocks
    Table dDataSkill;           // special candies that the level editor can place
    Table dDataMapBtnConf;      // where the level buttons stand on a map page
    Table dDatazhuanpan;        // prizes of the lottery wheel
    Table dDataWinStartReward;  // read by nothing
    Table dDatabaoxiang;        // contents of the treasure chest
    Table dDatazhuanpanMoney;   // prices of lottery spins
    Table dDataChallenge;       // daily challenge tasks
    Table dDataSign;            // rewards of the seven-day sign-in
    Table dDataSignchina;       // read by nothing
    Table dDataVipDay;          // read by nothing
    Table dDataGameGuide;       // per-level hint pages
    Table dDataTreasureBox;     // special awards
    Table dDataAwardCatalogue;  // the award cards and the spacing of rewarded videos

    Config MoveConfig;
    /// Key to the board-object table that owns it, from GameObj, GameBarrier, Ice and GameTop in that order.
    std::map<std::string, dDataType, std::less<>> htDataCache;

private:
    void initKeyCache();
};

}  // namespace foundation
