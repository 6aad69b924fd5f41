/*
 * Puts the level editor on screen: a board view to paint on, and a panel with three pages that
 * share one message line. The level itself lives in a LevelEditor model: inputs write typed text
 * straight into the model's strings, while buttons call a model operation and then redraw the
 * board or rebuild the affected controls. The model must exist before the controls are built,
 * because their callbacks keep references into it. Inputs do not follow the model by themselves,
 * so a load ends with refreshFields. Sizes are recomputed whenever the scene's node changes size.
 */
#include "editor/level_editor_scene.h"

#include "editor/editor_board_view.h"
#include "editor/editor_pictures.h"
#include "editor/level_editor.h"
#include "editor/palettes.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/mask.h"
#include "engine/ui/scroll_view.h"
#include "engine/world.h"
#include "foundation/data_manager.h"
#include "foundation/scene_manager.h"

#include <algorithm>
#include <array>

namespace editor {
namespace {

// The panel of controls, in design pixels before it is scaled to the screen.
constexpr float panelWidth = 700;
// Fixed, so the heights below follow from it: the message line starts at 760 - 24 - 48 = 688, and
// a page is 688 - 8 - 210 = 470 high.
constexpr float panelHeight = 760;
constexpr float margin = 12;
constexpr float lineHeight = 70;  // one line of controls
// Shorter than a line, which leaves 12 pixels between fields on neighbouring lines.
constexpr float fieldHeight = 58;
// Three lines of controls stand above the pages: name and file buttons, board size and moves, then
// the tabs, 3 * 70 = 210.
constexpr float pageTop = 210;  // where the pages start in the panel
constexpr float messageTop = panelHeight - 2 * margin - 48;
constexpr float pageHeight = messageTop - 8 - pageTop;  // the pages end above the message line
constexpr float playDelay = 1;             // seconds between a save and the level scene, as the designers are used to
constexpr float largestPanelScale = 1.5f;  // a desktop's room makes the controls larger, up to this
constexpr float itemSize = 74;
constexpr float captionSize = 17;  // under a palette picture: as large as the tile's width lets a key and a word be
// Design pixels: a small board is not blown up far past the game's look; a desktop lets it grow as the panel does.
constexpr float largestCell = 84;
// Used by fitGoalRows, which moves the colour rows whenever the height of the goal rows changes.
constexpr float rowGap = 16;  // between the goal rows and the colour rows

const engine::Color ink = engine::Color::parse("#6b3a1f");
const engine::Color okColour = engine::Color::parse("#2f7d32");
const engine::Color warnColour = engine::Color::parse("#b86a00");
// Also tints the cross that stands for an eraser, on the palette tiles and in the brush picture.
const engine::Color errorColour = engine::Color::parse("#c62828");

// `value` is the text handed to the model and `english` is only shown. Both point at string
// literals, so nothing here owns memory.
struct Caption {
    const char* value;
    const char* english;
};
// The dropdowns hold the designers' own words, which the model compares; each is shown with its meaning.
constexpr std::array<Caption, 8> paletteCaptions = {{{"地形", "Ground"},
                                                     {"雪糕", "Ice cream"},
                                                     {"传送门", "Conveyor"},
                                                     {"障碍物", "Barrier"},
                                                     {"糖果", "Piece"},
                                                     {"掉落糖果", "Refill piece"},
                                                     {"顶部", "Cover"},
                                                     {"技能", "Special"}}};
// The loader sets these same values and showGoalPage compares some of them, so a change here must
// be made there too. The first entry is the type a new editor starts with.
constexpr std::array<Caption, 7> levelTypeCaptions = {{{"订单类型", "Order"},
                                                       {"饼干关卡", "Biscuit"},
                                                       {"雪糕关卡", "Ice cream"},
                                                       {"巧克力关卡", "Chocolate"},
                                                       {"狼关卡", "Wolf"},
                                                       {"老虎关卡", "Tiger"},
                                                       {"收集地板", "Floor"}}};

// The visible caption holds both words, for example "Ground   地形", while the option's value stays
// the bare original text that the callbacks pass to the model.
template <std::size_t N>
std::vector<engine::Dropdown::Option> optionsOf(const std::array<Caption, N>& captions) {
    std::vector<engine::Dropdown::Option> options;
    options.reserve(N);
    for (const Caption& caption : captions)
        options.push_back({caption.value, std::string(caption.english) + "   " + caption.value});
    return options;
}

// Places a node by its top-left corner, measured down from the top-left of its parent.
engine::Node& place(engine::Node& node, float x, float y, float w, float h) {
    // Anchor and pivot both sit at the top-left corner. Callers count y downwards but the node's
    // own y grows upwards, hence the minus sign: y = 70 is stored as -70. extentOf relies on this
    // sign.
    node.setAnchor({0, 1});
    node.setPivot({0, 1});
    node.setPosition({x, -y});
    node.setSize({w, h});
    return node;
}

// Returns the text component and not its node, so that callers can keep it and change the words
// later, as the message line and brush caption do.
engine::Text& label(engine::Node& parent, const std::string& name, const std::string& text, float x, float y, float w,
                    float h = fieldHeight, float size = 24) {
    engine::Node& made = place(parent.addChild(name), x, y, w, h);
    auto& shown = made.add<engine::Text>();
    shown.setText(text);
    shown.setSize(size);
    shown.setColor(ink);
    shown.setAlign(engine::TextAlign::left);
    return shown;
}

engine::Button& button(engine::Node& parent, const std::string& name, const std::string& caption, float x, float y,
                       float w, const char* kind = "Kit/BlueButton", float h = 64) {
    engine::Node& made = place(engine::world().instantiate(kind, &parent), x, y, w, h);
    made.setName(name);
    // The label is optional: a prefab without a child of that name still gives a working button,
    // only without the caption.
    if (engine::Node* text = made.find("Label")) {
        auto& shown = text->require<engine::Text>();
        shown.setText(caption);
        shown.setSize(24);
        text->setSize({-24, -16});
        text->setPosition({0, 4});
    }
    return made.require<engine::Button>();
}

// `number` decides both what may be typed and how long it may be. The hint stands in the
// placeholder; the text itself is left for the caller to set.
engine::InputField& field(engine::Node& parent, const std::string& name, const std::string& hint, float x, float y,
                          float w, bool number) {
    engine::Node& made = place(engine::world().instantiate("Kit/InputField", &parent), x, y, w, fieldHeight);
    made.setName(name);
    for (const char* part : {"Text", "Placeholder"}) {
        engine::Node& text = made.at(part);
        text.setSize({-20, -10});
        text.require<engine::Text>().setSize(24);
    }
    made.at("Caret").setSize({3, 30});
    made.at("Placeholder").require<engine::Text>().setText(hint);
    auto& input = made.require<engine::InputField>();
    input.setContent(number ? engine::InputField::Content::integer : engine::InputField::Content::any);
    // Seven digits make at most 9999999, which fits an int with ease. Other fields, such as the
    // level name, get eight characters.
    input.setLimit(number ? 7 : 8);
    return input;
}

// Sets the options but attaches no callback and chooses no value; both are left to the caller.
engine::Dropdown& dropdown(engine::Node& parent, const std::string& name, std::vector<engine::Dropdown::Option> options,
                           float x, float y, float w) {
    engine::Node& made = place(engine::world().instantiate("Kit/Dropdown", &parent), x, y, w, fieldHeight);
    made.setName(name);
    made.at("Label").require<engine::Text>().setSize(24);
    auto& box = made.require<engine::Dropdown>();
    box.setOptions(std::move(options));
    return box;
}

// A square button showing a picture, with a small caption under it.
engine::Button& pictureButton(engine::Node& parent, const std::string& name, const ShownPicture& shown,
                              const std::string& caption, float size) {
    // Only the size is set here, not the position: showRows places its own buttons, and palette
    // tiles go into a grid's content node.
    engine::Node& made = parent.addChild(name);
    made.setSize({size, size});
    made.add<engine::Image>().setColor(engine::Color::parse("#fff4e2"));
    auto& clickable = made.add<engine::Button>();
    engine::Node& picture = made.addChild("Picture");
    picture.setSize({size - 14, size - 14});
    // Lifted a little so that the caption has room along the tile's lower edge.
    picture.setPosition({0, 5});
    picture.setRotation(shown.rotation);
    auto& image = picture.add<engine::Image>();
    image.setFit(engine::ImageFit::inside);
    // An empty picture name marks an item that erases. It gets a red cross at half the tile's size
    // instead of a picture.
    if (shown.name.empty()) {
        // Painting nothing: the eraser of that layer.
        image.setPicture("kit/icons/close");
        image.setColor(errorColour);
        picture.setSize({size * 0.5f, size * 0.5f});
    } else {
        // A solid look has no picture to load: the image stays a plain area in the tint colour.
        if (!shown.solid) image.setPicture(shown.name);
        image.setColor(shown.tint);
    }
    engine::Node& text = made.addChild("Caption");
    // Text shrinks to fit its box: the box is a full line high and reaches a little past the tile's sides.
    text.setSize({size + 6, captionSize * 1.6f});
    // Measured from the tile's middle: for a tile of 74 this is -37 + 8 = -29, close to the lower
    // edge.
    text.setPosition({0, -size / 2 + 8});
    auto& words = text.add<engine::Text>();
    words.setText(caption);
    words.setSize(captionSize);
    words.setColor(ink);
    // The outline has the tile's own background colour, so the words stay readable where they
    // overlap the picture.
    words.setOutline(engine::Color::parse("#fff4e2"), 3);
    return clickable;
}

// The order of the tests matters: floors are settled first, then erasers, then items of kind 0.
// Only what is left is described by side or by index.
std::string itemCaption(const EditorSelectObj& item) {
    if (item.mEditorObjType == EditorObjType::SUB) {
        // A floor without a word of its own shows just its key.
        const FloorLook look = floorLookOf(item.key);
        return look.word.empty() ? item.key : item.key + " " + look.word;
    }
    // The erasers' keys are the designers' codes; the red cross and a plain word say what they do.
    if (item.key.empty() || item.key == conveyorEraser || item.key == coverEraser) return "erase";
    if (item.key == markerEraser) return "erase mark";
    if (item.kind == 0) return item.key;
    if (item.TopIndex != 0) {
        // TopIndex counts from 1 here: 1 is "up" and 4 is "right". Since 0 is ruled out above and
        // the array has four entries, an item reaching this point must carry 1 to 4.
        static constexpr std::array<const char*, 4> sides = {"up", "down", "left", "right"};
        return item.key + " " + sides[std::size_t(item.TopIndex - 1)];
    }
    // The number tells apart items that share a key. For "I" the index starts 10 higher, so index
    // 12 reads "I 2", while "O" with index 3 reads "O 3".
    if (item.key == "O" || item.key == "I")
        return item.key + " " + std::to_string(item.key == "I" ? item.Index - 10 : item.Index);
    return item.key;
}

// Index and TopIndex are part of the name because several items can share a key. An empty key with
// both at 0 gives "Pal_erase_0_0".
std::string itemName(const EditorSelectObj& item) {
    return "Pal_" + (item.key.empty() ? std::string("erase") : item.key) + "_" + std::to_string(item.Index) + "_" +
           std::to_string(item.TopIndex);
}

// Points into the model's palettes without copying. Types that have no palette give null, which
// showPalette takes as an empty page.
const std::vector<EditorSelectObj>* pageOf(const Palettes& palettes, EditorObjType type) {
    switch (type) {
        case EditorObjType::SUB: return &palettes.sub;
        case EditorObjType::ICE: return &palettes.ice;
        case EditorObjType::TRANSFER: return &palettes.transfer;
        case EditorObjType::BARRIER: return &palettes.barrier;
        case EditorObjType::OBJ: return &palettes.obj;
        case EditorObjType::OBJDROP: return &palettes.objDrop;
        case EditorObjType::TOP: return &palettes.top;
        case EditorObjType::SKILL: return &palettes.skill;
        default: return nullptr;
    }
}

// How far down from its top the children of a holder laid out by `place` reach, leaving those on their way out.
float extentOf(const engine::Node& holder) {
    // Positions are negative downwards, so a child placed at y = 70 with height 60 reaches 70 + 60
    // = 130. A holder without live children gives 0.
    float bottom = 0;
    for (const auto& child : holder.children())
        if (!child->destroying()) bottom = std::max(bottom, -child->position().y + child->size().y);
    return bottom;
}

// A destroyed child can still be listed for a while, marked as destroying, while its replacements
// are already being added. That is why extentOf skips such children.
void clearChildren(engine::Node& node) {
    for (const auto& child : node.children()) child->destroy();
}

}  // namespace

// Defined here because destroying the model needs LevelEditor as a complete type, and this file
// includes it.
LevelEditorScene::LevelEditorScene() = default;
LevelEditorScene::~LevelEditorScene() = default;

// The order of steps matters: the model and its dropdown texts first, then the controls that read
// them, then the board, and the layout last because it shows that board.
void LevelEditorScene::start() {
    levelEditor = engine::Ref<LevelEditorScene>(this);
    model_ = std::make_unique<LevelEditor>();
    // The texts are set to the first entry of each list before the calls below, which turn them
    // into the palette and goal page that build() will show.
    model_->dropdown = paletteCaptions[0].value;
    model_->dropdown2 = paletteCaptions[0].value;
    model_->leveldropdown = levelTypeCaptions[0].value;
    model_->changeType();
    model_->changeLevelType();
    model_->mubiao();
    build();
    // Calls the model directly and not the scene's own CreateMap, since the board view has nothing
    // to redraw until layout() shows it.
    model_->CreateMap();
    layout();
    say("A new 9 x 9 board. Choose a brush and paint the cells.", 0);
    // Loading comes after the layout, so if it fails the editor still stands there with a new
    // board and the error in its message line.
    if (foundation::DataManager::IsLoadLevel) {
        // Opened from a level: edit the file that level is played from.
        foundation::DataManager::IsLoadLevel = false;
        const int number = foundation::DataManager::iSelectNowLv;
        // Levels up to and including 100 have "_1" in their file name: 25 becomes "25_1" and 120
        // stays "120".
        model_->level = std::to_string(number) + (number <= 100 ? "_1" : "");
        selectLoadLevel();
    }
}

// The shared reference is cleared only if it still points at this scene; a newer editor that has
// put itself there keeps it.
void LevelEditorScene::onDestroy() {
    if (levelEditor.get() == this) levelEditor = {};
}

// The size is compared on every update, but layout() records the size it worked for, so the work
// is done once for each change.
void LevelEditorScene::update() {
    if (node().size() != laidOutFor_) layout();
}

void LevelEditorScene::build() {
    boardHolder_ = &node().addChild("Board");
    board_ = &boardHolder_->add<EditorBoardView>();
    // Painting without a brush changes nothing, so without one nothing is reported either.
    board_->onPainted([this] {
        if (model_->editorObj) say("Painted with " + itemCaption(*model_->editorObj) + ".", 0);
    });
    panel_ = &node().addChild("Panel");
    panel_->setSize({panelWidth, panelHeight});
    panel_->add<engine::Image>().setPicture("kit/kit/card");
    engine::Node& inside =
        place(panel_->addChild("Inside"), margin, margin, panelWidth - 2 * margin, panelHeight - 2 * margin);
    buildTopBar(inside);
    // The order must match the values of Page, because showPage compares a page's place in this
    // list with the enum value.
    for (const char* name : {"PalettePage", "GoalsPage", "ScoresPage"})
        pages_.push_back(&place(inside.addChild(name), 0, pageTop, panelWidth - 2 * margin, pageHeight));
    buildPalettePage(*pages_[0]);
    buildGoalsPage(*pages_[1]);
    buildScoresPage(*pages_[2]);
    // A child of the panel and not of a page, so it stays visible whichever tab is chosen.
    engine::Text& message = label(inside, "Message", "", 4, messageTop, panelWidth - 32, 44, 22);
    message.setWrap(true);
    messageText_ = &message;
    // Comes after all pages are built: showing the palette page also hides the key picker, which
    // buildGoalsPage creates.
    showPage(Page::palette);
}

void LevelEditorScene::buildTopBar(engine::Node& panel) {
    LevelEditor& m = *model_;
    // Ties an input to one of the model's strings: the current text is shown at once, and typed
    // text is written back both while typing and when editing ends. The pair is remembered so that
    // refreshFields can show new values after a load.
    const auto keep = [this](engine::InputField& input, std::function<std::string&()> text) {
        input.setText(text());
        input.onChange([text](const std::string& typed) { text() = typed; });
        input.onEndEdit([text](const std::string& typed) { text() = typed; });
        // The two callbacks above hold copies of `text`, so it may be moved away only here, in the
        // last step.
        fields_.emplace_back(&input, std::move(text));
    };
    keep(field(panel, "LevelName", "level", 0, 0, 120, false), [&m]() -> std::string& { return m.level; });
    button(panel, "Load", "Load", 128, 0, 104).onClick([this] { selectLoadLevel(); });
    button(panel, "Save", "Save", 240, 0, 104, "Kit/GreenButton").onClick([this] { SaveLevel(); });
    button(panel, "SavePlay", "Save and play", 352, 0, 190, "Kit/GreenButton").onClick([this] { SaveLevelPlay(); });
    button(panel, "Play", "Play", 550, 0, 126, "Kit/PinkButton").onClick([this] { PlayLevel(); });
    label(panel, "BoardLabel", "Board", 0, lineHeight, 80);
    keep(field(panel, "Rows", "rows", 76, lineHeight, 80, true), [&m]() -> std::string& { return m.mapH; });
    label(panel, "By", "x", 164, lineHeight, 20);
    keep(field(panel, "Cols", "cols", 184, lineHeight, 80, true), [&m]() -> std::string& { return m.mapV; });
    // Takes its size from the rows and columns fields, which have already written their texts into
    // the model.
    button(panel, "New", "New", 272, lineHeight, 100).onClick([this] { CreateMap(); });
    label(panel, "MovesLabel", "Moves", 392, lineHeight, 90);
    keep(field(panel, "Moves", "moves", 480, lineHeight, 110, true), [&m]() -> std::string& { return m.move; });
    const std::array<std::pair<const char*, Page>, 3> tabs = {
        {{"Palettes", Page::palette}, {"Goals", Page::goals}, {"Scores", Page::scores}}};
    // Tabs start 226 apart and are 218 wide, so the last ends at 2 * 226 + 218 = 670, within the
    // 676 pixels inside the margins.
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        // Copied into a local for the callback to capture by value, since the `tabs` array is gone
        // by the time a tab is clicked.
        const Page page = tabs[i].second;
        button(panel, std::string("Tab") + tabs[i].first, tabs[i].first, float(i) * 226, 2 * lineHeight, 218,
               "Kit/PinkButton", 60)
            .onClick([this, page] { showPage(page); });
    }
}

