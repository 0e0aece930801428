// The platform that tests and benchmarks drive: keys come from a script, the
// display is the image last presented, and time is a virtual clock that only
// moves when the program waits or the script says so.
#pragma once

#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace qlwn {

// Thrown by the headless keyboard when the program waits for a key and the
// script has none left: it ends a scripted run.
struct ScriptExhausted : std::runtime_error {
  ScriptExhausted() : std::runtime_error("key script exhausted") {}
};

// One step of a key script: a key, or a pause of the virtual clock.
struct ScriptItem {
  Key key;
  Ticks wait = 0;              // when non-zero this item is a pause, not a key
  bool with_previous = false;  // arrives together with the key before it
};

// Parses a key script. Words are key names ("Enter", "Alt+X", "Shift+F1",
// "Ctrl+O", "F10", "Up", "#176" for a raw code); text in double quotes is typed
// as it stands ("\"" and "\\" inside); Paste"text" delivers pasted text;
// Ahead"text" types keys so fast that they all wait at the keyboard together
// (typed ahead while the program was busy); Wait:N pauses N ticks and
// Wait:Ns N seconds. Throws std::invalid_argument on an unknown name.
//
// Keys otherwise arrive one at a time: a key is waiting at the keyboard only
// once the program has waited for input (a blocking read or a wait with a
// timeout) since it took the key before it.
std::vector<ScriptItem> parse_key_script(const std::string& script);

// The key code of one key name, 0 if the name is unknown.
int key_code_from_name(const std::string& name);

class HeadlessPlatform : public Platform {
 public:
  HeadlessPlatform() = default;

  // Queue more keys (a script as parse_key_script reads it) or raw codes.
  void type(const std::string& script);
  void push_key(int code, bool pasted = false);
  // A key pressed right now: it is waiting at the keyboard at once (when no
  // other key is before it), as a key pressed while the program is busy.
  void press(int code);
  void push_wait(Ticks ticks);
  size_t pending() const { return script_.size(); }

  // What the display shows: the image of the last present().
  const ScreenImage& screen() const { return shown_; }
  // The screen as 25 lines of text (code page 437 bytes as they are).
  std::string row_text(int row) const;
  std::string dump() const;
  // Everything written to the console before the full screen started.
  const std::string& console() const { return console_; }
  int bell_count() const { return bells_; }
  int present_count() const { return presents_; }
  bool fullscreen() const { return fullscreen_; }

  void set_colour_display(bool colour) { colour_ = colour; }
  void set_free_memory_kb(long kb) { free_kb_ = kb; }
  void advance(Ticks n) { now_ += n; }
  void set_local_time(const LocalTime& t) { local_time_ = t; }
  // How long an empty script may idle the virtual clock before the run is
  // ended with ScriptExhausted (by default about five seconds: short timed
  // waits still pass, a program waiting for a key ends the run).
  void set_idle_limit(Ticks limit) { idle_limit_ = limit; }
  int child_runs() const { return child_runs_; }

  void console_write(const std::string& text) override { console_ += text; }
  void begin_fullscreen() override { fullscreen_ = true; }
  void end_fullscreen() override { fullscreen_ = false; }
  void suspend_for_child() override { ++child_runs_; }
  void resume_after_child() override {}
  void present(const ScreenImage& image) override;
  void invalidate() override {}
  bool key_waiting() override;
  Key read_key() override;
  bool wait_key(Ticks timeout) override;
  Ticks ticks() override { return now_; }
  LocalTime local_time() override { return local_time_; }
  void sleep_ticks(Ticks n) override { now_ += n; }
  void bell() override { ++bells_; }
  bool colour_display() override { return colour_; }
  long free_memory_kb() override { return free_kb_; }

 private:
  void consume_leading_waits_up_to(Ticks budget);

  std::deque<ScriptItem> script_;
  bool arrived_ = false;  // the key at the front of the script has arrived
  ScreenImage shown_;
  std::string console_;
  Ticks now_ = 1000;
  LocalTime local_time_{1991, 2, 5, 14, 5, 9};
  Ticks idle_ = 0;
  Ticks idle_limit_ = 100;
  long free_kb_ = 640;
  int bells_ = 0;
  int presents_ = 0;
  int child_runs_ = 0;
  bool colour_ = true;
  bool fullscreen_ = false;
};

}  // namespace qlwn
