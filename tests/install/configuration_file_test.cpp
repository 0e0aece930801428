/*
 * Takes configurations along the path to disk and back: fields are set, the fixed-size record is
 * built, written, read and unpacked again. The record tests pin byte offsets and the repair of bad
 * values; the file tests cover refusal, replacement and use at start-up. Each file test works in
 * its own temporary directory.
 */
#include "install/configuration_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "print/printer_types.h"
#include "settings/configuration_defaults.h"
#include "shell/startup.h"
#include "support/headless_program.h"

namespace qlwn {
namespace {

std::string write_bytes(const std::string& dir, const std::string& name, const std::vector<uint8_t>& bytes) {
  std::string path = dir + "/" + name;
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return path;
}

// A file that cannot be opened gives an empty vector, not an error.
std::vector<uint8_t> read_bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(ConfigurationRecord, DefaultBytesAtTheirOffsets) {
  Configuration c;
  fill_default_configuration(c, true);
  ConfigurationBytes b = configuration_to_bytes(c);
  EXPECT_EQ(b[0], 1);
  EXPECT_EQ(b[1], 'A');
  // Sequence 1 empty; 21 (the light shade) is "*" in the draft translation;
  // 68 (the upper half block) is "^"; 69 a blank; 99 empty.
  EXPECT_EQ(b[2], 0);
  // Sequence n starts at 2 + 25 * (n - 1), with a count byte before its 24 data bytes. Number 21
  // thus has its count at 502 and its first byte at 503.
  EXPECT_EQ(b[2 + 25 * 20], 1);
  EXPECT_EQ(b[2 + 25 * 20 + 1], '*');
  EXPECT_EQ(b[2 + 25 * 67 + 1], '^');
  EXPECT_EQ(b[2 + 25 * 68], 1);
  EXPECT_EQ(b[2 + 25 * 68 + 1], ' ');
  EXPECT_EQ(b[2 + 25 * 98], 0);
  // The hundred sequences end at 2 + 25 * 100 = 2502. The names that follow take 50 bytes each,
  // zero-terminated, so the printer name and four user names end at 2752, where the colours begin.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&b[2502])), "Plain generic dot matrix");
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&b[2552 + 50 * i])), "Not installed yet");
  const uint8_t colours[12] = {3, 0, 4, 1, 1, 14, 3, 7, 15, 2, 11, 4};
  for (int i = 0; i < 12; ++i) EXPECT_EQ(b[2752 + i], colours[i]) << i;
  EXPECT_EQ(b[2764], 4);
  EXPECT_EQ(b[2765], 0);
  EXPECT_EQ(b[2766], 'Y');
  EXPECT_EQ(b[2767], 0);
  EXPECT_EQ(b[3067], 'Y');
  EXPECT_EQ(b[3068], 'F');
  EXPECT_EQ(b[3069], 'N');
  EXPECT_EQ(b[3070], 0);
  EXPECT_EQ(b[3071], 0);
  EXPECT_EQ(b[3072], 'D');
  EXPECT_EQ(b[3073], 0);
}

TEST(ConfigurationRecord, RoundTripKeepsEveryField) {
  Configuration c;
  // Passing false selects the monochrome colours, which the last check expects back.
  fill_default_configuration(c, false);
  install_printer_type(c, 'C');
  c.sequences[4].count = 3;
  c.printer_name = "My printer";
  c.user_names[2] = "Third";
  c.message_level = 2;
  c.sound = 'N';
  c.frm_directory = "/forms/master";
  c.fof_directory = "done";
  c.help_directory = "/usr/share/qlwn";
  c.auto_recalc = 'N';
  c.sort_direction = 'B';
  c.sort_field = 'D';
  c.printer_port = 3;
  c.enter_mode = 'W';
  ConfigurationBytes b = configuration_to_bytes(c);
  // A round trip cannot notice a field kept at the wrong offset as long as reading and writing
  // agree, so one position is checked directly.
  EXPECT_EQ(b[3070], 3);
  Configuration back;
  ASSERT_TRUE(configuration_from_bytes(b, back));
  // Comparing the two records covers the stored fields in one step, including those not named
  // below.
  EXPECT_EQ(configuration_to_bytes(back), b);
  EXPECT_EQ(back.printer_name, "My printer");
  EXPECT_EQ(back.fof_directory, "done");
  EXPECT_EQ(back.colors, DEFAULT_COLOURS_MONO);
}

