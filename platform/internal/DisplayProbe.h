#pragma once

#include <optional>
#include <string>

// Finds out, before the toolkit starts, whether it will find a display: the
// X server named by DISPLAY or the Wayland compositor named by
// WAYLAND_DISPLAY, whichever of them QT_QPA_PLATFORM lets the toolkit try
// (both when it is not set). Each is tried with a plain connection to its
// socket. Where any of them answers the toolkit is left to choose, so its
// fallback from one to the other stays; a platform other than these two, an
// inherited Wayland socket (WAYLAND_SOCKET) or an X server on another host is
// taken as answering, since only the toolkit can tell.
namespace DisplayProbe {
// Null when the toolkit may start; else why it cannot, naming what was tried,
// such as `cannot connect to display ":97"`.
std::optional<std::string> WhyNoDisplay();
} // namespace DisplayProbe
