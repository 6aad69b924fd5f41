#pragma once
namespace settings {

/// Makes the gift-code panels and window known to templates.
void registerGiftCodeComponents();

}  // namespace settings
