#pragma once
/// Makes the world map's components known to its scene and templates.
namespace map {

void registerMapComponents();

}  // namespace map
