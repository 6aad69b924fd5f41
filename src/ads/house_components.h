#pragma once
/// Registers the components of the house's promotion, logo scene and rating prompt, once per process.
namespace ads {
void registerHouseComponents();
}
