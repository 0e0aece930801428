// Placeholder until the terminal backend lands: prints nothing, reads bytes.
#include "platform/terminal_platform.h"

#include <unistd.h>

namespace qlwn {
namespace {
class StubTerminal : public Platform {
 public:
  void console_write(const std::string& text) override { (void)!::write(1, text.data(), text.size()); }
  void begin_fullscreen() override {}
  void end_fullscreen() override {}
  void suspend_for_child() override {}
  void resume_after_child() override {}
  void present(const ScreenImage&) override {}
  void invalidate() override {}
  bool key_waiting() override { return false; }
  Key read_key() override {
    unsigned char c = 0;
    (void)!::read(0, &c, 1);
    return Key{c ? c : 13, false};
  }
  bool wait_key(Ticks) override { return false; }
  Ticks ticks() override { return 0; }
  void sleep_ticks(Ticks) override {}
  void bell() override {}
  bool colour_display() override { return true; }
  long free_memory_kb() override { return 640; }
};
}  // namespace
std::unique_ptr<Platform> make_terminal_platform() { return std::make_unique<StubTerminal>(); }
}  // namespace qlwn
