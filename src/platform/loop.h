// The engine's main loop, one step at a time. Whoever runs the game (the window, the scripted player, a test) calls it.
#pragma once

namespace platform {

/// Advances the game by one sixtieth of a second. It draws nothing.
void Tick();

void SendBackground(bool inBackground);
void SendFocus(bool hasFocus);

/// Ends the launch: tells and destroys every node, and resets all static state. The next `Tick` begins a new launch.
void Shutdown();

}  // namespace platform
