#pragma once
/// Makes the continue offer and the lose panel known to templates.
namespace results {

void registerLoseComponents();

}  // namespace results
