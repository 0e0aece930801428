/*
 * Holds the default command bytes and names of the predefined printer types, and the draft table
 * that reduces graphic characters to ASCII. install_printer_type fills a Configuration in layers:
 * it empties the slots, gives the graphic and print-macro slots common defaults, then lays the
 * type's own tables over them through apply() and set(). A later layer replaces whole slots, so
 * the order of the layers decides the result. Slot numbers count from 1 while the arrays count
 * from 0, which is why indexes are written as number - 1.
 */
#include "print/printer_types.h"

#include <cstring>
#include <initializer_list>

#include "print/drivers/printer_drivers.h"

namespace qlwn {

namespace {

// Replacements for 176 to 223 in draft mode.
constexpr char DRAFT_GRAPHICS[] = "**#||||-=||==-=----|-+||====|=+=-=--==-++--#.||^";
// sizeof counts the closing null, so 1 is taken off. Codes 176 to 223 are 223 - 176 + 1 = 48
// values, and the lookup by c - 176 needs one character for each.
static_assert(sizeof DRAFT_GRAPHICS - 1 == 48);

// Maps each code to what draft mode prints: 32 to 125 stay as they are, 176 to 223 take a
// character from DRAFT_GRAPHICS, and the rest become blanks, including control codes and 126. Code
// 196, for example, reads index 20 and gives '-'.
constexpr std::array<uint8_t, 256> make_draft_table() {
  std::array<uint8_t, 256> t{};
  for (int c = 0; c < 256; ++c) {
    if (c >= 32 && c <= 125)
      t[c] = static_cast<uint8_t>(c);
    else if (c >= 176 && c <= 223)
      t[c] = static_cast<uint8_t>(DRAFT_GRAPHICS[c - 176]);
    else
      t[c] = ' ';
  }
  return t;
}

constexpr std::array<uint8_t, 256> DRAFT_TABLE = make_draft_table();

// The default bytes of one slot, whose number counts from 1. An empty list has a meaning of its
// own: apply() then clears the slot.
struct SlotDefault {
  int number;
  std::initializer_list<uint8_t> bytes;
};

// Sequences shared by types C and 1.
const SlotDefault EPSON_SLOTS[] = {
    {1, {0x18, 0x12, 0x1B, 0x41, 0x0C, 0x1B, 0x32, 0x0D}},
    {4, {0x12, 0x1B, 0x41, 0x0C, 0x1B, 0x32}},
    {5, {0x12}},
    {6, {0x0F}},
    {7, {0x1B, 0x41, 0x0C, 0x1B, 0x32}},
    {8, {0x1B, 0x41, 0x09, 0x1B, 0x32, 0x1B, 0x41, 0x09}},
    {9, {0x1B, 0x34}},
    {10, {0x1B, 0x35}},
    {11, {0x1B, 0x53, 0x00}},
    {12, {0x1B, 0x54}},
    {13, {0x1B, 0x53, 0x01}},
    {14, {0x1B, 0x54}},
    {15, {0x08, 0x1B, 0x57, 0x01}},
    {16, {0x1B, 0x57, 0x00}},
};

// HP LaserJet with font cartridge Y (type D); type F differs in 6, 8, 15, 16.
const SlotDefault LASERJET_Y_SLOTS[] = {
    {1, {0x1B, 0x45, 0x1B, 0x26, 0x6C, 0x37, 0x2E, 0x32, 0x37, 0x63, 0x36, 0x36, 0x46}},
    {2, {0x1B, 0x45}},
    {6, {0x1B, 0x28, 0x73, 0x31, 0x36, 0x2E, 0x36, 0x36, 0x48}},
    {8, {0x1B, 0x26, 0x6C, 0x38, 0x44}},
    {9, {0x1B, 0x28, 0x73, 0x31, 0x53}},
    {10, {0x1B, 0x28, 0x73, 0x30, 0x53}},
    {11, {0x1B, 0x26, 0x61, 0x2D, 0x2E, 0x35, 0x52}},
    {12, {0x1B, 0x3D}},
    {13, {0x1B, 0x3D}},
    {14, {0x1B, 0x26, 0x61, 0x2D, 0x2E, 0x35, 0x52}},
    {15, {0x1B, 0x28, 0x73, 0x37, 0x42}},
    {16, {0x1B, 0x28, 0x73, 0x2D, 0x33, 0x42}},
};

// Laid over LASERJET_Y_SLOTS for type F. The empty lists wipe slots 6 and 8, which the base table
// has filled; slots not named here keep their base bytes.
const SlotDefault HPGRAPH_CHANGES[] = {
    {6, {}},
    {8, {}},
    {15, {0x1B, 0x47}},
    {16, {0x1B, 0x48}},
};

// clang-format off
const SlotDefault OKIDATA_SLOTS[] = {
    {1, {0x1B, 0x18, 0x1B, 0x30}}, {5, {0x1E}},         {6, {0x1D}},         {7, {0x1B, 0x36}},
    {8, {0x1B, 0x38}},             {9, {0x1B, 0x21, 0x2F}}, {10, {0x1B, 0x21, 0x2A}}, {11, {0x1B, 0x4A}},
    {12, {0x1B, 0x4B}},            {13, {0x1B, 0x4C}},   {14, {0x1B, 0x4D}},   {15, {0x1B, 0x54}},
    {16, {0x1B, 0x49}},
};
// clang-format on

// clang-format off
const SlotDefault THINKJET_SLOTS[] = {
    {1, {0x18, 0x12, 0x1B, 0x32, 0x0D}}, {4, {0x12, 0x1B, 0x32}}, {5, {0x12}},
    {6, {0x0F}},                         {7, {0x1B, 0x32}},       {8, {0x1B, 0x41, 0x0C}},
};
// clang-format on

const SlotDefault LQ_SW_SLOTS[] = {
    {1, {0x18, 0x12, 0x1B, 0x41, 0x0C, 0x1B, 0x32, 0x0D, 0x1B, 0x6B, 0x01}},
    {2, {0x1B, 0x6B, 0x00}},
    {4, {0x12, 0x1B, 0x41, 0x0C, 0x1B, 0x32}},
    {5, {0x12}},
    {6, {0x0F}},
    {7, {0x1B, 0x32}},
    {8, {0x1B, 0x30}},
    {9, {0x1B, 0x77, 0x01}},
    {10, {0x1B, 0x77, 0x00}},
    {11, {0x1B, 0x53, 0x00}},
    {12, {0x1B, 0x54}},
    {13, {0x1B, 0x53, 0x01}},
    {14, {0x1B, 0x54}},
    {15, {0x08, 0x1B, 0x57, 0x01}},
    {16, {0x1B, 0x57, 0x00}},
    {19, {0x1B, 0x6B, 0x01}},
    {20, {0x1B, 0x6B, 0x00}},
};

// Laid over LQ_SW_SLOTS for type 4. Slot 1 loses its last three bytes (0x1B, 0x6B, 0x01), and
// slots 2, 19 and 20, which hold nothing but a 0x1B 0x6B command, are emptied.
const SlotDefault LQ_HW_CHANGES[] = {
    {1, {0x18, 0x12, 0x1B, 0x41, 0x0C, 0x1B, 0x32, 0x0D}},
    {2, {}},
    {19, {}},
    {20, {}},
};

// Replaces the listed slots and leaves the others alone, which is what lets a second table amend a
// first. A list must fit into Sequence::bytes, since the copy does not check its length.
template <size_t N>
void apply(Configuration& c, const SlotDefault (&slots)[N]) {
  for (const SlotDefault& d : slots) {
    Sequence& s = c.sequences[d.number - 1];
    // The reset puts count back to its start, so a shorter list keeps no tail of the former
    // sequence. The length has to come from count and not from a terminator, because 0x00 can be a
    // data byte, as in Epson slot 11.
    s = Sequence{};
    for (uint8_t b : d.bytes) s.bytes[s.count++] = b;
  }
}

void set(Sequence& s, std::initializer_list<uint8_t> bytes) {
  s = Sequence{};
  for (uint8_t b : bytes) s.bytes[s.count++] = b;
}

struct TypeNames {
  char type;
  const char* printer;
  const char* users[4];  // nullptr: the type leaves the user names alone
};

constexpr const char* NOT_INSTALLED = "Not installed yet.";

// A type needs a row here to be installed or named: without one install_printer_type refuses it
// and printer_type_name returns an empty string, even if PRINTER_TYPES lists the character.
const TypeNames TYPE_NAMES[] = {
    {'A', "Plain generic dot matrix", {NOT_INSTALLED, NOT_INSTALLED, NOT_INSTALLED, NOT_INSTALLED}},
    {'B', "IBM Extended ASCII No ESC", {NOT_INSTALLED, NOT_INSTALLED, NOT_INSTALLED, NOT_INSTALLED}},
    {'C', "IBM ASCII with ESC SEQ", {"Italics", "Superscript", "Subscript", "Double Wide"}},
    {'D', "HP LaserJet Font Cart Y", {"Italics", "Superscript", "Subscript", "Emphasized"}},
    {'E', "HP LaserJet Soft Font Macros", {nullptr, nullptr, nullptr, nullptr}},
    {'F', "HP LaserJet with HPGraph", {"Italics on some", "Superscript", "Subscript", "Emphasized"}},
    {'G', "Okidata Plus Series", {"Italics", "Superscript", "Subscript", "Emphasized"}},
    {'H', "HPLJ Basic Soft Fonts", {NOT_INSTALLED, NOT_INSTALLED, NOT_INSTALLED, NOT_INSTALLED}},
    {'1', "Epson Bit Image Graphics", {"Italics", "Superscript", "Subscript", "Double Wide"}},
    {'2', "HP ThinkJet - Epson Emul", {NOT_INSTALLED, NOT_INSTALLED, NOT_INSTALLED, NOT_INSTALLED}},
    {'3', "Epson LQ 24 pin SW font", {"Double Tall", "Superscript", "Subscript", "Double Wide"}},
    {'4', "Epson LQ 24 pin HW font", {"Double Tall", "Superscript", "Subscript", "Double Wide"}},
    // Draws its pages itself: its command sequences are never sent.
    {'P', "PDF document", {NOT_INSTALLED, NOT_INSTALLED, NOT_INSTALLED, NOT_INSTALLED}},
};

// Menu names of the print-macro characters 224 to 238.
const char* const GREEK_NAMES[GREEK_COUNT] = {"\xE0", "\xE1", "\xE2", "\xE3", "\xE4", "\xE5", "\xE6", "\xE7",
                                              "\xE8", "\xE9", "\xEA", "\xEB", "\xEC", "\xED", "\xEE"};

// clang-format off
const char* const FIRST_NAMES[20] = {
    "Printer Init", "Printer Exit", "Form Init",  "Form Exit",  "10 cpi",     "17 cpi",     "6 lpi",
    "8 lpi",        "User1 on",     "User1 off",  "User2 on",   "User2 off",  "User3 on",   "User3 off",
    "User4 on",     "User4 off",    "Reserved",   "Reserved",   "High Quality text", "Draft Quality text",
};
// clang-format on

}  // namespace

// strchr also finds the closing null of PRINTER_TYPES, so a type of 0 would match if it were not
// ruled out first.
bool is_printer_type(char type) {
  return type != 0 && std::strchr(PRINTER_TYPES, type) != nullptr && printer_driver(type) != nullptr;
}

uint8_t draft_translation(uint8_t ch) { return DRAFT_TABLE[ch]; }

const std::array<uint8_t, 256>& draft_table() { return DRAFT_TABLE; }

// Numbers outside 1 to 100 give an empty string. Graphic slots are named by their own character:
// slot 21 gives 21 + 155 = 176.
std::string sequence_name(int number) {
  if (number >= 1 && number <= 20) return FIRST_NAMES[number - 1];
  if (number >= SEQ_FIRST_GRAPHIC && number < SEQ_FIRST_GREEK) return std::string(1, static_cast<char>(number + 155));
  if (number >= SEQ_FIRST_GREEK && number <= 98) {
    // Two slots share each print-macro character, on before off. Slots 69 and 70 both give k = 0,
    // and slot 98 gives 29 / 2 = 14, the last entry, with the odd remainder making it "off".
    int k = (number - SEQ_FIRST_GREEK) / 2;
    return std::string(GREEK_NAMES[k]) + ((number - SEQ_FIRST_GREEK) % 2 == 0 ? " on" : " off");
  }
  if (number == 99 || number == 100) return "Reserved";
  return {};
}

std::string printer_type_name(char type) {
  for (const TypeNames& t : TYPE_NAMES)
    if (t.type == type) return t.printer;
  return {};
}

// The lookup comes before the first write, so an unknown type leaves the configuration untouched.
// Only TYPE_NAMES is consulted; whether the type has a driver is the concern of is_printer_type.
bool install_printer_type(Configuration& c, char type) {
  const TypeNames* names = nullptr;
  for (const TypeNames& t : TYPE_NAMES)
    if (t.type == type) names = &t;
  if (!names) return false;

  c.printer_type = type;
  // Without this, slots the new type does not define would keep the commands of the type installed
  // before.
  for (Sequence& s : c.sequences) s = Sequence{};
  // By default a graphic character is sent as itself: slot 21 holds byte 176 and slot 68 holds
  // byte 223.
  for (int n = SEQ_FIRST_GRAPHIC; n < SEQ_FIRST_GREEK; ++n) set(c.sequences[n - 1], {static_cast<uint8_t>(n + 155)});
  // Print-macro characters default to a blank, in the on and off slots alike. Slots 99 and 100 are
  // left empty.
  for (int n = SEQ_FIRST_GREEK; n <= 98; ++n) set(c.sequences[n - 1], {0x20});

  switch (type) {
    case 'A':
      // Type A replaces the graphic bytes with their draft characters, so slot 21 (code 176) sends
      // '*' and slot 68 (code 223) sends '^'.
      for (int n = SEQ_FIRST_GRAPHIC; n < SEQ_FIRST_GREEK; ++n)
        set(c.sequences[n - 1], {draft_translation(static_cast<uint8_t>(n + 155))});
      break;
    case 'C':
    case '1': apply(c, EPSON_SLOTS); break;
    case 'D': apply(c, LASERJET_Y_SLOTS); break;
    case 'E':
      set(c.sequences[SEQ_PRINTER_INIT - 1], {0x1B, 0x45});
      set(c.sequences[SEQ_PRINTER_EXIT - 1], {0x1B, 0x45});
      set(c.sequences[SEQ_FORM_EXIT - 1], {0x0C});
      // Each print-macro character calls its macro: push the cursor, call
      // macro k, pop the cursor. The off halves stay empty.
      for (int k = 1; k <= GREEK_COUNT; ++k) {
        // The macro number is sent as two ASCII digits with a leading zero: k = 3 gives "03" and k
        // = 15 gives "15".
        uint8_t tens = static_cast<uint8_t>('0' + k / 10), ones = static_cast<uint8_t>('0' + k % 10);
        set(c.sequences[SEQ_FIRST_GREEK + 2 * (k - 1) - 1],
            {0x1B, 0x26, 0x66, 0x30, 0x53, 0x1B, 0x26, 0x66, tens, ones, 0x59,
             0x1B, 0x26, 0x66, 0x33, 0x58, 0x1B, 0x26, 0x66, 0x31, 0x53});
        // As an array index this is one past the on slot: k = 1 gives index 69, which is slot 70.
        // The blank set above has to go, or it would be sent after the macro.
        c.sequences[SEQ_FIRST_GREEK + 2 * (k - 1)] = Sequence{};
      }
      break;
    case 'F':
      // The base table must go first; in the other order it would fill slots 6 and 8 again and
      // undo the changes.
      apply(c, LASERJET_Y_SLOTS);
      apply(c, HPGRAPH_CHANGES);
      break;
    case 'G': apply(c, OKIDATA_SLOTS); break;
    case '2': apply(c, THINKJET_SLOTS); break;
    case '3': apply(c, LQ_SW_SLOTS); break;
    case '4':
      // As with type F, the base table comes first and the changes second.
      apply(c, LQ_SW_SLOTS);
      apply(c, LQ_HW_CHANGES);
      break;
    default:  // B and H: the graphic and print-macro defaults above only
      break;
  }

  c.printer_name = names->printer;
  // A null entry keeps the name the configuration already has, so installing type E preserves the
  // user names set earlier.
  for (int i = 0; i < 4; ++i)
    if (names->users[i]) c.user_names[i] = names->users[i];
  return true;
}

}  // namespace qlwn