void LevelEditorScene::buildPalettePage(engine::Node& page) {
    label(page, "PaletteLabel", "Palette", 0, 0, 100);
    paletteDropdown_ = &dropdown(page, "PaletteDropdown", optionsOf(paletteCaptions), 100, 0, 300);
    // The model turns the text into a palette type first; showPalette then reads that type and not
    // the text.
    paletteDropdown_->onChange([this](const std::string& value) {
        model_->dropdown = value;
        model_->changeType();
        showPalette();
    });
    label(page, "BrushLabel", "Brush", 420, 0, 80);
    brushPicture_ = &place(page.addChild("BrushPicture"), 496, 0, 58, 58);
    brushPicture_->add<engine::Image>().setFit(engine::ImageFit::inside);
    // Hidden until chooseBrush gives it something to show, since at the start there is no brush.
    brushPicture_->get<engine::Image>()->setEnabled(false);
    brushCaption_ = &label(page, "BrushCaption", "none", 560, 0, 116, fieldHeight, 20);
    label(page, "EraseLabel", "Erase", 0, lineHeight, 100);
    eraseDropdown_ = &dropdown(page, "EraseDropdown", optionsOf(paletteCaptions), 100, lineHeight, 300);
    // Choosing a layer only records it; nothing is erased until the button beside it is pressed.
    eraseDropdown_->onChange([this](const std::string& value) { model_->dropdown2 = value; });
    button(page, "EraseLayer", "Erase layer", 420, lineHeight, 256, "Kit/PinkButton").onClick([this] {
        // Read from the control again, so the layer erased is the one on display even if no change
        // was ever reported.
        model_->dropdown2 = eraseDropdown_->value();
        model_->deleteLevelData();
        board_->redraw();
        // With no index chosen the message names the first entry, the same one start() puts into
        // the model.
        say("Erased the layer " + eraseDropdown_->options()[eraseDropdown_->index().value_or(0)].caption + ".", 0);
    });
    // Fills what the two lines of controls leave of the page: 470 - 140 = 330 pixels, in which the
    // tiles scroll.
    engine::Node& grid = place(engine::world().instantiate("Editor/ItemGrid", &page), 0, 2 * lineHeight,
                               panelWidth - 2 * margin, pageHeight - 2 * lineHeight);
    grid.setName("PaletteGrid");
    // showPalette fills and clears this content node, so it must be set before the call below.
    paletteGrid_ = &grid.at("View/Content");
    showPalette();
}

