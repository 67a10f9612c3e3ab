/*
 * Checks which session bus address is reported: a non-empty environment value comes back
 * unchanged, otherwise a socket named bus in the runtime folder is used, and with neither the
 * answer is empty.
 */
#include "qt/session_bus.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace app_test {
namespace {

TEST(SessionBusTest, AKnownBusIsTheEnvironmentsOrTheSessionManagersSocket) {
  // mkdtemp writes the chosen name into this array, so it must be writable.
  char folder_template[] = "/tmp/vantor-bus-XXXXXX";
  const std::string runtime_dir = mkdtemp(folder_template);
  // No socket yet: nothing is known, whatever the folder holds.
  EXPECT_EQ(qt::KnownSessionBus(nullptr, runtime_dir.c_str()), "");
  EXPECT_EQ(qt::KnownSessionBus("", nullptr), "");
  EXPECT_EQ(qt::KnownSessionBus("unix:path=/run/bus", runtime_dir.c_str()), "unix:path=/run/bus");

  const std::string socket_path = runtime_dir + "/bus";
  const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  socket_path.copy(address.sun_path, sizeof(address.sun_path) - 1);
  // bind creates the socket file; nothing has to listen on it.
  ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
  EXPECT_EQ(qt::KnownSessionBus(nullptr, runtime_dir.c_str()), "unix:path=" + socket_path);
  EXPECT_EQ(qt::KnownSessionBus("", runtime_dir.c_str()), "unix:path=" + socket_path);
  close(fd);
  // Closing the descriptor leaves the file, and rmdir needs an empty folder.
  unlink(socket_path.c_str());
  rmdir(runtime_dir.c_str());
}

}  // namespace
}  // namespace app_test
