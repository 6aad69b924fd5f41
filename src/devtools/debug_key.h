#pragma once
/// The remote switch that opens the gift-code panel and its console. With the developer tools shown it opens at
/// once; elsewhere the developer page is asked, and only a reply that is exactly the unlock word opens it.
#include "engine/scene/component.h"

namespace devtools {

class DebugKey final : public engine::Component {
public:
    void OpenCdKey();
};

}  // namespace devtools
