/*
 * Builds the line that states a level's goal: levelSelectKey picks the table row, and
 * levelKindLine turns its kind into a language text and fills in the count.
 */
#include "hud/level_kind.h"

#include "foundation/data_manager.h"
#include "foundation/language.h"
#include "foundation/numbers.h"
#include "foundation/saved_keys.h"
#include "foundation/table.h"

namespace hud {
namespace {

constexpr int variantKind = 2;
constexpr int firstTen = 26;  // below this the first kind key chooses the variant
constexpr int lastVariant = 100;
constexpr int plainCountKind = 6;  // the one kind whose line takes no count

void replaceAll(std::string& text, const std::string& what, const std::string& with) {
    // The search resumes behind the inserted text, so a replacement that contains the pattern
    // cannot loop forever.
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

}  // namespace

std::string levelSelectKey(int level) {
    const foundation::DataManager& data = foundation::DataManager::Instance();
    // Levels up to 25 follow `level10Type`, levels 26 to 100 follow `levelType`, and later ones
    // have no variant. With `level10Type` at 2, level 12 gives "12_1".
    const bool variant =
        (data.GetDBKey(foundation::keys::level10Type, 0) == variantKind && level < firstTen) ||
        (data.GetDBKey(foundation::keys::levelType, 0) == variantKind && level >= firstTen && level <= lastVariant);
    return std::to_string(level) + (variant ? "_1" : "");
}

std::optional<std::string> levelKindLine(int level) {
    const foundation::TableRow* row = foundation::DataManager::Instance().dDataLevelSelect.find(levelSelectKey(level));
    if (!row || !row->has("type")) return std::nullopt;
    const std::optional<int> kind = foundation::readInt(row->text("type"));
    if (!kind) return std::nullopt;
    std::optional<std::string> line = foundation::localizedText("Level_Type_" + std::to_string(*kind));
    if (!line) return std::nullopt;
    // Without an "iNumber" column the "%s" stays in the line as it is.
    if (*kind != plainCountKind && row->has("iNumber")) replaceAll(*line, "%s", row->text("iNumber"));
    return line;
}

}  // namespace hud
