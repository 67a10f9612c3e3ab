/*
 * virtual_pointer WIDTH HEIGHT COMMAND...
 *
 * Moves and clicks the pointer of a wlroots compositor (sway) through the virtual-pointer
 * protocol, as a real pointing device would: the compositor routes the events to whichever
 * window, native or XWayland, lies beneath. WIDTH and HEIGHT are the layout's size, to which
 * absolute positions are relative. Commands, run in order on one device, so that a drag keeps
 * its button held between moves:
 *   move X Y   the pointer to the layout position (X, Y)
 *   down       press the left button
 *   up         release the left button
 *   sleep MS   wait MS milliseconds
 * Each event is followed by a frame and a round trip, so it has reached the compositor when
 * the next command runs. Exit status 0, 1 when the compositor lacks the protocol, 2 on misuse.
 */
#include <linux/input-event-codes.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <wayland-client.h>

#include "wlr-virtual-pointer-unstable-v1-client-protocol.h"

static struct wl_seat* seat;
static struct zwlr_virtual_pointer_manager_v1* manager;

static void on_global(void* data, struct wl_registry* registry, uint32_t name,
                      const char* interface, uint32_t version) {
  (void)data;
  (void)version;
  if (strcmp(interface, wl_seat_interface.name) == 0 && seat == NULL) {
    seat = wl_registry_bind(registry, name, &wl_seat_interface, 1);
  } else if (strcmp(interface, zwlr_virtual_pointer_manager_v1_interface.name) == 0) {
    manager = wl_registry_bind(registry, name, &zwlr_virtual_pointer_manager_v1_interface, 1);
  }
}

static void on_global_remove(void* data, struct wl_registry* registry, uint32_t name) {
  (void)data;
  (void)registry;
  (void)name;
}

static const struct wl_registry_listener registry_listener = {on_global, on_global_remove};

static uint32_t now_ms(void) {
  struct timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return (uint32_t)(now.tv_sec * 1000 + now.tv_nsec / 1000000);
}

static int parse_number(const char* text, long* value) {
  char* end = NULL;
  *value = strtol(text, &end, 10);
  return text[0] != '\0' && *end == '\0';
}

static int usage(const char* program) {
  fprintf(stderr, "usage: %s WIDTH HEIGHT {move X Y | down | up | sleep MS}...\n", program);
  return 2;
}

int main(int argc, char** argv) {
  long width = 0;
  long height = 0;
  if (argc < 3 || !parse_number(argv[1], &width) || !parse_number(argv[2], &height) || width <= 0 ||
      height <= 0) {
    return usage(argv[0]);
  }
  struct wl_display* display = wl_display_connect(NULL);
  if (display == NULL) {
    fprintf(stderr, "%s: cannot connect to the Wayland display\n", argv[0]);
    return 1;
  }
  struct wl_registry* registry = wl_display_get_registry(display);
  wl_registry_add_listener(registry, &registry_listener, NULL);
  wl_display_roundtrip(display);
  if (manager == NULL || seat == NULL) {
    fprintf(stderr, "%s: the compositor offers no virtual pointer\n", argv[0]);
    return 1;
  }
  struct zwlr_virtual_pointer_v1* pointer =
      zwlr_virtual_pointer_manager_v1_create_virtual_pointer(manager, seat);
  wl_display_roundtrip(display);

  for (int i = 3; i < argc; ++i) {
    long x = 0;
    long y = 0;
    long ms = 0;
    if (strcmp(argv[i], "move") == 0 && i + 2 < argc && parse_number(argv[i + 1], &x) &&
        parse_number(argv[i + 2], &y) && x >= 0 && y >= 0) {
      zwlr_virtual_pointer_v1_motion_absolute(pointer, now_ms(), (uint32_t)x, (uint32_t)y,
                                              (uint32_t)width, (uint32_t)height);
      i += 2;
    } else if (strcmp(argv[i], "down") == 0 || strcmp(argv[i], "up") == 0) {
      zwlr_virtual_pointer_v1_button(
          pointer, now_ms(), BTN_LEFT,
          argv[i][0] == 'd' ? WL_POINTER_BUTTON_STATE_PRESSED : WL_POINTER_BUTTON_STATE_RELEASED);
    } else if (strcmp(argv[i], "sleep") == 0 && i + 1 < argc && parse_number(argv[i + 1], &ms) &&
               ms >= 0) {
      struct timespec pause = {ms / 1000, (ms % 1000) * 1000000};
      nanosleep(&pause, NULL);
      ++i;
      continue;
    } else {
      return usage(argv[0]);
    }
    zwlr_virtual_pointer_v1_frame(pointer);
    wl_display_roundtrip(display);
  }
  zwlr_virtual_pointer_v1_destroy(pointer);
  wl_display_roundtrip(display);
  wl_display_disconnect(display);
  return 0;
}
