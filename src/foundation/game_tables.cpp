/*
 * Reads the configuration and every data table into the members of `GameTables`, then indexes the
 * keys of the four object tables. One list pairs each member with its file name, and loading,
 * lookup by name and the name list all run from it. The key index is built last because it needs
 * the filled object tables.
 */
#include "foundation/game_tables.h"

#include "engine/core/log.h"
#include "engine/resources/resources.h"

#include <fmt/format.h>

namespace foundation {
namespace {

struct TableSource {
    // A pointer to member, so one constant list serves any `GameTables` object through
    // `this->*field`.
    Table GameTables::*field;
    std::string_view name;
};

// The order here is the load order, and names match exactly, capitals included. An entry too many
// does not compile, but one too few leaves a null member pointer and an empty name at the end, so
// change `tableCount` together with this list.
constexpr std::array<TableSource, GameTables::tableCount> tableSources{{
    {&GameTables::dDataBuyGold, "BuyGold"},
    {&GameTables::dDataLevel1, "Level1"},
    {&GameTables::dDataLevel1_1, "Level1_1"},
    {&GameTables::dDataLevel2, "Level2"},
    {&GameTables::dDataLevel2_1, "Level2_1"},
    {&GameTables::dDataBuyDaojuChina, "BuyDaojuChina"},
    {&GameTables::dDataBuyDaojuGoogle, "BuyDaoJuGoogle"},
    {&GameTables::dDataLevelSelect, "levelSelect"},
    {&GameTables::dDataGameSub, "GameSub"},
    {&GameTables::dDataLanguage, "Language"},
    {&GameTables::dDataGameObj, "GameObj"},
    {&GameTables::dDataAudio, "Audio"},
    {&GameTables::dDataGameTop, "GameTop"},
    {&GameTables::dDataGameBarrier, "GameBarrier"},
    {&GameTables::dDataGamePush, "GamePush"},
    {&GameTables::dDataPayGold, "PayGold"},
    {&GameTables::dDataPayGoldChina, "PayGoldChina"},
    {&GameTables::dDataActivity, "GameActivity"},
    {&GameTables::dDataGameTransfer, "GameTransfer"},
    {&GameTables::dDataIce, "Ice"},
    {&GameTables::dDataSkill, "skill"},
    {&GameTables::dDataMapBtnConf, "MapBtnConf"},
    {&GameTables::dDatazhuanpan, "zhuanpan"},
    {&GameTables::dDataWinStartReward, "WinStartReward"},
    {&GameTables::dDatabaoxiang, "baoxiang"},
    {&GameTables::dDatazhuanpanMoney, "zhuanpanMoney"},
    {&GameTables::dDataChallenge, "Challenge"},
    {&GameTables::dDataSign, "Sign"},
    {&GameTables::dDataSignchina, "Signchina"},
    {&GameTables::dDataVipDay, "VipDay"},
    {&GameTables::dDataGameGuide, "GameGuide"},
    {&GameTables::dDataTreasureBox, "TreasureBox"},
    {&GameTables::dDataAwardCatalogue, "AwardCatalogue"},
}};

/// The object tables in the order in which they claim keys, with the name their error lines use.
struct ObjectTable {
    Table GameTables::*field;
    dDataType type;
    std::string_view name;
};

// Moving a row changes which table wins a shared key.
constexpr std::array<ObjectTable, 4> objectTables{{
    {&GameTables::dDataGameObj, dDataType::dDataGameObj, "dDataGameObj"},
    {&GameTables::dDataGameBarrier, dDataType::dDataGameBarrier, "dDataGameBarrier"},
    {&GameTables::dDataIce, dDataType::dDataIce, "dDataIce"},
    {&GameTables::dDataGameTop, dDataType::dDataGameTop, "dDataGameTop"},
}};

}  // namespace

const std::array<std::string_view, GameTables::tableCount>& GameTables::tableNames() {
    // Built on the first call and kept, so the returned reference stays valid; the views point at
    // string literals.
    static const auto names = [] {
        std::array<std::string_view, tableCount> list;
        for (std::size_t i = 0; i < tableCount; ++i) list[i] = tableSources[i].name;
        return list;
    }();
    return names;
}

std::string GameTables::tablePath(std::string_view name) {
    return fmt::format("Data/{}.txt", name);
}

void GameTables::load(const engine::Resources& resources) {
    const auto config = resources.locate(configPath);
    if (!config) throw engine::DataError(fmt::format("{}: the configuration is missing", configPath));
    MoveConfig = Config::parse(resources.readText(configPath), config->string());
    // Each table is replaced as soon as it is read. If a later one throws, the earlier ones keep
    // their new rows and the key index is not rebuilt.
    for (const auto& source : tableSources) this->*source.field = readTable(resources, source.name);
    initKeyCache();
}

Table GameTables::readTable(const engine::Resources& resources, std::string_view name) {
    const std::string path = tablePath(name);
    const auto file = resources.locate(path);
    if (!file) throw TableError(fmt::format("{}: the table is missing", path));
    return Table::parse(resources.readText(path), file->string());
}

const Table* GameTables::table(std::string_view name) const {
    // An unknown name gives null; a known one gives a pointer into this object, valid only as long
    // as it lives.
    for (const auto& source : tableSources)
        if (source.name == name) return &(this->*source.field);
    return nullptr;
}

std::optional<dDataType> GameTables::objectTableOf(std::string_view key) const {
    const auto found = htDataCache.find(key);
    return found == htDataCache.end() ? std::nullopt : std::optional(found->second);
}

void GameTables::initKeyCache() {
    // Without this, a second load would find its own old keys and report every row as a duplicate.
    htDataCache.clear();
    for (const auto& object : objectTables) {
        for (const TableRow& row : this->*object.field) {
            // `emplace` leaves an existing entry alone and returns false. A key in both GameObj
            // and Ice thus stays dDataGameObj, and the error names dDataIce. A repeat within one
            // table and an empty key are logged too, and loading goes on.
            if (!row.key().empty() && htDataCache.emplace(row.key(), object.type).second) continue;
            // A key belongs to the first table that has it; the later claim is a fault in the data.
            engine::log::error("ERROR   {} key error for {}", object.name, row.key());
        }
    }
}

}  // namespace foundation
