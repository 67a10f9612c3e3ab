#pragma once

#include <string>

namespace qt {

// Where the D-Bus session bus is, when it is known without starting one: the address the
// environment gives, or the per-user socket of the user's session manager. Empty when there is
// neither, as on a bare X server, in CI or over `ssh -X`.
[[nodiscard]] std::string KnownSessionBus(const char* bus_address, const char* runtime_dir);

// Keeps the program from starting a session bus of its own. Qt's screen-reader bridge asks for the
// session bus; without one libdbus would autolaunch a bus daemon that outlives the program, one
// per start. Where no bus is known, the session bus is switched off for this process, so the
// bridge stays off; where one exists, accessibility works as usual.
void AvoidSessionBusAutolaunch();

}  // namespace qt
