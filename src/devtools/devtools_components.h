#pragma once
/// Registers the developer tools' components, so that scenes and templates may carry them.
namespace devtools {

void registerDevtoolsComponents();

}  // namespace devtools
