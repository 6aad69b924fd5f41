#pragma once
/// How a panel is declared: one list of its widgets gives its widget record, its binding base and the routing of
/// its buttons, so that a panel costs one layout file (a template below Templates/), this list, its behaviour and a
/// row in the panel list.
///
///     #define PAUSE_PANEL_WIDGETS(WIDGET, BUTTON)            (one line a widget, each but the last ending in a
///         WIDGET(BgImage, Image, "BgImage")                   backslash: the Image of the node at that path)
///         WIDGET(Title, Text, "BgImage/Title")
///         BUTTON(S_CloseButton, "BgImage/S_CloseButton")     (a Button, animated, routed to OnS_CloseButton)
///         BUTTON(StartButton, "BgImage/StartButton")
///     VANTROPE_PANEL(Pause, PAUSE_PANEL_WIDGETS)
///
///     class PausePanel final : public PausePanelBase {
///         void InitUI() override;           // the panel's own set-up, with `detail` bound
///         void OnStartButton() override;    // what the button does
///     };
///
/// This declares:
/// - `PausePanelDetail`, a record with one field per widget component, named after the widget and its kind
///   (`BgImage_Image`, `Title_Text`, `S_CloseButton_Button`); list a widget once per component it is bound as;
/// - `PausePanelBase`, a `BasePanel` holding the record in `detail`; on start it runs `SetAllMemberValue` (which
///   finds every widget by its path below the panel's root) and then `InitUI`, and an error in either is logged as
///   "UI error :" with the panel left open with what was bound. Every button gets the animated-button behaviour
///   (still when its object's name begins with "S_", breathing otherwise) and a virtual handler "On" + its name,
///   which does nothing except `OnS_CloseButton`, which closes this panel with its exit slide.
///
/// A widget's name is its object's name; its kind is a type of `ui::widgets` (Node for the object itself, Image,
/// Text, Button, CanvasGroup, Toggle, Slider, ScrollView, Layout, InputField). The panel class is made known to
/// templates with `engine::registerComponent<PausePanel>("PausePanel")`, and the template's root names it:
/// `"PausePanel": {}`.
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "ui/base_panel.h"

namespace ui::widgets {

using engine::Button;
using engine::CanvasGroup;
using engine::Image;
using engine::InputField;
using engine::Layout;
using engine::Node;
using engine::ScrollView;
using engine::Slider;
using engine::Text;
using engine::Toggle;

}  // namespace ui::widgets

// The pieces that each use of the list expands to.
#define VANTROPE_PANEL_FIELD(name, Kind, path) engine::Ref<::ui::widgets::Kind> name##_##Kind;
#define VANTROPE_PANEL_BUTTON_FIELD(name, path) engine::Ref<engine::Button> name##_Button;
#define VANTROPE_PANEL_BIND(name, Kind, path) detail.name##_##Kind = bindWidget<::ui::widgets::Kind>(path);
#define VANTROPE_PANEL_BIND_BUTTON(name, path) detail.name##_Button = bindButton(path, &Self::On##name);
#define VANTROPE_PANEL_HANDLER(name, path) \
    virtual void On##name() {              \
        defaultButtonHandler(#name);       \
    }
#define VANTROPE_PANEL_NOTHING(...)

/// Declares `<Name>PanelDetail` and `<Name>PanelBase` from a widget list (see above).
#define VANTROPE_PANEL(Name, WIDGETS)                                \
    struct Name##PanelDetail {                                       \
        WIDGETS(VANTROPE_PANEL_FIELD, VANTROPE_PANEL_BUTTON_FIELD)   \
    };                                                               \
    class Name##PanelBase : public ::ui::BasePanel {                 \
    public:                                                          \
        Name##PanelDetail detail;                                    \
        void SetAllMemberValue() override {                          \
            using Self [[maybe_unused]] = Name##PanelBase;           \
            WIDGETS(VANTROPE_PANEL_BIND, VANTROPE_PANEL_BIND_BUTTON) \
        }                                                            \
        WIDGETS(VANTROPE_PANEL_NOTHING, VANTROPE_PANEL_HANDLER)      \
    };
