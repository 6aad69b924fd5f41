#pragma once
/// The shops' components, made known to templates once per process.
namespace shop {

void registerShopComponents();

}  // namespace shop