TEST(ConfigurationRecord, HostileRecordIsSanitised) {
  ConfigurationBytes b;
  b.fill(0xFF);
  // The format mark stays valid so that the record is accepted and the repair of its fields is
  // reached.
  b[0] = 1;
  Configuration c;
  ASSERT_TRUE(configuration_from_bytes(b, c));
  EXPECT_EQ(c.printer_type, 'A');
  for (const Sequence& s : c.sequences) EXPECT_LE(s.count, SEQUENCE_BYTES);
  EXPECT_EQ(c.printer_name.size(), 49u);  // unterminated: cut inside the field
  for (const std::string& u : c.user_names) EXPECT_EQ(u.size(), 49u);
  EXPECT_EQ(c.frm_directory.size(), CONFIG_DIR_MAX);
  // A bad colour falls back to the default of its own role, taken from the colour set.
  for (int i = 0; i < COLOR_ROLE_COUNT; ++i) EXPECT_EQ(c.colors[i], DEFAULT_COLOURS_COLOUR[i]) << i;
  EXPECT_EQ(c.message_level, 4);
  EXPECT_EQ(c.sound, 'Y');
  EXPECT_EQ(c.auto_recalc, 'Y');
  EXPECT_EQ(c.sort_direction, 'F');
  EXPECT_EQ(c.sort_field, 'N');
  EXPECT_EQ(c.printer_port, 0);
  EXPECT_EQ(c.enter_mode, 'D');

  // Values just inside and just outside their sets.
  Configuration d;
  fill_default_configuration(d, true);
  ConfigurationBytes e = configuration_to_bytes(d);
  e[3070] = 9;  // port 9
  e[2752] = 16;
  // Backgrounds stop at 7 while text colours go up to 15. The 8 is therefore replaced by this
  // role's default 0, but the 15 set next is kept.
  e[2753] = 8;  // a background of 8
  e[2757] = 15;
  // A sequence holds 24 bytes, so a count of 25 is cut to 24; the next one is exactly at the limit
  // and stays.
  e[2 + 25 * 4] = 25;
  e[2 + 25 * 5] = 24;
  e[1] = 'I';
  e[3069] = 'a';  // lower case letters are taken as upper case
  ASSERT_TRUE(configuration_from_bytes(e, c));
  EXPECT_EQ(c.printer_port, 0);
  EXPECT_EQ(c.colors[0], 3);
  EXPECT_EQ(c.colors[1], 0);
  EXPECT_EQ(c.colors[5], 15);
  EXPECT_EQ(c.sequences[4].count, 24);
  EXPECT_EQ(c.sequences[5].count, 24);
  EXPECT_EQ(c.printer_type, 'A');
  EXPECT_EQ(c.sort_field, 'A');
}