// Rebuilds all the tiles of the page from the model's current palette type. A type without a
// palette leaves the grid empty.
void LevelEditorScene::showPalette() {
    clearChildren(*paletteGrid_);
    const std::vector<EditorSelectObj>* items = pageOf(model_->palettes, model_->shownPalette);
    if (!items) return;
    // Each button keeps its own copy of the item, so a click does not depend on the loop variable
    // or on the palette list.
    for (const EditorSelectObj& item : *items)
        pictureButton(*paletteGrid_, itemName(item), pictureOf(item.sp), itemCaption(item), itemSize)
            .onClick([this, item] { chooseBrush(item); });
    // Scrolls back to the top, so that a new palette does not open at the position where the
    // previous one was left.
    if (auto* view = paletteGrid_->parent()->get<engine::ScrollView>()) view->setNormalizedPosition({0, 1});
}

// The model takes the brush, then the small preview is brought in line with it, following the same
// picture rules as the palette tiles.
void LevelEditorScene::chooseBrush(const EditorSelectObj& item) {
    model_->SelectObj(item);
    auto& image = brushPicture_->require<engine::Image>();
    const ShownPicture shown = pictureOf(item.sp);
    image.setEnabled(true);
    // Three cases: no name shows the eraser's cross, a solid look clears the picture so only the
    // tint remains, and anything else shows its own picture. Clearing matters because this one
    // image is reused for each brush.
    image.setPicture(shown.name.empty() ? "kit/icons/close" : shown.solid ? "" : shown.name);
    image.setColor(shown.name.empty() ? errorColour : shown.tint);
    brushPicture_->setRotation(shown.rotation);
    brushCaption_->setText(itemCaption(item));
}

