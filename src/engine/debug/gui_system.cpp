/*
 * Feeds the world's input to ImGui, lets the enabled components build their windows, and turns the
 * result into clipped triangles. `input` gathers the pointer, wheel and button changes; a change
 * builds frames at once, otherwise `drawFrame` builds at the first draw of a step. `buildFrame`
 * leaves its result in `pieces_`, and `builtStep_` records the step they were built for.
 */
#include "engine/debug/gui_system.h"

#include "engine/core/log.h"
#include "engine/debug/gui.h"
#include "engine/debug/gui_component.h"
#include "engine/draw/texture.h"
#include "engine/input/input.h"
#include "engine/time/time.h"

#include <imgui.h>

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

// Large enough to read on a phone-sized screen of 720 x 1280 pixels.
constexpr float fontPixels = 22;
constexpr float shortestFrame = 1.0f / 240;

// The shifts follow the channel order ImGui was built with; a byte of 255 becomes 1 and 128 about
// 0.502.
Color unpack(ImU32 packed) {
    return {float((packed >> IM_COL32_R_SHIFT) & 0xff) / 255, float((packed >> IM_COL32_G_SHIFT) & 0xff) / 255,
            float((packed >> IM_COL32_B_SHIFT) & 0xff) / 255, float((packed >> IM_COL32_A_SHIFT) & 0xff) / 255};
}

}  // namespace

// `imgui` stays null until the first frame is built, and a negative `lastFrame` means that no
// frame has been timed.
struct GuiSystem::Context {
    ImGuiContext* imgui = nullptr;
    double lastFrame = -1;
    ~Context() {
        if (imgui) ImGui::DestroyContext(imgui);
    }
};

GuiSystem& GuiSystem::of(World& world) {
    if (GuiSystem* found = world.findSystem<GuiSystem>()) return *found;
    return world.addSystem<GuiSystem>();
}

GuiSystem::GuiSystem() : context_(std::make_unique<Context>()) {}
// Defaulted here, where Context is complete, because unique_ptr's deleter needs the full type.
GuiSystem::~GuiSystem() = default;

void GuiSystem::input() {
    const Input& input = world().input();
    pointer_ = input.pointerPixel();
    // The press is queued before the release, so a tap within one step arrives as down, then up.
    if (input.pressed()) buttonChanges_.push_back(true);
    if (input.released()) buttonChanges_.push_back(false);
    wheel_ += input.wheel();
    // A press or release is taken in its own step, drawn or not: a run that draws seldom (a scripted one) would
    // otherwise hand the interface all its changes at once, in frames that never saw the pointer over a button.
    // Steps without one build nothing.
    if (!buttonChanges_.empty() && lead()) takeButtonChanges();
}

// A press and a release in the same step make three frames: the old state, down, up.
void GuiSystem::takeButtonChanges() {
    // What lies under the pointer comes from the frame before, so one frame with the button as it was goes first.
    buildGuarded(false);
    while (!buttonChanges_.empty()) buildGuarded(true);
    // A draw in this step then reuses these pieces instead of building another frame.
    builtStep_ = world().time().step();
}

// On failure the queue is emptied as well as the pieces: an error thrown before a change is taken
// would otherwise leave `takeButtonChanges` looping for ever.
void GuiSystem::buildGuarded(bool takeChange) {
    try {
        buildFrame(takeChange);
    } catch (const std::exception& error) {
        log::error("the debug interface could not build its frame: {}", error.what());
        pieces_.clear();
        buttonChanges_.clear();
    }
}

// Removing first keeps one entry for each component; adding it again moves it to the end, which
// can change the lead.
void GuiSystem::add(GuiComponent& component) {
    remove(component);
    components_.emplace_back(&component);
}

void GuiSystem::remove(GuiComponent& component) {
    // Empty references are swept out on the same pass.
    std::erase_if(components_, [&](const Ref<GuiComponent>& kept) { return !kept || kept.get() == &component; });
}

const GuiComponent* GuiSystem::lead() const {
    for (const Ref<GuiComponent>& component : components_)
        if (component && component->isActiveAndEnabled()) return component.get();
    return nullptr;
}

void GuiSystem::makeFont() {
    ImGuiIO& io = ImGui::GetIO();
    ImFontConfig config;
    config.SizePixels = fontPixels;
    io.Fonts->AddFontDefault(&config);
    unsigned char* rgba = nullptr;
    int width = 0;
    int height = 0;
    io.Fonts->GetTexDataAsRGBA32(&rgba, &width, &height);
    // Copies the pixels, because `rgba` points into memory that ImGui owns and ClearTexData frees
    // below.
    Pixels pixels{width, height, std::vector<std::uint8_t>(rgba, rgba + std::size_t(width) * height * 4)};
    font_ = std::make_unique<PixelTexture>(std::move(pixels));
    io.Fonts->SetTexID(static_cast<ImTextureID>(font_.get()));
    io.Fonts->ClearTexData();
}

