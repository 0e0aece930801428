// A dialog for the length of a scope. On entry it saves the screen context
// and sets the dialog's help locations; it creates (and opens) the dialog's
// windows; on every way out, return or exception, it hides and destroys
// those windows, newest first, and puts the screen context back.
#pragma once

#include <list>
#include <string>

#include "screen/screen.h"
#include "screen/window.h"

namespace qlwn {
struct Ui;

class DialogScope {
 public:
  // Keeps the help context as it is.
  explicit DialogScope(Ui& ui);
  DialogScope(Ui& ui, const HelpList& help);
  // With a framed dialog window in the dialog colours, open at once.
  DialogScope(Ui& ui, const HelpList& help, int top, int left, int bottom, int right, const std::string& title,
              int scheme = 1);
  ~DialogScope();
  DialogScope(const DialogScope&) = delete;
  DialogScope& operator=(const DialogScope&) = delete;

  // The first window of the dialog.
  WindowRecord& window() { return windows_.front(); }

  // A framed window in the dialog colours (see dialog_window_create), open.
  WindowRecord& open(int top, int left, int bottom, int right, const std::string& title, int scheme = 1);
  // The same, created but not yet open: for a window filled before it shows.
  WindowRecord& create(int top, int left, int bottom, int right, const std::string& title, int scheme = 1);
  // A window with its own frame and colours (see win_create), created but not
  // yet open; the scope still closes it.
  WindowRecord& create_plain(int top, int left, int bottom, int right, const char* frame_chars, int frame_attr,
                             int text_attr);
  // Hides and destroys the newest window now (a dialog that closes one of
  // its windows before the others).
  void close_newest();

 private:
  Ui& ui_;
  ScreenContext saved_;
  std::list<WindowRecord> windows_;
};

}  // namespace qlwn
