#pragma once
/// The level editor's scene: the designer's board beside (or, on a tall screen, above) a panel of controls: the
/// level's name with Load, Save, Save and play and Play; the board size and New; three pages: the palettes with
/// their pictures and the layer eraser, the goals with the colour chances and the key picker, and the moves, star
/// scores and panda score; and a message line that says what a load or save came to. It is a thin layer over
/// `LevelEditor`, whose operations its buttons call. A developer tool: its texts are English.
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"

#include <glm/vec2.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Dropdown;
class InputField;
class Node;
class Text;
}  // namespace engine

namespace editor {

class EditorBoardView;
class LevelEditor;
struct EditorLevelTypeObj;
struct EditorResult;
struct EditorSelectObj;

class LevelEditorScene final : public engine::Component {
public:
    /// The editor of the scene on show.
    static inline engine::Ref<LevelEditorScene> levelEditor;

    LevelEditorScene();
    ~LevelEditorScene() override;

    void start() override;
    void update() override;
    void onDestroy() override;

    LevelEditor& model() { return *model_; }
    EditorBoardView& board() { return *board_; }
    /// What the message line says.
    const std::string& message() const { return message_; }

    void CreateMap();
    void selectLoadLevel();
    void SaveLevel();
    void SaveLevelPlay();
    void PlayLevel();

private:
    enum class Page { palette, goals, scores };

    void build();
    void buildTopBar(engine::Node& panel);
    void buildPalettePage(engine::Node& page);
    void buildGoalsPage(engine::Node& page);
    void buildScoresPage(engine::Node& page);
    void showPage(Page page);
    void showPalette();
    void showGoalPage();
    void showColourRows();
    /// Stacks the goal rows and the colour rows and sizes what their view scrolls.
    void fitGoalRows();
    void showRows(engine::Node& holder, std::vector<EditorLevelTypeObj>& rows, bool withAnimal, int perLine);
    void openPicker(std::vector<EditorLevelTypeObj>& rows, std::size_t row);
    void chooseBrush(const EditorSelectObj& item);
    void refreshFields();
    void layout();
    void tell(const EditorResult& result, const std::string& done);
    void say(const std::string& text, int kind);
    engine::Routine playAfterWait();

    std::unique_ptr<LevelEditor> model_;
    EditorBoardView* board_ = nullptr;
    engine::Node* panel_ = nullptr;
    engine::Node* boardHolder_ = nullptr;
    std::vector<engine::Node*> pages_;
    engine::Node* paletteGrid_ = nullptr;
    engine::Node* goalContent_ = nullptr;
    engine::Node* goalHolder_ = nullptr;
    engine::Node* colourHolder_ = nullptr;
    engine::Node* picker_ = nullptr;
    engine::Node* brushPicture_ = nullptr;
    engine::Text* brushCaption_ = nullptr;
    engine::Text* messageText_ = nullptr;
    engine::Dropdown* paletteDropdown_ = nullptr;
    engine::Dropdown* eraseDropdown_ = nullptr;
    engine::Dropdown* levelTypeDropdown_ = nullptr;
    /// Each field with the model text it edits, so a load can show what it read.
    std::vector<std::pair<engine::InputField*, std::function<std::string&()>>> fields_;
    std::string message_;
    glm::vec2 laidOutFor_{0, 0};
};

/// Registers the scene's components.
void registerEditorComponents();

}  // namespace editor