void LevelEditorScene::buildGoalsPage(engine::Node& page) {
    label(page, "TypeLabel", "Level type", 0, 0, 130);
    levelTypeDropdown_ = &dropdown(page, "LevelTypeDropdown", optionsOf(levelTypeCaptions), 130, 0, 320);
    // The model works out the page from the text, and only then are the controls rebuilt. The
    // colour rows do not depend on the type and stay as they are.
    levelTypeDropdown_->onChange([this](const std::string& value) {
        model_->leveldropdown = value;
        model_->changeLevelType();
        showGoalPage();
    });
    // The goal rows and the colour rows below them grow with their counts: they scroll within the page.
    engine::Node& view =
        place(page.addChild("GoalView"), 0, lineHeight, panelWidth - 2 * margin, pageHeight - lineHeight);
    view.add<engine::Mask>();
    engine::Node& content = place(view.addChild("Content"), 0, 0, panelWidth - 2 * margin, pageHeight - lineHeight);
    goalContent_ = &content;
    // Both holders start with no height; fitGoalRows sizes them after each rebuild.
    goalHolder_ = &place(content.addChild("Goal"), 0, 0, panelWidth - 2 * margin, 0);
    colourHolder_ = &place(content.addChild("Colours"), 0, 0, panelWidth - 2 * margin, 0);
    view.add<engine::ScrollView>().setContent(&content);
    // Covers the whole goals page, with a high order to lie above the rows. It is built once and
    // then only shown or hidden.
    picker_ = &place(page.addChild("KeyPicker"), 0, 0, panelWidth - 2 * margin, pageHeight);
    picker_->setOrder(3000);
    picker_->add<engine::Image>().setPicture("kit/kit/card");
    label(*picker_, "Title", "Choose the goal's key", 20, 10, 400);
    button(*picker_, "ClosePicker", "Close", 520, 6, 150, "Kit/PinkButton").onClick([this] {
        // The model keeps its own open flag, so it is cleared together with hiding the node.
        model_->mEditorLevelType.LevelSelect.open = false;
        picker_->setActive(false);
    });
    engine::Node& grid = place(engine::world().instantiate("Editor/ItemGrid", picker_), 8, 80,
                               panelWidth - 2 * margin - 16, pageHeight - 90);
    grid.setName("PickerGrid");
    engine::Node& keys = grid.at("View/Content");
    const foundation::GameTables& tables = foundation::DataManager::Instance();
    // The tiles are the same for any row that asks, because the model remembers which row is being
    // filled.
    for (const std::string& key : EditorLevelType::pickerKeys(tables)) {
        const EditorLevelTypeObj row = EditorLevelType::rowOf(tables, key);
        pictureButton(keys, "Key_" + key, pictureOf(row.picture), key, itemSize).onClick([this, key] {
            // The key goes into the row remembered by openPicker. That row may be a goal or a
            // colour, so both sets of rows are rebuilt.
            model_->mEditorLevelType.select(foundation::DataManager::Instance(), key);
            picker_->setActive(false);
            showGoalPage();
            showColourRows();
        });
    }
    picker_->setActive(false);
    // Both calls end in fitGoalRows, which reads both holders and the content node, so these must
    // already exist here.
    showGoalPage();
    showColourRows();
}

