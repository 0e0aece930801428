/*
 * Checks the data behind the printer types: the draft substitute for each character code, the
 * sequences and names a type installs in a Configuration, the driver it leads to and the labels of
 * the slots. The tests fill a default configuration, install a type over it and read the slots
 * back by their one-based numbers. Installing must replace what an earlier type left, while an
 * unknown type is refused and leaves the current type in place.
 */
#include "print/printer_types.h"

#include <gtest/gtest.h>

#include <vector>

#include "print/drivers/printer_drivers.h"
#include "settings/configuration_defaults.h"

namespace qlwn {
namespace {

// Slots are numbered from 1, so slot 1 is sequences[0] and n must not be 0. Only the first count
// bytes are taken; what lies behind them in the buffer plays no part in a comparison.
std::vector<uint8_t> slot(const Configuration& c, int n) {
  const Sequence& s = c.sequences[n - 1];
  return {s.bytes.begin(), s.bytes.begin() + s.count};
}

using Bytes = std::vector<uint8_t>;

// The codes probe both sides of each range edge: 31 and 32, 125 and 126, 175 and 176, 223 and 224.
// Codes with no printable substitute become a blank, never a zero or the code itself.
TEST(PrinterTypes, DraftTranslation) {
  EXPECT_EQ(draft_translation(0), ' ');
  EXPECT_EQ(draft_translation(31), ' ');
  EXPECT_EQ(draft_translation(32), ' ');
  EXPECT_EQ(draft_translation('A'), 'A');
  EXPECT_EQ(draft_translation(125), '}');
  EXPECT_EQ(draft_translation('~'), ' ');
  EXPECT_EQ(draft_translation(127), ' ');
  EXPECT_EQ(draft_translation(175), ' ');
  EXPECT_EQ(draft_translation(176), '*');
  EXPECT_EQ(draft_translation(179), '|');
  EXPECT_EQ(draft_translation(196), '-');
  EXPECT_EQ(draft_translation(197), '+');
  EXPECT_EQ(draft_translation(205), '=');
  EXPECT_EQ(draft_translation(219), '#');
  EXPECT_EQ(draft_translation(220), '.');
  EXPECT_EQ(draft_translation(223), '^');
  EXPECT_EQ(draft_translation(224), ' ');
  EXPECT_EQ(draft_translation(255), ' ');
}

TEST(PrinterTypes, EveryTypeInstallsItsSlotsAndNames) {
  struct Case {
    char type;
    const char* name;
    const char* user1;
    std::vector<std::pair<int, Bytes>> slots;  // slots that must hold these bytes
  };
  // Stands for a slot with count 0, which differs from one that holds a blank, as slot 69 of type
  // A does. Slots 21 to 68 belong to codes 0xB0 to 0xDF: slot 41 is 0xB0 + 20 = 196, for which
  // type A holds '-', the same substitute as draft_translation(196), while type B keeps the code
  // itself in slots 21 and 68. In type E the digits in slot 69 are 01 and in slot 97 they are 15,
  // (97 - 69) / 2 + 1, and their partners 70 and 98 are empty.
  const Bytes none;
  // clang-format off
  const Case cases[] = {
      {'A', "Plain generic dot matrix", "Not installed yet.", {{1, none}, {21, {'*'}}, {41, {'-'}}, {69, {' '}}}},
      {'B', "IBM Extended ASCII No ESC", "Not installed yet.", {{1, none}, {21, {0xB0}}, {68, {0xDF}}, {98, {' '}}}},
      {'C', "IBM ASCII with ESC SEQ", "Italics",
       {{1, {0x18, 0x12, 0x1B, 0x41, 0x0C, 0x1B, 0x32, 0x0D}},
        {2, none},
        {3, none},
        {4, {0x12, 0x1B, 0x41, 0x0C, 0x1B, 0x32}},
        {8, {0x1B, 0x41, 0x09, 0x1B, 0x32, 0x1B, 0x41, 0x09}},
        {15, {0x08, 0x1B, 0x57, 0x01}},
        {16, {0x1B, 0x57, 0x00}},
        {19, none},
        {21, {0xB0}}}},
      {'D', "HP LaserJet Font Cart Y", "Italics",
       {{1, {0x1B, 0x45, 0x1B, 0x26, 0x6C, 0x37, 0x2E, 0x32, 0x37, 0x63, 0x36, 0x36, 0x46}},
        {6, {0x1B, 0x28, 0x73, 0x31, 0x36, 0x2E, 0x36, 0x36, 0x48}},
        {16, {0x1B, 0x28, 0x73, 0x2D, 0x33, 0x42}}}},
      {'E', "HP LaserJet Soft Font Macros", "Not installed yet",
       {{1, {0x1B, 0x45}},
        {2, {0x1B, 0x45}},
        {4, {0x0C}},
        {69, {0x1B, 0x26, 0x66, 0x30, 0x53, 0x1B, 0x26, 0x66, '0', '1', 0x59, 0x1B, 0x26, 0x66, 0x33, 0x58, 0x1B,
              0x26, 0x66, 0x31, 0x53}},
        {70, none},
        {97, {0x1B, 0x26, 0x66, 0x30, 0x53, 0x1B, 0x26, 0x66, '1', '5', 0x59, 0x1B, 0x26, 0x66, 0x33, 0x58, 0x1B,
              0x26, 0x66, 0x31, 0x53}},
        {98, none}}},
      {'F', "HP LaserJet with HPGraph", "Italics on some",
       {{1, {0x1B, 0x45, 0x1B, 0x26, 0x6C, 0x37, 0x2E, 0x32, 0x37, 0x63, 0x36, 0x36, 0x46}},
        {6, none},
        {8, none},
        {15, {0x1B, 0x47}},
        {16, {0x1B, 0x48}}}},
      {'G', "Okidata Plus Series", "Italics", {{1, {0x1B, 0x18, 0x1B, 0x30}}, {9, {0x1B, 0x21, 0x2F}}, {16, {0x1B, 0x49}}}},
      {'H', "HPLJ Basic Soft Fonts", "Not installed yet.", {{1, none}, {21, {0xB0}}}},
      {'1', "Epson Bit Image Graphics", "Italics", {{1, {0x18, 0x12, 0x1B, 0x41, 0x0C, 0x1B, 0x32, 0x0D}}}},
      {'2', "HP ThinkJet - Epson Emul", "Not installed yet.", {{1, {0x18, 0x12, 0x1B, 0x32, 0x0D}}, {8, {0x1B, 0x41, 0x0C}}}},
      {'3', "Epson LQ 24 pin SW font", "Double Tall",
       {{1, {0x18, 0x12, 0x1B, 0x41, 0x0C, 0x1B, 0x32, 0x0D, 0x1B, 0x6B, 0x01}}, {2, {0x1B, 0x6B, 0x00}}, {20, {0x1B, 0x6B, 0x00}}}},
      {'4', "Epson LQ 24 pin HW font", "Double Tall",
       {{1, {0x18, 0x12, 0x1B, 0x41, 0x0C, 0x1B, 0x32, 0x0D}}, {2, none}, {19, none}, {20, none}, {9, {0x1B, 0x77, 0x01}}}},
      {'P', "PDF document", "Not installed yet.", {{1, none}, {2, none}, {4, none}}},
  };
  // clang-format on
  for (const Case& k : cases) {
    Configuration c;
    fill_default_configuration(c, true);
    install_printer_type(c, 'D');  // traces of another type must vanish
    // This text has no full stop, so a type expected to show "Not installed yet." or a name of its
    // own must really have written it. Type E expects the text without the stop.
    c.user_names.fill("Not installed yet");
    ASSERT_TRUE(install_printer_type(c, k.type)) << k.type;
    EXPECT_EQ(c.printer_type, k.type);
    EXPECT_EQ(c.printer_name, k.name) << k.type;
    EXPECT_EQ(c.user_names[0], k.user1) << k.type;
    for (const auto& [n, bytes] : k.slots) EXPECT_EQ(slot(c, n), bytes) << k.type << " slot " << n;
    EXPECT_EQ(c.sequences[2].count, 0) << k.type;  // no type has a Form Init
    for (int n : {17, 18, 99, 100}) EXPECT_EQ(c.sequences[n - 1].count, 0) << k.type;
    // The count is the length slot() copies, so it has to stay within the sequence's capacity.
    for (const Sequence& s : c.sequences) EXPECT_LE(s.count, SEQUENCE_BYTES);
  }
  Configuration c;
  fill_default_configuration(c, true);
  Configuration before = c;
  // A refused type returns false and must not change the stored type letter.
  EXPECT_FALSE(install_printer_type(c, 'Z'));
  EXPECT_EQ(c.printer_type, before.printer_type);
}

// All 100 slots equal those of type A, but the defaults aren't the same as installing A: the user
// names differ by the final full stop.
TEST(PrinterTypes, DefaultsAreTypeAWithUnpunctuatedUserNames) {
  Configuration d;
  fill_default_configuration(d, true);
  Configuration a = d;
  install_printer_type(a, 'A');
  for (int n = 1; n <= 100; ++n) EXPECT_EQ(slot(d, n), slot(a, n)) << n;
  EXPECT_EQ(d.user_names[3], "Not installed yet");
}

TEST(PrinterTypes, EveryInstallableTypeHasADriverAndNoOtherIsInstalled) {
  // PRINTER_TYPES is a zero-terminated string with one character per type, so a letter added there
  // is tested here without further change.
  for (const char* t = PRINTER_TYPES; *t; ++t) {
    const PrinterDriver* d = printer_driver(*t);
    ASSERT_NE(d, nullptr) << *t;
    // Comparing the two null tests with != is an exclusive or: a driver with both functions fails,
    // and so does one with neither.
    EXPECT_TRUE((d->line != nullptr) != (d->run != nullptr)) << *t << ": a line driver or a whole-run driver";
    EXPECT_TRUE(is_printer_type(*t)) << *t;
  }
  // The zero character is included because a strchr search of a string also finds its terminator.
  // The lower-case letters show that type letters are case-sensitive.
  for (char t : {'\0', 'I', 'Q', '5', 'a', 'e', 'p'}) {
    Configuration c;
    // Installing B first gives the refused call something to damage, which the last check would
    // notice.
    install_printer_type(c, 'B');
    EXPECT_FALSE(is_printer_type(t)) << int(t);
    EXPECT_FALSE(install_printer_type(c, t)) << int(t);
    EXPECT_EQ(c.printer_type, 'B');
  }
}

// Slots 21 to 68 are named by their character, 0xB0 + (n - 21). From 69 to 98 two slots share a
// code, 0xE0 + (n - 69) / 2, odd numbers for on and even for off: slot 80 gives 11 / 2 = 5, hence
// 0xE5 off. A number outside the table gives an empty name.
TEST(PrinterTypes, SequenceNames) {
  EXPECT_EQ(sequence_name(1), "Printer Init");
  EXPECT_EQ(sequence_name(20), "Draft Quality text");
  EXPECT_EQ(sequence_name(21), "\xB0");
  EXPECT_EQ(sequence_name(68), "\xDF");
  EXPECT_EQ(sequence_name(69), "\xE0 on");
  EXPECT_EQ(sequence_name(80), "\xE5 off");
  EXPECT_EQ(sequence_name(98), "\xEE off");
  EXPECT_EQ(sequence_name(100), "Reserved");
  EXPECT_EQ(sequence_name(0), "");
}

}  // namespace
}  // namespace qlwn
