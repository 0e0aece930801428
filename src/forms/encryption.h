// Form encryption: a user key of up to 10 characters scrambles the
// characters of every unprotected cell in place; the key itself is stored in
// the form scrambled with the program key. The same command with the same key
// restores the form.
#pragma once

#include <string>

namespace qlwn {

struct Program;
struct Form;

constexpr size_t ENCRYPTION_KEY_MAX = 10;
// The program key used when QLWN_PROGRAM_KEY is not set; forms encrypted by
// one build open in another only when both use the same program key.
constexpr const char* DEFAULT_PROGRAM_KEY = "QWLNRK604219";

// The program key: the environment variable QLWN_PROGRAM_KEY when it is set
// and not empty, else the built-in one.
std::string program_key();

// Scrambles (and, applied again, unscrambles) a key with the program key:
// each character c at position n becomes c XOR program_key[n mod length],
// except that it stays c when the XOR would give zero.
std::string scramble_key(const std::string& key, const std::string& prog_key);

// Scrambles (and, applied again, restores) the characters of the unprotected
// cells of the form with the user's key. Cells holding 8, and cells whose
// scrambled value would be 8, keep their character, so the operation is its
// own inverse for every character.
void scramble_cells(Form& form, const std::string& key);

// Control characters (0 to 31) in the form's cells become spaces.
void clean_up_characters(Form& form);

// Ctrl+Z: asks for the key and encrypts or decrypts the form. Returns 1 when
// the form was encrypted or decrypted, 0 when nothing changed.
int toggle_encryption(Program& p);

// The warning shown when the editor starts on an encrypted form.
void warn_encrypted(Program& p);

}  // namespace qlwn