// Records which list and which row asked before the picker is shown, since a click on a key passes
// on nothing but the key. `rows` must be a list held by the model, as it is used after this call
// returns.
void LevelEditorScene::openPicker(std::vector<EditorLevelTypeObj>& rows, std::size_t row) {
    model_->mEditorLevelType.Select(rows, row);
    picker_->setActive(true);
}

void LevelEditorScene::showRows(engine::Node& holder, std::vector<EditorLevelTypeObj>& rows, bool withAnimal,
                                int perLine) {
    // The 676 pixels are shared evenly: 3 to a line gives about 225 for each row, 4 gives 169.
    const float width = (panelWidth - 2 * margin) / float(perLine);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::size_t line = i / std::size_t(perLine);
        const float x = float(i % std::size_t(perLine)) * width;
        // The first line starts at 70, below the heading controls of the holder. With 3 to a line,
        // index 4 stands in the second column of the second line, at y = 70 + 66 = 136.
        const float y = 70 + float(line) * 66;
        const std::string name = holder.name() + "Row" + std::to_string(i + 1);
        ShownPicture shown = pictureOf(rows[i].picture);
        // A row whose key is not chosen yet shows a plus sign and the word "key" to invite the
        // click.
        if (!rows[i].chosen()) shown.name = "kit/icons/plus";
        engine::Button& key = pictureButton(holder, name + "Key", shown, rows[i].chosen() ? rows[i].Key : "key", 60);
        // Also moves the anchor to the top-left corner, which extentOf needs in order to measure
        // the button.
        place(key.node(), x, y, 60, 60);
        // The list and the index are captured, not the row itself, because resizing the list could
        // move its rows in memory.
        key.onClick([this, &rows, i] { openPicker(rows, i); });
        // The key button and gaps take 76 pixels. With an animal at 3 to a line, two fields of
        // about 75 share the rest; without one at 4 to a line, a single field gets 93.
        const float fieldWidth = withAnimal ? (width - 76) / 2 : width - 76;
        engine::InputField& count = field(holder, name + "Count", "count", x + 64, y, fieldWidth, true);
        count.setText(rows[i].numField);
        // The index is checked again on each change, because the list may have become shorter
        // since this field was made.
        count.onChange([&rows, i](const std::string& typed) {
            if (i < rows.size()) rows[i].numField = typed;
        });
        if (!withAnimal) continue;
        engine::InputField& animal = field(holder, name + "Animal", "animal", x + 68 + fieldWidth, y, fieldWidth, true);
        animal.setText(rows[i].IDField);
        animal.onChange([&rows, i](const std::string& typed) {
            if (i < rows.size()) rows[i].IDField = typed;
        });
    }
}

