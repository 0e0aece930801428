#include "install/printer_install.h"

#include <gtest/gtest.h>

#include "install/configuration_file.h"
#include "install/sequence_screens.h"
#include "print/printer_types.h"
#include "settings/configuration_defaults.h"
#include "support/headless_program.h"

namespace qlwn {
namespace {

struct InstallFixture {
  InstallFixture() {
    fill_default_configuration(h.p().config, true);
    h.p().install_config = h.p().config;
  }
  void menu(const std::string& keys) {
    h.keys(keys);
    h.run_until_keys_end([&] { install_printer_menu(h.p()); });
  }
  Configuration& install() { return h.p().install_config; }
  test::HeadlessProgram h;
};

TEST(InstallPrinter, TypeChooserInstallsIntoTheInstallCopyOnly) {
  InstallFixture f;
  f.menu("u c e");
  EXPECT_EQ(f.install().printer_type, 'C');
  EXPECT_EQ(f.install().printer_name, "IBM ASCII with ESC SEQ");
  EXPECT_EQ(f.h.p().config.printer_type, 'A');  // printing still uses the active copy
  // U then Escape changes nothing; U then a wrong key beeps.
  InstallFixture g;
  g.menu("u Esc u z e");
  EXPECT_EQ(g.install().printer_type, 'A');
  EXPECT_EQ(g.h.platform.bell_count(), 1);
  // B after C replaces every sequence and the names.
  InstallFixture k;
  k.menu("u c u b e");
  Configuration b;
  fill_default_configuration(b, true);
  install_printer_type(b, 'B');
  EXPECT_EQ(configuration_to_bytes(k.install()), configuration_to_bytes(b));
}

TEST(InstallPrinter, NamesPortAndSequenceEditor) {
  InstallFixture f;
  f.menu(
      "c p Ctrl+Home \"Office\" Enter 2 Ctrl+Home \"Bold\" Enter e "
      "l \"3\" Enter "
      "m \"5\" Enter Enter \"1b\" Enter Right Enter \"45\" Enter Down Enter \"02\" Enter Esc Esc e");
  EXPECT_EQ(f.install().printer_name, "Office");
  EXPECT_EQ(f.install().user_names[1], "Bold");
  EXPECT_EQ(f.install().printer_port, 2);
  const Sequence& s = f.install().sequences[4];
  EXPECT_EQ(s.count, 2);
  EXPECT_EQ(s.bytes[0], 0x1B);
  EXPECT_EQ(s.bytes[1], 0x45);
  // Out of range: a sequence number, a port, a move left of the first byte.
  InstallFixture g;
  g.menu("m \"101\" Enter Esc l \"9\" Esc e");
  EXPECT_EQ(g.install().printer_port, 0);
  EXPECT_GE(g.h.platform.bell_count(), 1);
}

TEST(InstallPrinter, ViewerPausesFiveTimes) {
  InstallFixture f;
  f.h.keys("s Space Space Space Space");
  f.h.run_until_keys_end([&] { install_printer_menu(f.h.p()); });
  EXPECT_TRUE(f.h.shows("Press any key to continue.  Press Esc to exit..."));
  EXPECT_TRUE(f.h.shows(" 81 01 20 00"));  // slot 81 (sigma off) of type A
  f.h.keys("Space e");
  EXPECT_TRUE(f.h.run_until_keys_end([&] {}));
}

TEST(InstallPrinter, OverviewLines) {
  EXPECT_EQ(sequence_overview_line(1), " 1 Printer Init        21 \xB0      41 \xC4      61 \xD8        81 \xE6 on");
}

}  // namespace
}  // namespace qlwn