void GuiSystem::buildFrame(bool takeChange) {
    if (!context_->imgui) {
        context_->imgui = ImGui::CreateContext();
        ImGui::SetCurrentContext(context_->imgui);
        ImGuiIO& io = ImGui::GetIO();
        io.IniFilename = nullptr;  // windows start where their components place them, every run
        io.LogFilename = nullptr;
        ImGui::StyleColorsDark();
        ImGui::GetStyle().WindowRounding = 6;
        makeFont();
    }
    ImGui::SetCurrentContext(context_->imgui);
    ImGuiIO& io = ImGui::GetIO();
    const double now = world().time().unscaledTime();
    // Frames built within one step can read the same time, but ImGui needs a time step above zero,
    // so 1/240 s is the least it gets.
    io.DeltaTime = context_->lastFrame < 0 ? 1.0f / 60 : std::max(shortestFrame, float(now - context_->lastFrame));
    context_->lastFrame = now;
    io.DisplaySize = ImVec2(world().screenPixels().x, world().screenPixels().y);
    io.MousePos = ImVec2(pointer_.x, pointer_.y);
    // One press or release a frame, so a quick tap between two drawn frames still clicks.
    if (takeChange && !buttonChanges_.empty()) {
        buttonDown_ = buttonChanges_.front();
        buttonChanges_.pop_front();
    }
    io.MouseDown[0] = buttonDown_;
    io.MouseWheel = wheel_;
    // The wheel adds up over the steps since the last frame and is spent by one frame; left
    // standing, it would scroll again in the next.
    wheel_ = 0;

    ImGui::NewFrame();
    Gui gui;
    // Iterates over a copy, since a `gui` call may enable or disable components and so change
    // `components_` through `add` and `remove`.
    const std::vector<Ref<GuiComponent>> calling = components_;
    for (const Ref<GuiComponent>& component : calling)
        if (component && component->isActiveAndEnabled())
            World::guarded(*component, "gui", [&] { component->gui(gui); });
    ImGui::Render();

    pieces_.clear();
    const ImDrawData* data = ImGui::GetDrawData();
    const World& shown = world();
    for (int n = 0; n < data->CmdListsCount; ++n) {
        const ImDrawList* commands = data->CmdLists[n];
        for (const ImDrawCmd& command : commands->CmdBuffer) {
            if (command.UserCallback || command.ElemCount == 0) continue;
            Piece piece;
            const ImDrawIdx* indices = commands->IdxBuffer.Data + command.IdxOffset;
            // Finds the range of vertices this command uses, so that only those are copied.
            // Indices 40, 41, 42, 40, 42, 43 give first 40 and last 43: four vertices, with the
            // indices rebased to 0, 1, 2, 0, 2, 3.
            std::uint32_t first = UINT32_MAX;
            std::uint32_t last = 0;
            for (unsigned i = 0; i < command.ElemCount; ++i) {
                first = std::min<std::uint32_t>(first, indices[i]);
                last = std::max<std::uint32_t>(last, indices[i]);
            }
            for (std::uint32_t v = first; v <= last; ++v) {
                // Indices count from the command's VtxOffset, not from the start of the buffer.
                const ImDrawVert& vertex = commands->VtxBuffer[int(command.VtxOffset + v)];
                piece.vertices.push_back({shown.pixelToScreen({vertex.pos.x, vertex.pos.y}),
                                          {vertex.uv.x, vertex.uv.y},
                                          unpack(vertex.col)});
            }
            for (unsigned i = 0; i < command.ElemCount; ++i) piece.indices.push_back(indices[i] - first);
            const Vec2 topLeft = shown.pixelToScreen({command.ClipRect.x, command.ClipRect.y});
            const Vec2 bottomRight = shown.pixelToScreen({command.ClipRect.z, command.ClipRect.w});
            // ImGui's y runs down and the screen's runs up, so the lower edge supplies the minimum
            // y.
            piece.clip = {{topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}};
            pieces_.push_back(std::move(piece));
        }
    }
}

void GuiSystem::drawFrame(DrawList& list) {
    const std::uint64_t step = world().time().step();
    // The step is marked before the build, so a failed build is not tried again in the same step.
    // The starting value UINT64_MAX lets step 0 build.
    if (builtStep_ != step) {
        builtStep_ = step;
        buildGuarded(true);
    }
    // The order is put back at the end, so later additions to the list do not inherit `drawOrder`.
    const int order = list.order();
    list.setOrder(drawOrder);
    for (const Piece& piece : pieces_) {
        list.pushClip(piece.clip);
        // One texture serves every piece: ImGui's plain shapes sample a white pixel in the font
        // atlas.
        list.triangles(font_.get(), piece.vertices, piece.indices);
        list.popClip();
    }
    list.setOrder(order);
}

}  // namespace engine
