#pragma once
/// The routine host: a persistent component that runs routines for code that has no scene object of its own (the
/// window manager's loads, the windows' load-data step), so that they outlive the closing of scene objects.
#include "foundation/ddol_singleton.h"

namespace ui {

class CoroutineController final : public foundation::DDOLSingleton<CoroutineController> {};

}  // namespace ui
