#pragma once
/// Whether the developer tools are shown: the desktop-editor platform that `--developer` starts. A player's game
/// has none of them.
namespace settings {

bool developerToolsShown();

}  // namespace settings