// Throws away the old controls and builds those of the page the model names, so any change of
// level type or row count ends here. The typed texts survive because they live in the model.
void LevelEditorScene::showGoalPage() {
    clearChildren(*goalHolder_);
    EditorLevelType& goals = model_->mEditorLevelType;
    engine::Node& holder = *goalHolder_;
    // `value` must be a string of the model: the callback keeps a reference to it after this
    // function has returned.
    const auto single = [&](const std::string& title, std::string& value) {
        label(holder, "SingleLabel", title, 0, 0, 300);
        engine::InputField& input = field(holder, "SingleCount", "count", 300, 0, 140, true);
        input.setText(value);
        input.onChange([&value](const std::string& typed) { value = typed; });
    };
    // `rebuild` resizes the model's list from the typed count and returns false for a bad one. The
    // page is built anew either way, so the rows shown match the list.
    const auto rowCount = [&](const std::string& title, std::string& value, std::function<bool()> rebuild) {
        label(holder, "RowsLabel", title, 0, 0, 200);
        engine::InputField& input = field(holder, "RowCount", "rows", 200, 0, 100, true);
        input.setText(value);
        input.onChange([&value](const std::string& typed) { value = typed; });
        button(holder, "SetRows", "Set rows", 310, 0, 160).onClick([this, &value, rebuild = std::move(rebuild)] {
            if (!rebuild()) say("\"" + value + "\" is no number of rows.", 2);
            showGoalPage();
        });
    };
    const std::string& type = model_->shownGoalPage;
    if (type == "订单类型") {
        rowCount("Order rows", goals.inputDingDan, [&goals] { return goals.dingdan(); });
        // The numbers count from 1, the same numbering the loader produces when it adds 1 to the
        // stored animal.
        label(holder, "Hint", "key, count, animal (2 dog ... 10 sloth)", 480, 0, 200, fieldHeight, 16).setWrap(true);
        showRows(holder, goals.dindanArray, true, 3);
    } else if (type == "老虎关卡") {
        rowCount("Tiger rows", goals.inputLaoHu, [&goals] { return goals.laohu(); });
        showRows(holder, goals.laohuArray, false, 4);
    } else if (type == "饼干关卡") {
        // The floor type shares this page and its input with the biscuit type; only the dropdown's
        // text tells which title fits.
        single(model_->leveldropdown == "收集地板" ? "Floor cells to lay" : "Biscuits to clear", goals.inputbinggan);
    } else if (type == "雪糕关卡") {
        single("Ice creams to free", goals.inputxuegao);
    } else if (type == "巧克力关卡") {
        single("Chocolates to clear", goals.inputqiaokeli);
    } else if (type == "狼关卡") {
        struct WolfField {
            const char* name;  // of the box, for scripts: no spaces
            const char* caption;
            std::string* value;
        };
        // The array goes away at the end of the branch, but the pointers lead to strings of the
        // model, so the callbacks may keep references to those.
        const std::array<WolfField, 4> wolf = {{{"Life", "Life", &goals.wolfLife},
                                                {"Rounds", "Rounds", &goals.wolfHuihe},
                                                {"Skill", "Skill", &goals.wolfSkill},
                                                {"SkillCount", "Skill n", &goals.wolfSkillNum}}};
        for (std::size_t i = 0; i < wolf.size(); ++i) {
            std::string& value = *wolf[i].value;
            const float x = float(i) * 169;
            label(holder, std::string("Wolf") + wolf[i].name + "Label", wolf[i].caption, x, 0, 70, fieldHeight, 18);
            // The skill, at index 2, is the one field that takes any text; the other three take
            // whole numbers.
            engine::InputField& input = field(holder, std::string("Wolf") + wolf[i].name, "", x + 70, 0, 92, i != 2);
            input.setText(value);
            input.onChange([&value](const std::string& typed) { value = typed; });
        }
        // Four rows to a line, so the wolf's four padded rows fill exactly one line.
        showRows(holder, goals.wolfRows, false, 4);
    }
    // Needed on each rebuild: a change in the number of goal rows moves the colour rows below
    // them.
    fitGoalRows();
}

