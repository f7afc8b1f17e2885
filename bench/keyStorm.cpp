#include "keyStorm.h"

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <chrono>
#include <random>
#include <string_view>
#include <thread>
#include <vector>

namespace {

// Characters outside ASCII, 2, 3 and 4 bytes long in UTF-8: the game's text input drops them, so
// they go all the way through SDL's text input without ending the title loop.
constexpr KeySym foreignKeySyms[] = {XK_eacute, XK_Cyrillic_zhe, XK_Greek_omega, XK_EuroSign,
                                     0x1004e2d /* U+4E2D */, 0x101f600 /* U+1F600 */};

constexpr std::string_view printableAscii =
    " !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~";

void pause(int milliseconds) { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); }

// Whether `window` belongs to process `pid` and is shown; else the first such window below it.
Window windowOf(Display* display, Window window, pid_t pid) {
  const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  bool match = false;
  if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count,
                         &after, &data) == Success && data) {
    match = count == 1 && format == 32 && static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data)) == pid;
    XFree(data);
  }
  XWindowAttributes attributes{};
  if (match && XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable) {
    return window;
  }
  Window root = 0, parent = 0, *children = nullptr;
  unsigned int childCount = 0;
  Window found = 0;
  if (XQueryTree(display, window, &root, &parent, &children, &childCount)) {
    for (unsigned int i = 0; i < childCount && !found; ++i) found = windowOf(display, children[i], pid);
    if (children) XFree(children);
  }
  return found;
}

}  // namespace

struct KeyStorm::Connection {
  Display* display = nullptr;
  std::mt19937 random;
  std::vector<KeyCode> commandKeys;
  std::vector<KeyCode> modifierKeys;
  std::vector<KeyCode> otherKeys;    // keys of no command: Backspace, cursor keys, F4, F6, F7, F11, F12...
  std::vector<KeyCode> foreignKeys;  // spare key codes given foreignKeySyms for the storm
  // How to type each printable ASCII character: its key code, and whether with Shift.
  struct Typing {
    KeyCode code = 0;
    bool shift = false;
  };
  Typing ascii[128] = {};
  KeyCode shift = 0;
  KeyCode alt = 0;
  KeyCode enter = 0;

  int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }
  template <typename T>
  T pick(const std::vector<T>& from) {
    return from[static_cast<std::size_t>(between(0, static_cast<int>(from.size()) - 1))];
  }

  void press(KeyCode key, int holdMs) {
    XTestFakeKeyEvent(display, key, True, CurrentTime);
    XFlush(display);
    pause(holdMs);
    XTestFakeKeyEvent(display, key, False, CurrentTime);
    XFlush(display);
  }

  // Types `length` characters drawn from `characters` (printable ASCII), then Enter. Gives the
  // number of presses.
  int typeLine(int length, std::string_view characters) {
    for (int i = 0; i < length; ++i) {
      const Typing typing = ascii[static_cast<unsigned char>(characters[static_cast<std::size_t>(
          between(0, static_cast<int>(characters.size()) - 1))])];
      if (typing.shift) XTestFakeKeyEvent(display, shift, True, CurrentTime);
      press(typing.code, between(0, 3));
      if (typing.shift) XTestFakeKeyEvent(display, shift, False, CurrentTime);
    }
    press(enter, between(1, 5));
    return length + 1;
  }

  void learnAscii() {
    for (int c = ' '; c <= '~'; ++c) {
      const KeyCode code = XKeysymToKeycode(display, static_cast<KeySym>(c));
      ascii[c] = Typing{code, XkbKeycodeToKeysym(display, code, 0, 0) != static_cast<KeySym>(c)};
    }
  }

  // Types foreignKeySyms[index] as `xdotool type` does a character its keyboard lacks: a spare
  // key code is given the character, pressed, and given its own back. Each change of the keyboard
  // mapping makes every client (the game too) read the mapping again.
  void typeByRemapping(int index) {
    const KeyCode code = foreignKeys.back();
    KeySym symbol = foreignKeySyms[index];
    XChangeKeyboardMapping(display, code, 1, &symbol, 1);
    XSync(display, False);
    press(code, 1);
    symbol = foreignKeySyms[foreignKeys.size() - 1];
    XChangeKeyboardMapping(display, code, 1, &symbol, 1);
    XSync(display, False);
  }

  // Gives unused key codes the foreign characters (undone by the destructor).
  void mapForeignKeys() {
    int first = 0, last = 0, perCode = 0;
    XDisplayKeycodes(display, &first, &last);
    KeySym* map = XGetKeyboardMapping(display, static_cast<KeyCode>(first), last - first + 1, &perCode);
    if (!map) return;
    for (int code = last; code >= first && foreignKeys.size() < std::size(foreignKeySyms); --code) {
      bool unused = true;
      for (int i = 0; i < perCode; ++i) unused = unused && map[(code - first) * perCode + i] == NoSymbol;
      if (!unused) continue;
      KeySym symbol = foreignKeySyms[foreignKeys.size()];
      XChangeKeyboardMapping(display, code, 1, &symbol, 1);
      foreignKeys.push_back(static_cast<KeyCode>(code));
    }
    XFree(map);
    XSync(display, False);
  }
};

