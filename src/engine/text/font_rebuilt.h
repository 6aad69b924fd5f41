#pragma once
/// The notice that the glyph textures drawn with a font were rebuilt, and the way to have every text drawn with a
/// font shaped afresh.
///
/// The notice is raised with the font's family when the shared text cache is emptied (once for each family it
/// held), when the fonts chosen for a language change (the new family) and when the drawing scale of the texts
/// changes, as a resize of the window does (the family in use). A listener may run from any of those calls; it
/// must not call them back.
#include <functional>
#include <string>

namespace engine {

using FontRebuiltListener = std::function<void(const std::string& family)>;

/// A listener that hears every notice until it is removed; the number removes it.
int listenFontRebuilt(FontRebuiltListener listener);
void stopListeningFontRebuilt(int id);
/// Tells every listener that the textures of `family` were rebuilt.
void noticeFontRebuilt(const std::string& family);

/// Drops what the shared text cache holds of `family`, so every text drawn with it is shaped again when it is next
/// drawn. Raises no notice.
void rebuildTextsWith(const std::string& family);

}  // namespace engine
