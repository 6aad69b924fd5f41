#pragma once
/// Makes the offer panels known to templates.
namespace shop {

/// (The piggy bank is known as "FeizhuPanel": a template names its components with a capital.)
void registerOfferComponents();

}  // namespace shop