KeyStorm::KeyStorm(unsigned seed) : x_(std::make_unique<Connection>()) {
  x_->random.seed(seed);
  x_->display = XOpenDisplay(nullptr);
  int event = 0, error = 0, major = 0, minor = 0;
  if (!x_->display || !XTestQueryExtension(x_->display, &event, &error, &major, &minor)) return;
  Display* display = x_->display;
  for (const KeySym key : {XK_F1, XK_F2, XK_F3, XK_F5, XK_F8, XK_F9}) {
    x_->commandKeys.push_back(XKeysymToKeycode(display, key));
  }
  for (const KeySym key : {XK_Shift_L, XK_Shift_R, XK_Control_L, XK_Control_R, XK_Alt_L}) {
    x_->modifierKeys.push_back(XKeysymToKeycode(display, key));
  }
  for (const KeySym key : {XK_BackSpace, XK_Tab, XK_Escape, XK_Up, XK_Down, XK_Left, XK_Right, XK_Home,
                           XK_End, XK_Delete, XK_F4, XK_F6, XK_F7, XK_F11, XK_F12}) {
    x_->otherKeys.push_back(XKeysymToKeycode(display, key));
  }
  x_->learnAscii();
  x_->shift = XKeysymToKeycode(display, XK_Shift_L);
  x_->alt = XKeysymToKeycode(display, XK_Alt_L);
  x_->enter = XKeysymToKeycode(display, XK_Return);
  x_->mapForeignKeys();
}

KeyStorm::~KeyStorm() {
  if (!x_->display) return;
  for (const KeyCode code : x_->foreignKeys) {
    KeySym none = NoSymbol;
    XChangeKeyboardMapping(x_->display, code, 1, &none, 1);
  }
  XCloseDisplay(x_->display);
}

bool KeyStorm::ready() const { return x_->display && !x_->commandKeys.empty(); }

bool KeyStorm::focusWindowOf(pid_t pid, double seconds) {
  Display* display = x_->display;
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < giveUp) {
    if (const Window window = windowOf(display, DefaultRootWindow(display), pid)) {
      XSetInputFocus(display, window, RevertToParent, CurrentTime);
      XSync(display, False);
      return true;
    }
    pause(50);
  }
  return false;
}

int KeyStorm::gust() {
  Connection& x = *x_;
  const int kind = x.between(0, 99);
  int presses = 1;
  if (kind < 30) {
    x.press(x.pick(x.commandKeys), x.between(2, 40));
  } else if (kind < 33) {
    x.press(x.pick(x.commandKeys), x.between(700, 1500));  // held past the server's repeat delay
  } else if (kind < 58) {
    presses = x.typeLine(x.between(0, 3), "0123456789ABCDEFGHIJKLHL");
  } else if (kind < 61) {
    presses = x.typeLine(x.between(100, 300), printableAscii);
  } else if (kind < 66) {
    x.press(x.pick(x.otherKeys), x.between(2, 40));
  } else if (kind < 78) {
    x.press(x.pick(x.modifierKeys), x.between(2, 40));
  } else if (kind < 80) {
    XTestFakeKeyEvent(x.display, x.alt, True, CurrentTime);
    x.press(x.enter, x.between(2, 20));
    XTestFakeKeyEvent(x.display, x.alt, False, CurrentTime);
    XFlush(x.display);
  } else if (kind < 92 && !x.foreignKeys.empty()) {
    presses = x.between(1, 300);
    for (int i = 0; i < presses; ++i) x.press(x.pick(x.foreignKeys), x.between(0, 2));
  } else if (!x.foreignKeys.empty()) {
    presses = x.between(1, 100);
    for (int i = 0; i < presses; ++i) x.typeByRemapping(x.between(0, static_cast<int>(std::size(foreignKeySyms)) - 1));
  }
  pause(x.between(1, 40));
  return presses;
}
