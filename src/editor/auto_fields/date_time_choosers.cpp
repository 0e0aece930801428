/*
 * Both choosers pass their labels and the editor's default format to choose_format, which builds
 * the box and translates between format numbers and keys. A valid choice becomes the new default
 * and, on request, the form's format. A result of -1 leaves both as they were.
 */
#include "editor/auto_fields/date_time_choosers.h"

#include "forms/date_time_formats.h"
#include "screen/dialogs/message_box.h"
#include "shell/program.h"

namespace qlwn {

namespace {

// The key of a format in the chooser: 0 to 9, then A, B, C.
char format_key(int format) { return static_cast<char>(format < 10 ? '0' + format : 'A' + format - 10); }

// Reverses format_key and also takes small letters; Escape and other keys give -1.
int format_of_key(int key) {
  if (key >= '0' && key <= '9') return key - '0';
  if (key >= 'a' && key <= 'c') return key - 'a' + 10;
  if (key >= 'A' && key <= 'C') return key - 'A' + 10;
  return -1;
}

// Shows a chooser offering `current`: the labels, an empty line and the
// prompt. Returns the chosen format, or -1.
int choose_format(Program& p, const char* title, const char* keys, const char* prompt, const char* const* labels,
                  int count, int current) {
  // The line count covers the labels, the empty line and the prompt: 4 time formats make 6.
  MessageText text{title, keys, std::to_string(count + 2)};
  for (int i = 0; i < count; ++i) text.emplace_back(labels[i]);
  text.emplace_back("");
  text.emplace_back(prompt);
  std::string answer(1, format_key(current));
  int key = message_box(p, 'C', MSG_CENTRED, 1, 1, answer, HelpList{114}, text);
  int format = format_of_key(key);
  // Stops a key that is valid only for the longer list: 7 is refused when there are 4 time
  // formats. A -1 passes through unchanged.
  return format < count ? format : -1;
}

}  // namespace

int choose_date_format(Program& p, bool for_form) {
  int format = choose_format(p, "Select Date Format", "0123456789aAbBcC", "Press (0-9, A-C)? ", DATE_FORMAT_LABELS,
                             DATE_FORMAT_COUNT, p.editor.default_date_format);
  if (format < 0) return -1;
  p.editor.default_date_format = format;
  // Feeding a date into the text leaves the form's own auto date format alone.
  if (for_form) p.form.settings.auto_date.format = format;
  return format;
}

int choose_time_format(Program& p, bool for_form) {
  int format = choose_format(p, "Select Time Format", "0123", "Press your selection (0-3)? ", TIME_FORMAT_LABELS,
                             TIME_FORMAT_COUNT, p.editor.default_time_format);
  if (format < 0) return -1;
  p.editor.default_time_format = format;
  if (for_form) p.form.settings.auto_time.format = format;
  return format;
}

}  // namespace qlwn
