// The Load&Use and Retain dialogs of the configuration file.
#include <string>

#include "forms/form_dialogs.h"
#include "install/configuration_file.h"
#include "manual/manual.h"
#include "platform/ascii.h"
#include "platform/key_codes.h"
#include "screen/dialogs/dialog_helpers.h"
#include "screen/dialogs/message_box.h"
#include "shell/program.h"

namespace qlwn {

namespace {

// Asks for the configuration file name; false on Escape. The answer is
// trimmed, upper-cased and becomes the name for the next load and save.
bool ask_file_name(Program& p, const std::string& title, int help, const std::vector<std::string>& lines) {
  std::string name = p.config_file_name.substr(0, CONFIG_FILE_NAME_MAX);
  MessageText text = {title, FILE_NAME_CHARS, std::to_string(lines.size() + 1)};
  text.insert(text.end(), lines.begin(), lines.end());
  text.push_back("Config file? ");
  p.abandon = false;
  if (message_box(p, 's', MSG_CENTRED, 1, static_cast<int>(CONFIG_FILE_NAME_MAX), name,
                  HelpList{static_cast<uint16_t>(help)}, text) == keys::ESC)
    return false;
  trim_blanks(name);
  // The file name is upper-cased; a directory before it keeps its case, as
  // directories on this system are case-sensitive.
  size_t slash = name.find_last_of('/');
  std::string file = slash == std::string::npos ? name : name.substr(slash + 1);
  upper_in_place(file);
  p.config_file_name = (slash == std::string::npos ? "" : name.substr(0, slash + 1)) + file;
  return true;
}

}  // namespace

void load_configuration(Program& p, bool ask) {
  if (ask) {
    // HelpList{410}
    if (!ask_file_name(p, "Load Configuration File", 410, {})) return;
  }
  int rc = load_configuration_file(p, p.config_file_name);
  if (rc == 0 && ask) scr_clear(p.screen);
  if (rc == 1 && ask) {
    error_beep(p);
    message_box(p, 'A', MSG_CENTRED, 1, HelpList{410},
                {"Bad Read", "", "3", "Disk error or bad configuration file/path!  Couldn't read:", p.config_file_name,
                 "Correct the problem and try to read again!"});
  }
  manual_load_index(p);
}

void save_configuration(Program& p) {
  if (!ask_file_name(p, "Save Configuration File", 411,
                     {"Your changes must be saved before they will be used as the defaults.  You",
                      "can save them now or use the retain option to save them later.  Press Esc",
                      "to exit without saving your changes.", ""}))
    return;
  if (!write_configuration_file(p.config_file_name, p.install_config)) {
    error_beep(p);
    // clang-format off
    message_box(p, 'A', MSG_CENTRED, 1, HelpList{411},
                {"Bad Save", "", "4", "Disk error or bad configuration file/path!  Couldn't write:",
                 p.config_file_name, "Are you out of disk space?  Do you have a write protect on",
                 "the diskette?  Correct the problem and try to save again!"});
    // clang-format on
    return;
  }
  activate_install_configuration(p);
  scr_clear(p.screen);
  manual_load_index(p);
}

}  // namespace qlwn
