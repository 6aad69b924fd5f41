#pragma once
/// The foundation's components that scenes name: start-up, the loading screens and overlay, persistence, screen fits.
namespace foundation {

void registerFoundationComponents();

}  // namespace foundation
