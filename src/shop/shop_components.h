#pragma once
/// Registers the shop and purchase components (the shops, their rows and the waiting overlay), once per process.
namespace shop {

void registerShopComponents();

}  // namespace shop
