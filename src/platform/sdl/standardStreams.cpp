/*
 * Secures the three standard descriptors and reports whether output was open beforehand, even if
 * /dev/null now fills it.
 */
#include "platform/sdl/standardStreams.h"

#ifdef _WIN32
bool holdStandardStreams() { return true; }
#else
#include <fcntl.h>
#include <unistd.h>

#include <csignal>

bool holdStandardStreams() {
  bool outputOpen = true;
  // Going upwards fills each lower gap before a higher one.
  for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
    if (fcntl(fd, F_GETFD) != -1) continue;
    if (fd == STDOUT_FILENO) outputOpen = false;
    const int held = open("/dev/null", O_RDWR);
    if (held != fd && held != -1) close(held);  // cannot happen: the lowest free number is fd
  }
  std::signal(SIGPIPE, SIG_IGN);
  return outputOpen;
}
#endif
