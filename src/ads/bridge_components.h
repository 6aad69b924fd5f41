#pragma once
/// Registers the components of the native side's bridge: the notification plan, the older ad layer, the pause
/// logger, the native-ad view and the message row.
namespace ads {

void registerBridgeComponents();

}  // namespace ads
