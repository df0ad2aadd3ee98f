// The channel layout of the X screen's pixels, for the nearest colour.
#pragma once

#include <optional>

#include "platform/drawing/nearest_color.h"

// The masks of the default X screen's root visual when it is a true-colour
// (or direct-colour) one; nothing off X11 (offscreen, Wayland), where
// colours are kept in 8 bits each.
std::optional<ChannelMasks> X11ScreenMasks();
