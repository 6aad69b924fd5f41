#pragma once
/// Registers the purchase components (the waiting overlay), once per process.
namespace shop {

void registerShopComponents();

}  // namespace shop