TEST(ConfigurationFile, OnlyExactSizeWithFormatMarkIsRead) {
  std::string dir = test::make_temp_dir("cnf");
  Configuration good;
  fill_default_configuration(good, true);
  // Type G differs from the default A, so the type found after a read tells whether the file was
  // taken.
  install_printer_type(good, 'G');
  ConfigurationBytes b = configuration_to_bytes(good);
  std::vector<uint8_t> exact(b.begin(), b.end());
  std::vector<uint8_t> shorter(b.begin(), b.end() - 1);
  std::vector<uint8_t> longer = exact;
  longer.push_back(0);
  std::vector<uint8_t> unmarked = exact;
  unmarked[0] = 2;
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    int rc;
  };
  // The codes are 0 for a loaded file, 1 for one that is missing or has the wrong size, and 2 for
  // the right size with a wrong mark.
  const Case cases[] = {{"exact", exact, 0}, {"short", shorter, 1}, {"long", longer, 1}, {"unmarked", unmarked, 2}};
  for (const Case& k : cases) {
    std::string path = write_bytes(dir, k.name, k.bytes);
    Configuration c;
    // Each case starts from the defaults again, because a refused file must leave the
    // configuration as it was.
    fill_default_configuration(c, true);
    EXPECT_EQ(read_configuration_file(path, c), k.rc) << k.name;
    EXPECT_EQ(c.printer_type, k.rc == 0 ? 'G' : 'A') << k.name;
  }
  Configuration c;
  EXPECT_EQ(read_configuration_file(dir + "/missing", c), 1);
  EXPECT_EQ(read_configuration_file(dir, c), 1);  // a directory
}

TEST(ConfigurationFile, SaveReplacesTheOldFileAndFailureKeepsIt) {
  std::string dir = test::make_temp_dir("cnf");
  std::string path = dir + "/QLWN.CNF";
  Configuration c;
  fill_default_configuration(c, true);
  ASSERT_TRUE(write_configuration_file(path, c));
  std::vector<uint8_t> first = read_bytes(path);
  ASSERT_EQ(first.size(), CONFIG_FILE_SIZE);
  install_printer_type(c, 'C');
  ASSERT_TRUE(write_configuration_file(path, c));
  EXPECT_EQ(read_bytes(path)[1], 'C');
  // Nothing is left behind beside it.
  int files = 0;
  // Each regular file adds one, so a temporary file left over from saving would make the count 2.
  for (auto& e : std::filesystem::directory_iterator(dir)) files += e.is_regular_file();
  EXPECT_EQ(files, 1);
  // A directory that does not exist: the save fails.
  EXPECT_FALSE(write_configuration_file(dir + "/no/such/QLWN.CNF", c));
}

TEST(ConfigurationFile, StartUpLoadsSilentlyOrKeepsDefaults) {
  std::string dir = test::make_temp_dir("cnf");
  Configuration saved;
  fill_default_configuration(saved, true);
  install_printer_type(saved, 'C');
  saved.colors[COLOR_MAIN_TEXT] = 12;
  std::string good = dir + "/GOOD.CNF";
  ASSERT_TRUE(write_configuration_file(good, saved));
  // The size is right but the mark is 0, so this file is refused for its mark and not for its
  // length.
  std::vector<uint8_t> bad_bytes(CONFIG_FILE_SIZE, 0);
  std::string bad = write_bytes(dir, "BAD.CNF", bad_bytes);

  {
    test::HeadlessProgram h;
    // This has to come before program_start, so that the monochrome defaults are the ones the file
    // must override.
    h.platform.set_colour_display(false);
    ASSERT_TRUE(program_start(h.p(), {"/c=" + good}));
    EXPECT_EQ(h.p().config.printer_type, 'C');
    EXPECT_EQ(h.p().install_config.printer_type, 'C');
    // The file's colours, not the monochrome defaults.
    EXPECT_EQ(h.p().config.color(COLOR_MAIN_TEXT), 12);
    EXPECT_EQ(h.attr(5, 5) & 0x0F, 12);
    EXPECT_EQ(h.platform.bell_count(), 0);
  }
  // A refused file and a missing one end the same way: the defaults stay, with no bell and no
  // message.
  for (const std::string& name : {bad, dir + "/MISSING.CNF"}) {
    test::HeadlessProgram h;
    ASSERT_TRUE(program_start(h.p(), {"/c=" + name}));
    EXPECT_EQ(h.p().config.printer_type, 'A');
    EXPECT_EQ(h.p().config.printer_name, "Plain generic dot matrix");
    EXPECT_EQ(h.platform.bell_count(), 0);
    EXPECT_FALSE(h.shows("Bad Read"));
  }
}

}  // namespace
}  // namespace qlwn
