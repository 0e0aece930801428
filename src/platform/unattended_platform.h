// The platform of a program that runs with nobody at the keyboard (qlwn-print
// in a script): the headless screen and clock, and a keyboard that answers
// every question with Escape at once (acknowledge, cancel, abandon), so no
// dialog ever waits. Each question is counted and reported to a listener
// first, while the state that led to it is still there.
#pragma once

#include <functional>

#include "platform/headless_platform.h"
#include "platform/key_codes.h"

namespace qlwn {

class UnattendedPlatform : public HeadlessPlatform {
 public:
  // Called when a dialog asks for a key.
  std::function<void()> on_question;
  int questions() const { return questions_; }

  // Nothing is typed unasked: a glance at the keyboard (the print run's
  // abandon check) finds nothing. Whoever waits for a key gets Escape.
  bool key_waiting() override { return escape_due_; }
  bool wait_key(Ticks timeout) override {
    escape_due_ = true;
    return true;
  }
  Key read_key() override {
    if (escape_due_) {
      escape_due_ = false;
      ++questions_;
      if (on_question) on_question();
    }
    return Key{keys::ESC};
  }

 private:
  bool escape_due_ = false;
  int questions_ = 0;
};

}  // namespace qlwn