// Kept apart from showGoalPage with a holder of its own, so that changing the number of colours
// leaves the goal controls standing.
void LevelEditorScene::showColourRows() {
    clearChildren(*colourHolder_);
    EditorLevelType& goals = model_->mEditorLevelType;
    label(*colourHolder_, "ColourLabel", "Colour chances", 0, 0, 200);
    engine::InputField& input = field(*colourHolder_, "ColourCount", "rows", 200, 0, 100, true);
    input.setText(goals.inputMubiao);
    input.onChange([&goals](const std::string& typed) { goals.inputMubiao = typed; });
    button(*colourHolder_, "SetColours", "Set rows", 310, 0, 160).onClick([this] {
        // A refused count only brings a message; the rows are then rebuilt from the list as it
        // stands.
        if (!model_->mEditorLevelType.mubiao())
            say("\"" + model_->mEditorLevelType.inputMubiao + "\" is no number of colour rows.", 2);
        showColourRows();
    });
    showRows(*colourHolder_, goals.mubiaoArray, false, 4);
    fitGoalRows();
}

// Runs after each rebuild of either holder, as the height of one decides the position of the other
// and both decide how far the page scrolls.
void LevelEditorScene::fitGoalRows() {
    // Each holder is as tall as what it shows; the colour rows follow the goal rows with a gap between.
    const float goalHeight = extentOf(*goalHolder_);
    place(*goalHolder_, 0, 0, panelWidth - 2 * margin, goalHeight);
    // Four order rows at 3 to a line end at 136 + 60 = 196, so the colour rows start at 212.
    const float colourTop = goalHeight + rowGap;
    place(*colourHolder_, 0, colourTop, panelWidth - 2 * margin, extentOf(*colourHolder_));
    // The content is never made shorter than the visible 470 - 70 = 400 pixels, even when the rows
    // need less.
    const float shown = pageHeight - lineHeight;
    // Reads the height that the line above has just given the colour holder, so the two must stay
    // in this order.
    place(*goalContent_, 0, 0, panelWidth - 2 * margin, std::max(shown, colourTop + colourHolder_->size().y));
}

// The four inputs edit the model's texts directly and join the same list as the top bar's fields,
// so a loaded level shows its scores here.
void LevelEditorScene::buildScoresPage(engine::Node& page) {
    LevelEditor& m = *model_;
    const std::array<std::pair<const char*, std::string*>, 4> scores = {{{"One star", &m.Iscore1},
                                                                         {"Two stars", &m.Iscore2},
                                                                         {"Three stars", &m.Iscore3},
                                                                         {"Panda score", &m.IPandaScore}}};
    for (std::size_t i = 0; i < scores.size(); ++i) {
        // The pointer is copied out for the callbacks, which outlive the local array; the string
        // it leads to belongs to the model.
        std::string* value = scores[i].second;
        const std::string name = std::string(scores[i].first);
        label(page, "Label" + std::to_string(i), name, 0, float(i) * lineHeight, 200);
        engine::InputField& input =
            field(page, "Score" + std::to_string(i + 1), "score", 200, float(i) * lineHeight, 220, true);
        input.setText(*value);
        input.onChange([value](const std::string& typed) { *value = typed; });
        input.onEndEdit([value](const std::string& typed) { *value = typed; });
        fields_.emplace_back(&input, [value]() -> std::string& { return *value; });
    }
}

// Exactly one page is active at a time, found by comparing its place in the list with the enum
// value.
void LevelEditorScene::showPage(Page page) {
    for (std::size_t i = 0; i < pages_.size(); ++i) pages_[i]->setActive(i == std::size_t(page));
    // Leaving the goals page also closes the picker; otherwise it would still be open, waiting for
    // a key, on return.
    if (page != Page::goals) {
        model_->mEditorLevelType.LevelSelect.open = false;
        picker_->setActive(false);
    }
}

