// All run-wide state of the program, owned by one object that the code that
// needs it receives by reference. A test builds a fresh Program over a
// headless platform, runs keys through it and reads its screen.
#pragma once

#ifdef QLWN_SCREEN_LIBRARY
#error "the window, dialog and menu library reaches the program only through Ui"
#endif

#include <string>

#include "directory/directory_state.h"
#include "editor/editor_state.h"
#include "editor/text/text_tools_state.h"
#include "editor/transfer/transfer_state.h"
#include "forms/form_model.h"
#include "macros/key_reader.h"
#include "macros/macro_state.h"
#include "manual/manual.h"
#include "math/math_state.h"
#include "platform/platform.h"
#include "platform/printer_sink.h"
#include "print/print_job.h"
#include "print/print_options.h"
#include "screen/menus/menu_table.h"
#include "screen/screen.h"
#include "screen/ui.h"
#include "screen/window.h"
#include "settings/configuration.h"
#include "shell/run_program.h"

namespace qlwn {

constexpr char DEFAULT_CONFIG_FILE[] = "QLWN.CNF";
constexpr char DEFAULT_MACRO_FILE[] = "QLWN.MAC";

// The program is the Ui of the window library (screen, abandon flag, active
// colours, keys through the macro key reader).
struct Program : Ui {
  explicit Program(Platform& platform) : Ui(platform, key_reader, config), platform(platform) {}
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  Platform& platform;

  // Command-line names (at most 99 characters each).
  std::string config_file_name = DEFAULT_CONFIG_FILE;
  std::string macro_file_name = DEFAULT_MACRO_FILE;

  Configuration config;          // the active configuration
  Configuration install_config;  // the copy the installation screens edit

  // The key queue, macro recording and playback.
  MacroState macros;
  MacroKeyReader key_reader{*this};

  // The forms directory list.
  DirectoryState directory;

  // Saved hardware cursor at start-up and the full-screen background window.
  int start_cursor_row = 0;
  int start_cursor_col = 0;
  WindowRecord background;

  // The one form in memory, with the names of the forms.
  Form form;

  // The editor's window size, modes and redraw caches.
  EditorState editor;

  // The options the next print uses; rebuilt from the form's print defaults.
  PrintOptions print_options;

  // The printer ports LPT1 to LPT4.
  PrinterSink printer;
  // What the printer keeps between prints (the type 3 spacing remainder).
  PrinterCarry printer_carry;

  // Where the companion programs and the command interpreter are found.
  RunProgramState run_programs;

  // Form math: the accumulators, kept for the whole run.
  MathState math;

  // The main and editor menu tables.
  MenuTables menus;

  ManualState manual;  // the on-line manual's index and viewer state

  // What export and import remember for the whole run.
  TransferState transfer;

  // The replacement text and the notepad of the text utilities.
  TextToolsState text_tools;
};

}  // namespace qlwn
