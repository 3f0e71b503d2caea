#pragma once

namespace Engine {

class DesktopWindow;

/// Passes on all that has happened to the window, as raw input, notices and the screen's size. Closing it, SIGINT and
/// SIGTERM ask the application to quit.
void PumpWindowEvents(const DesktopWindow& window);

} // namespace Engine
