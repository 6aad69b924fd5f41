#pragma once
/// Makes the map's extras known to scenes and templates: the booster tips, the award box and the decorations' flags.

namespace map {

void registerMapExtrasComponents();

}  // namespace map
