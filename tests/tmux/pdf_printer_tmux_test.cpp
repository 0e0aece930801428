// A new user on a real terminal (tmux, 80x25) installs the PDF printer type,
// creates an invoice form and prints it from the editor to a file named by
// QLWN_LPT1; the file is a PDF that pdfinfo and pdftotext read.
#include <gtest/gtest.h>

#include <string>

#include "support/pdf_tools.h"
#include "tmux_steps.h"

namespace qlwn {
namespace {

using test::TmuxSession;

TEST(PdfPrinterOnTerminal, InstallTypePAndPrintAnInvoiceToAFile) {
  REQUIRE_TMUX();
  if (!test::pdf_tools_available()) GTEST_SKIP() << "poppler tools missing (scripts/install-deps)";
  test::ScratchDir dir("tmux-pdf");
  const std::string pdf = dir.file("invoice.pdf");
  TmuxSession t(test::qlwn_command(), dir.path, 80, 25, {"QLWN_LPT1=" + pdf, "QLWN_PAPER=a4"});
  ASSERT_TRUE(t.started());
  ASSERT_TRUE(t.wait_until([&] { return test::shows_main_menu(t); })) << t.text();

  // Install / Printer, U: the chooser lists P; P installs it.
  t.send_keys("i");
  ASSERT_TRUE(t.wait_for("Retain")) << t.text();
  t.send_keys("p");
  ASSERT_TRUE(t.wait_for("Press your selection (U, M, C, S, L, or E)?")) << t.text();
  t.send_keys("u");
  ASSERT_TRUE(t.wait_for("P. PDF document -- prints on any printer through the system")) << t.text();
  ASSERT_TRUE(t.wait_for("Press your selection (A-H, 1-4 or P)?")) << t.text();
  t.send_keys("p");
  ASSERT_TRUE(t.wait_until([&] { return t.text().find("Use Pre-Defined Printer Type") == std::string::npos; }));
  ASSERT_TRUE(t.wait_for("Press your selection (U, M, C, S, L, or E)?")) << t.text();
  t.send_keys("e");
  ASSERT_TRUE(t.wait_for("Save Configuration File")) << t.text();
  ASSERT_TRUE(test::press_alone(t, "Escape", "Help for highlighted menu item"));
  t.send_keys("r");
  ASSERT_TRUE(t.wait_for("Config file? QLWN.CNF")) << t.text();
  t.send_keys("Enter");
  ASSERT_TRUE(t.wait_until([&] { return t.text().find("Save Configuration File") == std::string::npos; }));
  ASSERT_TRUE(t.wait_until([&] { return test::shows_main_menu(t); })) << t.text();

  // Create / TypeName: a 4 x 30 invoice form.
  ASSERT_TRUE(test::press_alone(t, "Escape", "Install"));
  t.send_keys("c");
  ASSERT_TRUE(t.wait_for("Type the name of a new master form")) << t.text();
  t.send_keys("t");
  ASSERT_TRUE(t.wait_for("Master form to create: NewForm.FRM")) << t.text();
  t.send_keys("C-Home");
  ASSERT_TRUE(test::type_text(t, "invoice"));
  t.send_keys("Enter");
  ASSERT_TRUE(t.wait_for("Number of lines in form (2-132)?")) << t.text();
  t.send_keys("C-Home");
  ASSERT_TRUE(test::type_text(t, "4"));
  t.send_keys("Enter");
  ASSERT_TRUE(t.wait_for("Number of columns per line(8-248)?")) << t.text();
  t.send_keys("C-Home");
  ASSERT_TRUE(test::type_text(t, "30"));
  t.send_keys("Enter");
  ASSERT_TRUE(t.wait_for("Size: 4Lx30C")) << t.text();
  ASSERT_TRUE(test::type_text(t, "INVOICE No. 1042"));

  // Ctrl+P, P: printed once the file holds a whole PDF.
  t.send_keys("C-p");
  ASSERT_TRUE(t.wait_for("Default printer is PDF document.")) << t.text();
  t.send_keys("p");
  ASSERT_TRUE(t.wait_until([&] {
    std::string bytes = test::file_bytes(pdf);
    return bytes.rfind("%PDF-", 0) == 0 && bytes.find("%%EOF") != std::string::npos;
  })) << test::file_bytes(pdf).size();
  ASSERT_TRUE(t.wait_until([&] { return t.text().find("Print Setup") == std::string::npos; })) << t.text();
  EXPECT_EQ(t.text().find("Printer Error"), std::string::npos) << t.text();

  // Saved and left, as a user keeps an invoice form.
  t.send_keys("M-x");
  ASSERT_TRUE(t.wait_for("Save Form Option")) << t.text();
  t.send_keys("y");
  ASSERT_TRUE(t.wait_for("Save Master Form (FRM)")) << t.text();
  ASSERT_TRUE(test::type_text(t, "Invoice"));
  ASSERT_TRUE(test::press(t, "Enter"));
  ASSERT_TRUE(test::press(t, "Enter"));
  ASSERT_TRUE(test::press(t, "Enter"));
  ASSERT_TRUE(t.wait_for("ResumeEd")) << t.text();
  ASSERT_TRUE(test::press_alone(t, "Escape", "Create a new master form (FRM)."));
  ASSERT_TRUE(test::quit_from_main_menu(t)) << t.text();

  EXPECT_EQ(test::pdf_info(pdf, "Pages"), "1");
  EXPECT_EQ(test::pdf_info(pdf, "Page size"), "595.276 x 841.89 pts (A4)");
  EXPECT_EQ(test::pdf_info(pdf, "Title"), "INVOICE.FRM");
  EXPECT_NE(test::pdf_layout_text(pdf, 7.2).find("INVOICE No. 1042"), std::string::npos);
}

}  // namespace
}  // namespace qlwn
