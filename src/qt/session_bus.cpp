#include "qt/session_bus.h"

#include <sys/stat.h>

#include <cstdlib>

namespace qt {

std::string KnownSessionBus(const char* bus_address, const char* runtime_dir) {
  if (bus_address != nullptr && *bus_address != '\0') return bus_address;
  if (runtime_dir == nullptr || *runtime_dir == '\0') return {};
  const std::string socket = std::string(runtime_dir) + "/bus";
  struct stat info {};
  if (stat(socket.c_str(), &info) != 0 || !S_ISSOCK(info.st_mode)) return {};
  return "unix:path=" + socket;
}

void AvoidSessionBusAutolaunch() {
  if (!KnownSessionBus(std::getenv("DBUS_SESSION_BUS_ADDRESS"), std::getenv("XDG_RUNTIME_DIR"))
           .empty()) {
    return;
  }
  // An address of a transport libdbus does not know: connecting fails at once, nothing is started.
  setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
}

}  // namespace qt
