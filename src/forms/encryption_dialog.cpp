/*
 * Asks for a key and toggles the form in memory between its plain and encrypted state, and warns
 * about a form that is encrypted. The encrypted setting selects the direction, and the stored key
 * decides whether a decryption may go ahead.
 */
#include "forms/encryption.h"

#include "forms/form_model.h"
#include "macros/key_reader.h"
#include "platform/key_codes.h"
#include "screen/dialogs/dialog_helpers.h"
#include "screen/dialogs/dialog_scope.h"
#include "screen/dialogs/line_input.h"
#include "screen/dialogs/message_box.h"
#include "screen/window.h"
#include "shell/program.h"

namespace qlwn {

// Escape or an empty key leaves the form as it was and returns 0.
int toggle_encryption(Program& p) {
  Screen& s = p.screen;
  FormSettings& settings = p.form.settings;
  DialogScope dialog(p, HelpList{190}, 7, 19, 16, 60, "Encrypt/Decrypt Form");
  if (settings.encrypted) {
    win_puts(s, " The form is currently encrypted.  To");
    win_puts(s, "\n decrypt the form enter the same key");
    win_puts(s, "\n as was used originally to encrypt");
    win_puts(s, "\n the form.  Any other key will not");
    win_puts(s, "\n be allowed! Key --> ");
  } else {
    win_puts(s, " This command allows you to encrypt");
    win_puts(s, "\n the entire form.  You  ** MUST **");
    win_puts(s, "\n remember your encryption key or you");
    win_puts(s, "\n will never be able to decrypt the");
    win_puts(s, "\n form!  Key --> ");
  }

  int result = 0;
  std::string key;
  int end = line_input(p, static_cast<int>(ENCRYPTION_KEY_MAX), 1, "", key);
  // The same cutting and trimming applies in both directions, so a key typed with blanks around it
  // still matches later.
  if (key.size() > ENCRYPTION_KEY_MAX) key.resize(ENCRYPTION_KEY_MAX);
  trim_blanks(key);
  if (end != keys::ESC && !key.empty()) {
    if (!settings.encrypted) {
      settings.stored_key = scramble_key(key, program_key());
      scramble_cells(p.form, key);
      settings.encrypted = true;
      // The stored key is unscrambled with the program key and compared with the typed one before
      // a cell is touched; a wrong key would only scramble the cells a second time.
      result = 1;
    } else if (scramble_key(settings.stored_key, program_key()) != key) {
      error_beep(p);
      win_puts(s, "\n\n You entered an invalid decrypt key.");
      win_puts(s, "\n Press any key to abandon operation.");
      key_get(p);
    } else {
      scramble_cells(p.form, key);
      settings.encrypted = false;
      // This has to follow the unscrambling: scrambled cells can hold values below 32, and
      // blanking those earlier would lose their text.
      clean_up_characters(p.form);
      result = 1;
    }
  }
  return result;
}

void warn_encrypted(Program& p) {
  error_beep(p);
  // clang-format off
  message_box(p, 'A', MSG_CENTRED, 1, HelpList{190},
              {"Warning -- Encrypted Form", "", "4",
               "WARNING -- This form is encrypted.  You must use the Ctrl+Z command to",
               "decrypt the form before you can use it.  Don't enter any characters in the",
               "form prior to decryption!  They will be scrambled in the decryption process!",
               "Only Alt+X and Ctrl+Z commands should be used until the form is decrypted!"});
  // clang-format on
}

}  // namespace qlwn
