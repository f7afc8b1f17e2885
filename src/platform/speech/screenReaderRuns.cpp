/*
 * Reads the desktop's screen reader flag over D-Bus on a private connection that is closed again
 * before the answer is given. The address is worked out first, then the property is asked for and
 * its boolean taken out of the reply. Whatever fails on the way, from no address to a late reply,
 * comes out as false.
 */
#include <dbus/dbus.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/speech/speechNarration.h"

namespace {

// Milliseconds to wait for the property's reply; after that libdbus gives none and the answer is
// false.
constexpr int answerLimitMs = 500;

// The session bus's address: the environment's, else the user's bus in the runtime folder, else
// none (libdbus would start a bus of its own to answer).
std::string sessionBusAddress() {
  if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"); address && *address) return address;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (!runtime || !*runtime) return "";
  const std::filesystem::path bus = std::filesystem::path(runtime) / "bus";
  // With an error code, exists() gives false instead of throwing when the folder cannot be looked
  // into.
  std::error_code error;
  return std::filesystem::exists(bus, error) ? "unix:path=" + bus.string() : "";
}

bool booleanInVariant(DBusMessage* reply) {
  DBusMessageIter args, variant;
  if (!dbus_message_iter_init(reply, &args) || dbus_message_iter_get_arg_type(&args) != DBUS_TYPE_VARIANT) return false;
  dbus_message_iter_recurse(&args, &variant);
  if (dbus_message_iter_get_arg_type(&variant) != DBUS_TYPE_BOOLEAN) return false;
  // dbus_bool_t is 32 bits wide, so the value cannot be read straight into a C++ bool.
  dbus_bool_t value = FALSE;
  dbus_message_iter_get_basic(&variant, &value);
  return value != FALSE;
}

}  // namespace

bool screenReaderRuns() {
  const std::string address = sessionBusAddress();
  if (address.empty()) return false;
  DBusError error;
  dbus_error_init(&error);
  DBusConnection* bus = dbus_connection_open_private(address.c_str(), &error);
  bool runs = false;
  if (bus) {
    // With this flag set, libdbus would end the whole program when the bus goes away.
    dbus_connection_set_exit_on_disconnect(bus, FALSE);
    DBusMessage* call = dbus_bus_register(bus, &error)
                            ? dbus_message_new_method_call("org.a11y.Bus", "/org/a11y/bus",
                                                           "org.freedesktop.DBus.Properties", "Get")
                            : nullptr;
    if (call) {
      const char* interface = "org.a11y.Status";
      const char* property = "ScreenReaderEnabled";
      dbus_message_append_args(call, DBUS_TYPE_STRING, &interface, DBUS_TYPE_STRING, &property, DBUS_TYPE_INVALID);
      dbus_message_set_auto_start(call, FALSE);  // only a running accessibility bus answers
      if (DBusMessage* reply = dbus_connection_send_with_reply_and_block(bus, call, answerLimitMs, &error)) {
        runs = booleanInVariant(reply);
        dbus_message_unref(reply);
      }
      dbus_message_unref(call);
    }
    // A private connection must be closed before its last reference is dropped.
    dbus_connection_close(bus);
    dbus_connection_unref(bus);
  }
  dbus_error_free(&error);
  return runs;
}
