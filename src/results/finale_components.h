#pragma once
/// Makes the components of the win finale known to scenes and templates: the win screen, the win-streak panel, the
/// booster-unlocked panel and the booster banner.
namespace results {

void registerFinaleComponents();

}  // namespace results
