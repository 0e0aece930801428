// The dialogs in which the user names a form: create, open by name and save,
// and the directory questions. Each reports through the abandon flag: set
// when the user pressed Escape or a check failed, clear when
// FormSettings::file_name now holds the path to use.
#pragma once

#include <cstdint>

namespace qlwn {

struct Program;

// Characters a file path may be typed with (a configuration, macro or data
// file, with its directory): the form name characters, "\\", ":" and "/".
constexpr char FILE_NAME_CHARS[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_.\\:~@/";

void dialog_create_master(Program& p);
void dialog_open_master(Program& p);
void dialog_open_completed(Program& p);
void dialog_save_master(Program& p);
void dialog_save_completed(Program& p);
// The directory of master (completed) forms, asked in a message box; an
// empty answer makes it the working directory.
void prompt_master_directory(Program& p);
void prompt_completed_directory(Program& p);

// Opening a form whose name was typed or chosen: finds the file of
// file_name (the exact name, else the one name that matches in any case,
// which then becomes file_name), or reports that it does not exist and
// returns -1. Otherwise blanks the planes and reads the form, returning the
// result of form_read.
int open_named_form(Program& p);

}  // namespace qlwn
