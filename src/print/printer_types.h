// The printer command sequences (100 numbered slots), the thirteen predefined
// printer types with their default sequences and names, and the draft
// translation that turns line-graphics characters into plain ASCII.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "settings/configuration.h"

namespace qlwn {

// Sequence numbers (1-based, as the menus show them).
constexpr int SEQ_PRINTER_INIT = 1;
constexpr int SEQ_PRINTER_EXIT = 2;
constexpr int SEQ_FORM_INIT = 3;
constexpr int SEQ_FORM_EXIT = 4;
constexpr int SEQ_10_CPI = 5;
constexpr int SEQ_17_CPI = 6;
constexpr int SEQ_6_LPI = 7;
constexpr int SEQ_8_LPI = 8;
constexpr int SEQ_USER1_ON = 9;  // user attribute k (1-4): on 7 + 2k, off 8 + 2k
constexpr int SEQ_HIGH_QUALITY = 19;
constexpr int SEQ_DRAFT_QUALITY = 20;
constexpr int SEQ_FIRST_GRAPHIC = 21;  // character c (176-223) uses c - 155
constexpr int SEQ_FIRST_GREEK = 69;    // character 224 + k: on 69 + 2k, off 70 + 2k

constexpr uint8_t FIRST_GRAPHIC_CHAR = 176;
constexpr uint8_t LAST_GRAPHIC_CHAR = 223;
constexpr uint8_t FIRST_GREEK_CHAR = 224;
constexpr uint8_t LAST_GREEK_CHAR = 238;
constexpr int GREEK_COUNT = 15;

// The printer types in the order the chooser lists them; P (a PDF document)
// last.
constexpr char PRINTER_TYPES[] = "ABCDEFGH1234P";

// Whether a character is a printer type that can be installed: one of
// PRINTER_TYPES with a driver.
bool is_printer_type(char type);

// The draft translation of one character code.
uint8_t draft_translation(uint8_t ch);
const std::array<uint8_t, 256>& draft_table();

// The menu name of a sequence 1 to 100 (code page 437 text).
std::string sequence_name(int number);

// The default printer name a type installs.
std::string printer_type_name(char type);

// Installs a type's defaults into a configuration: the type character, all
// 100 sequences, the printer name and (except for type E) the user names.
// Returns false, changing nothing, for a character that is not a type.
bool install_printer_type(Configuration& c, char type);

}  // namespace qlwn