// Gives the panel its scale first and leaves the rest of the screen to the board. Positions are
// measured from the middle of the screen, hence the halves.
void LevelEditorScene::layout() {
    // The canvas in design pixels: a wide window shows more of them across, not bigger ones.
    const glm::vec2 screen = node().size();
    // Recorded so that update() does not call this again until the size changes.
    laidOutFor_ = screen;
    // A square screen counts as a phone, because the width must be strictly larger.
    const bool wide = screen.x > screen.y;
    float scale = 1;
    glm::vec2 room{0, 0};
    // The smallest limit wins. For 1920 x 1080: 1.5 at most, 1056 / 760 = 1.39 by height and 864 /
    // 700 = 1.23 by width, so the panel is 864 wide and the board gets 1920 - 864 - 36 = 1020.
    if (wide) {
        // A desktop: the board on the left, the panel at the right edge.
        scale = std::min({largestPanelScale, (screen.y - 2 * margin) / panelHeight, screen.x * 0.45f / panelWidth});
        const float panelX = screen.x / 2 - margin - panelWidth * scale / 2;
        panel_->setPosition({panelX, 0});
        const float boardWidth = screen.x - panelWidth * scale - 3 * margin;
        room = {boardWidth, screen.y - 2 * margin};
        boardHolder_->setPosition({-screen.x / 2 + margin + boardWidth / 2, 0});
    } else {
        // A phone: the panel along the bottom, the board above it.
        scale = std::min(largestPanelScale, (screen.x - margin) / panelWidth);
        // For 1080 x 1920 the scale is 1.5, as the width would allow 1068 / 700 = 1.53. The panel
        // is then 1140 high with its middle at -960 + 570 + 6 = -384, and the board gets 1920 -
        // 1140 - 24 = 756.
        const float panelY = -screen.y / 2 + panelHeight * scale / 2 + margin / 2;
        panel_->setPosition({0, panelY});
        const float boardHeight = screen.y - panelHeight * scale - 2 * margin;
        room = {screen.x - 2 * margin, boardHeight};
        boardHolder_->setPosition({0, screen.y / 2 - margin - boardHeight / 2});
    }
    panel_->setScale(scale);
    // The wide layout lets a cell grow to 84 * 1.5 = 126 pixels; the tall one stops at 84.
    board_->show(*model_, room, wide ? largestCell * largestPanelScale : largestCell);
}

// Brings the controls in line with the model after a load. The remembered inputs get their texts
// again, while the goal and colour rows are built anew because their number may have changed.
void LevelEditorScene::refreshFields() {
    for (auto& [input, text] : fields_) input->setText(text());
    paletteDropdown_->setValue(model_->dropdown, false);
    levelTypeDropdown_->setValue(model_->leveldropdown, false);
    // Must run before showGoalPage, which builds the page that this call selects.
    model_->changeLevelType();
    showGoalPage();
    showColourRows();
}

// `kind` chooses the colour: 0 for done, 1 for a warning, anything else for an error. A new
// message replaces the last one.
void LevelEditorScene::say(const std::string& text, int kind) {
    message_ = text;
    messageText_->setText(text);
    messageText_->setColor(kind == 0 ? okColour : kind == 1 ? warnColour : errorColour);
}

// An error outranks a warning, and `done` is shown only when the result carries neither.
void LevelEditorScene::tell(const EditorResult& result, const std::string& done) {
    if (!result.error.empty())
        say(result.error, 2);
    else if (!result.warning.empty())
        say(result.warning, 1);
    else
        say(done, 0);
}

// The board is redrawn even when the size is refused, which then shows the old board again since
// the model has not changed.
void LevelEditorScene::CreateMap() {
    const EditorResult result = model_->CreateMap();
    board_->redraw();
    tell(result, "A new " + model_->mapH + " x " + model_->mapV + " board.");
}

void LevelEditorScene::selectLoadLevel() {
    const EditorResult result = model_->selectLoadLevel();
    // Only a successful load refreshes the controls, so after a failed one the typed texts stay as
    // they were.
    if (result.done) refreshFields();
    board_->redraw();
    // The name is read after the load, when the model has already replaced the typed text with the
    // loaded level's name.
    tell(result, "Loaded lv" + model_->level + ".txt.");
}

void LevelEditorScene::SaveLevel() {
    const EditorResult result = model_->SaveLevel();
    tell(result, "Saved lv" + model_->level + ".txt.");
}

// The level opens only if the save succeeded; after an error the editor stays, with the reason in
// the message line.
void LevelEditorScene::SaveLevelPlay() {
    const EditorResult result = model_->SaveLevel();
    tell(result, "Saved lv" + model_->level + ".txt; the level opens.");
    if (result.done) startRoutine(playAfterWait());
}

// Saves nothing and opens whichever level number is currently selected, so edits not yet saved are
// not written first.
void LevelEditorScene::PlayLevel() {
    say("Level " + std::to_string(foundation::DataManager::iSelectNowLv) + " opens.", 0);
    startRoutine(playAfterWait());
}

// Runs as a routine, so the editor keeps updating during the wait and the message given just
// before can be read.
engine::Routine LevelEditorScene::playAfterWait() {
    co_await engine::seconds(playDelay);
    foundation::SceneManager::Instance().ChangeScene(foundation::EnumSceneType::GameScene);
}

void registerEditorComponents() {
    // Both components are registered together, so testing one name is enough to make repeated
    // calls do nothing.
    if (engine::isRegistered("LevelEditorScene")) return;
    engine::registerComponent<LevelEditorScene>("LevelEditorScene");
    engine::registerComponent<EditorBoardView>("EditorBoardView");
}

}  // namespace editor
