/*
 * Runs the dialogs that ask for a form's directory and name, and opens the form so named. The
 * dialogs edit local copies, write them back to the form's names, and leave the full path in
 * settings.file_name for the code that reads or saves. They return nothing: p.abandon tells the
 * caller that the user gave up or that the name was refused. The open and save dialogs clear that
 * mark when they start, while the directory prompts only ever set it.
 */
#include "forms/form_dialogs.h"

#include <algorithm>
#include <string>

#include "forms/form_file.h"
#include "forms/form_model.h"
#include "forms/form_names.h"
#include "forms/form_reports.h"
#include "macros/key_reader.h"
#include "platform/ascii.h"
#include "platform/file_io.h"
#include "platform/key_codes.h"
#include "screen/dialogs/dialog_helpers.h"
#include "screen/dialogs/dialog_scope.h"
#include "screen/dialogs/line_input.h"
#include "screen/dialogs/message_box.h"
#include "shell/program.h"

namespace qlwn {

namespace {

// The dialog windows: wide enough for a 60-character directory field, with
// rows to spare for the messages below the fields.
constexpr int DIALOG_TOP = 8;
constexpr int DIALOG_BOTTOM = 16;
constexpr int DIALOG_LEFT = 1;
constexpr int DIALOG_RIGHT = 79;

const char* const EMPTY_NAME = "\n Invalid form name!  All form names must be at least 1 character long!";
const char* const ONLY_EXTENSION = "\n That is the only allowed extension.  Press any key to continue.";

// The two bytes are the up and down arrows of code page 437.
std::string select_hint() { return std::string("(use ") + '\x18' + ' ' + '\x19' + " to select)"; }

const char* wrong_extension_text(int16_t kind) {
  return kind == FORM_COMPLETED ? "\n Invalid form name!  Completed forms must have a .FOF extension!"
                                : "\n Invalid form name!  Master forms must have a .FRM extension!";
}

// Returns a reference, so that the dialogs can store the new name through it.
std::string& default_name(Program& p, int16_t kind) {
  return kind == FORM_COMPLETED ? p.form.names.completed_name : p.form.names.master_name;
}

bool ends_with(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Trims and upper-cases a typed name and gives it the extension when it
// has none.
void normalise_name(std::string& name, int16_t kind) {
  // The order matters: blanks must be gone before the emptiness test and the extension. For a
  // master form, "order " becomes ORDER.FRM. ORDER.TXT keeps its extension and is refused later by
  // the caller.
  trim_blanks(name);
  upper_in_place(name);
  if (!name.empty() && find_last_char('.', name) == 0) name += form_extension(kind);
}

// A message in the dialog window below its fields, then a key.
void fail_with(Program& p, const char* first, const char* second) {
  error_beep(p);
  win_puts(p.screen, first);
  win_puts(p.screen, second);
  key_get(p);
  // A refused name counts as abandoned, so the caller must not go on with settings.file_name.
  p.abandon = true;
}

// Where a field starts in its window.
struct FieldPlace {
  int row = 0;
  int col = 0;
};

// Taken right after a prompt is written, this remembers where the field begins, whatever the
// length of the prompt.
FieldPlace here(const WindowRecord& w) { return {w.cur_row, w.cur_col}; }

// Returns the key that ended the edit; the dialogs use it to choose the next field.
int edit_field(Program& p, WindowRecord& w, FieldPlace at, int width, const std::string& accepted, std::string& value) {
  win_goto(p.screen, at.row, at.col, &w);
  return line_input(p, width, 0, keys::UP, keys::DOWN, keys::ENTER, keys::ENTER, accepted, value);
}

// A field's text before it is edited, padded to `pad` cells: cut to the
// room left on the window's row, a long text (a deep directory) showing its
// tail behind a cut mark.
void show_field_text(Program& p, const WindowRecord& w, const std::string& text, size_t pad) {
  // At least one cell is assumed, so the conversion to an unsigned size cannot turn a negative
  // width into a huge one.
  size_t room = static_cast<size_t>(std::max(1, w.cols() - w.cur_col - 1));
  std::string shown = tail_fit(text, room);
  // The padding stops at the room left, so it cannot run onto the next row.
  if (shown.size() < pad) shown.resize(std::min(pad, room), ' ');
  win_puts(p.screen, shown);
}

// The name as it will be used, with the cursor after it for the messages.
void show_name(Program& p, WindowRecord& w, FieldPlace at, const std::string& name) {
  win_goto(p.screen, at.row, at.col, &w);
  // Padding to 12 characters wipes out what is left of a longer text shown there before.
  win_printf(p.screen, "%-12s", name.c_str());
}

// What differs between the dialogs that create or open a form. With create set, the name starts as
// NewForm.FRM instead of the last one used.
struct OpenDialog {
  const char* title;
  HelpList help;
  bool create;
  int16_t kind;
  const char* directory_line;
  const char* name_prompt;
};

// Lets the user move between directory and name until Enter is pressed on the name, then checks
// the name. It does not look whether the file exists; open_named_form does that.
void run_open_dialog(Program& p, const OpenDialog& d) {
  Screen& s = p.screen;
  DialogScope dialog(p, d.help);
  p.abandon = false;

  std::string& stored_name = default_name(p, d.kind);
  if (d.create) stored_name = "NewForm.FRM";
  // Edits go to copies, so Escape leaves the stored directory and name as they were when the
  // fields were first shown.
  std::string name = stored_name;
  std::string directory = form_directory(p, d.kind);

  WindowRecord& w = dialog.open(DIALOG_TOP, DIALOG_LEFT, DIALOG_BOTTOM, DIALOG_RIGHT, d.title);
  std::string hint = select_hint();
  // The hint is placed at the right end of the top row, one cell short of the edge.
  win_goto(s, 0, w.cols() - static_cast<int>(hint.size()) - 1, &w);
  win_puts(s, hint);
  win_goto(s, 0, 0, &w);
  win_puts(s, d.directory_line);
  FieldPlace directory_at = here(w);
  show_field_text(p, w, directory, FORM_DIRECTORY_MAX);
  win_puts(s, d.name_prompt);
  FieldPlace name_at = here(w);
  win_puts(s, name);

  bool on_name = true;
  for (;;) {
    int key = on_name ? edit_field(p, w, name_at, FORM_NAME_MAX, NAME_CHARS, name)
                      : edit_field(p, w, directory_at, FORM_DIRECTORY_MAX, DIRECTORY_CHARS, directory);
    if (key == keys::ESC) {
      p.abandon = true;
      return;
    }
    if (on_name && key == keys::ENTER) break;
    // With only two fields, Up, Down and Enter on the directory all lead to the other one.
    on_name = !on_name;
  }

  normalise_name(name, d.kind);
  trim_blanks(directory);
  // Stored before the check, so a refused name is offered again the next time an existing form is
  // opened.
  stored_name = name;
  form_directory(p, d.kind) = directory;

  show_name(p, w, name_at, name);
  if (name.empty())
    fail_with(p, EMPTY_NAME, "\n Press any key to continue.");
  else if (!ends_with(name, form_extension(d.kind)))
    fail_with(p, wrong_extension_text(d.kind), ONLY_EXTENSION);
  else
    p.form.settings.file_name = join_path(directory, name);
}

// The outer loop shows the window again after a refused overwrite, and the inner loop moves
// between the three fields. Only the path is settled here; writing the form is left to the caller.
void run_save_dialog(Program& p, int16_t kind, const HelpList& help) {
  Screen& s = p.screen;
  DialogScope dialog(p, help);
  p.abandon = false;

  bool completed = kind == FORM_COMPLETED;
  std::string description = p.form.settings.description;
  std::string name = default_name(p, kind);
  std::string directory = form_directory(p, kind);

  for (;;) {
    WindowRecord& w = dialog.open(DIALOG_TOP, DIALOG_LEFT, DIALOG_BOTTOM, DIALOG_RIGHT,
                                  completed ? "Save Completed Form (FOF)" : "Save Master Form (FRM)");
    win_puts(s, " Description: ");
    FieldPlace description_at = here(w);
    win_printf(s, "%-30s", description.c_str());
    win_puts(s, std::string(13, ' ') + select_hint());
    win_puts(s, completed ? "\n FOF directory: " : "\n FRM directory: ");
    FieldPlace directory_at = here(w);
    show_field_text(p, w, directory, 0);
    win_puts(s, completed ? "\n Completed form name: " : "\n Master form name: ");
    FieldPlace name_at = here(w);
    win_puts(s, name);

    // Fields: 0 description, 1 directory, 2 name.
    int field = description.empty() ? 0 : 2;
    for (;;) {
      int key;
      if (field == 0) {
        key = edit_field(p, w, description_at, static_cast<int>(DESCRIPTION_MAX_LENGTH), "", description);
        // The description goes into the form before the key is looked at, so it is not undone when
        // the dialog is left with Escape.
        p.form.settings.description = description;
      } else if (field == 1) {
        key = edit_field(p, w, directory_at, FORM_DIRECTORY_MAX, DIRECTORY_CHARS, directory);
      } else {
        key = edit_field(p, w, name_at, FORM_NAME_MAX, NAME_CHARS, name);
      }
      if (key == keys::ESC) {
        p.abandon = true;
        return;
      }
      if (field == 2 && key == keys::ENTER) break;
      // Adding 2 steps back without going negative: from field 0, Up gives 2 and Down gives 1.
      // Enter on the first two fields moves on like Down.
      field = key == keys::UP ? (field + 2) % 3 : (field + 1) % 3;
    }

    trim_blanks(directory);
    normalise_name(name, kind);
    default_name(p, kind) = name;
    show_name(p, w, name_at, name);
    if (name.empty() || !ends_with(name, form_extension(kind))) {
      form_directory(p, kind) = directory;
      if (name.empty())
        fail_with(p, EMPTY_NAME, "\n Press any key to continue.");
      else
        fail_with(p, wrong_extension_text(kind), ONLY_EXTENSION);
      return;
    }
    // An empty directory is replaced by the working directory, so the stored setting and the path
    // name a definite place.
    if (directory.empty()) directory = working_directory();
    form_directory(p, kind) = directory;
    std::string path = join_path(directory, name);

    // Saving a form back to the file it was loaded from needs no question. After form_fill_out the
    // loaded name is empty, so any existing file is asked about.
    if (path != p.form.settings.loaded_name && regular_file_exists(path)) {
      error_beep(p);
      win_puts(s, "\n Warning form already exists!  OK to overwrite (Y/N)? ");
      int key = key_get(p);
      if (key == keys::ESC) {
        p.abandon = true;
        return;
      }
      if (key != 'Y' && key != 'y') {
        // The old window is closed first, because the next round opens a new one.
        dialog.close_newest();
        continue;  // the dialog again, with the values as they now are
      }
    }
    p.form.settings.file_name = path;
    return;
  }
}

void prompt_directory(Program& p, int16_t kind, const char* question, const char* prompt) {
  std::string answer = form_directory(p, kind);
  int result = message_box(p, 's', MSG_CENTRED, 1, static_cast<int>(FORM_DIRECTORY_MAX), answer, HelpList{},
                           {question, DIRECTORY_CHARS, "1", prompt});
  // Escape keeps the directory already stored; an empty answer selects the working directory
  // instead.
  if (result == keys::ESC) {
    p.abandon = true;
    return;
  }
  trim_blanks(answer);
  if (answer.empty()) answer = working_directory();
  form_directory(p, kind) = answer;
}

}  // namespace

void dialog_create_master(Program& p) {
  // clang-format off
  run_open_dialog(p, {"Create a New Master Form (FRM)", HelpList{228}, true, FORM_MASTER, "\n FRM directory: ",
                      "\n\n Master form to create: "});
  // clang-format on
}

void dialog_open_master(Program& p) {
  // clang-format off
  run_open_dialog(p, {"Type Master Form (FRM) Name", HelpList{230}, false, FORM_MASTER, "\n FRM Directory: ",
                      "\n\n Master form (FRM) to edit: "});
  // clang-format on
}

void dialog_open_completed(Program& p) {
  run_open_dialog(p, {"Type Completed Form (FOF) Name", HelpList{235}, false, FORM_COMPLETED,
                      "\n FOF directory: ", "\n\n Completed form (FOF) to revise: "});
}

void dialog_save_master(Program& p) { run_save_dialog(p, FORM_MASTER, HelpList{215}); }

void dialog_save_completed(Program& p) { run_save_dialog(p, FORM_COMPLETED, HelpList{216}); }

void prompt_master_directory(Program& p) {
  prompt_directory(p, FORM_MASTER, "Where are your master forms (FRMs)?", "FRM directory? ");
}

void prompt_completed_directory(Program& p) {
  prompt_directory(p, FORM_COMPLETED, "Where are your completed forms (FOFs)?", "FOF directory? ");
}

// Returns -1 when no file matches the name in any case, otherwise the result of form_read.
int open_named_form(Program& p) {
  std::string found = find_file_any_case(p.form.settings.file_name);
  if (found.empty()) {
    report_name_not_found(p, p.form.settings.file_name);
    return -1;
  }
  p.form.settings.file_name = found;
  // Clearing comes after the search, so a mistyped name does not cost the user the cells in
  // memory.
  form_clear_storage(p.form, p.config.colors);
  return form_read(p, found);
}

}  // namespace qlwn
