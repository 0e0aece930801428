/*
 * Ties a dialog's windows and screen context to a C++ scope. Construction saves the context before
 * help or windows change anything; destruction closes the remaining windows and then puts the
 * context back. The create functions only prepare a window, while open() also shows it.
 */
#include "screen/dialogs/dialog_scope.h"

#include "screen/dialogs/dialog_window.h"
#include "screen/ui.h"

namespace qlwn {

DialogScope::DialogScope(Ui& ui) : ui_(ui) { save_screen_context(ui_.screen, saved_); }

// Delegating first means the context is saved before the help changes. It also means the
// destructor still runs if a later step of construction throws.
DialogScope::DialogScope(Ui& ui, const HelpList& help) : DialogScope(ui) { set_help_context(ui_.screen, help); }

DialogScope::DialogScope(Ui& ui, const HelpList& help, int top, int left, int bottom, int right,
                         const std::string& title, int scheme)
    : DialogScope(ui, help) {
  open(top, left, bottom, right, title, scheme);
}

// Windows close in reverse order of creation, and the context is restored only when none is left.
DialogScope::~DialogScope() {
  while (!windows_.empty()) close_newest();
  restore_screen_context(ui_.screen, saved_);
}

WindowRecord& DialogScope::create(int top, int left, int bottom, int right, const std::string& title, int scheme) {
  WindowRecord& w = windows_.emplace_back();
  dialog_window_create(ui_, w, top, left, bottom, right, title, scheme);
  return w;
}

WindowRecord& DialogScope::open(int top, int left, int bottom, int right, const std::string& title, int scheme) {
  WindowRecord& w = create(top, left, bottom, right, title, scheme);
  win_open(ui_.screen, w);
  return w;
}

WindowRecord& DialogScope::create_plain(int top, int left, int bottom, int right, const char* frame_chars,
                                        int frame_attr, int text_attr) {
  WindowRecord& w = windows_.emplace_back();
  win_create(ui_.screen, w, top, left, bottom, right, frame_chars, frame_attr, text_attr, OPEN_PLAIN);
  return w;
}

// Does nothing when no window is left, so a dialog may close windows early and leave the rest to
// the destructor.
void DialogScope::close_newest() {
  if (windows_.empty()) return;
  dialog_window_close(ui_, windows_.back());
  windows_.pop_back();
}

}  // namespace qlwn
