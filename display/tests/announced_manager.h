// A window manager's announcement on the X server that DISPLAY names, made as a manager
// makes it, without managing anything: for tests of what the display library reads of it.
#pragma once

namespace test {

class AnnouncedManager {
 public:
  AnnouncedManager();   // the server has no announcement until Announce
  ~AnnouncedManager();  // takes every trace of it away
  AnnouncedManager(const AnnouncedManager&) = delete;
  AnnouncedManager& operator=(const AnnouncedManager&) = delete;

  // The root window names the manager's window; when `namesItself`, that window names
  // itself too, as a running manager's does.
  void Announce(bool namesItself);
  // The manager's window goes away and leaves its name on the root window.
  void Vanish();

 private:
  void* display_;
  unsigned long window_ = 0;
};

}  // namespace test
