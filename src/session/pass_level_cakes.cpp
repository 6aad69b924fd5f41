// What the level session does for cakes and pies: the effects of a counted cake or pie, and the request that keeps
// cakes coming while a cake goal is open.
#include "board/fx/effect_spawner.h"
#include "board/logic/remove_controlle.h"
#include "board/pieces/candy_obj.h"
#include "engine/scene/node.h"
#include "foundation/data_manager.h"
#include "foundation/table.h"
#include "session/pass_level.h"

namespace session {
namespace {

constexpr const char* cakeKey = "DG";
constexpr const char* cakeEffect = "Y";
constexpr const char* pieEffect = "A";

}  // namespace

void PassLevel::creditedFor(board::CandyObj* piece) {
    board::EffectSpawner* effects = board::EffectSpawner::spawn.get();
    if (piece && effects && piece->candy.Key == cakeKey)
        effects->GatherCakeAnimation(piece->node(), piece->row(), piece->col());
    if (board::RemoveControlle* match = board::RemoveControlle::Controlle.get())
        match->startRoutine(match->checkAddDangao());
}

void PassLevel::playGoalObjectEffect(board::CandyObj& piece, const std::string& key) {
    board::EffectSpawner* effects = board::EffectSpawner::spawn.get();
    const foundation::TableRow* row = foundation::DataManager::Instance().dDataGameObj.find(key);
    if (!effects || !row) return;
    const std::string* special = row->find("special");
    if (!special) return;
    if (*special == cakeEffect) effects->CakeAnimation(piece.node(), piece.row(), piece.col());
    if (*special == pieEffect)
        effects->PieAnimation(piece.node(), piece.row(), piece.col(), row->integer("specialtype"));
}

}  // namespace session
