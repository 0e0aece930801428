// The PDF pages of a form, read back with the poppler tools: page count and
// size, the text in its columns, and joined double-line boxes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/form_model.h"
#include "print/pdf/pdf_document.h"
#include "print/pdf/pdf_page_settings.h"
#include "support/headless_program.h"
#include "support/pdf_tools.h"

namespace qlwn {
namespace {

using test::pdf_info;

// Tests fill one shared form through size and text, set the print options, and call render, which
// writes the state of that moment to a new file. The checks then read that file back as document
// properties, as column-aligned text or as a grey image. A change made after render shows only in
// the next render. The page layout and paper name tests at the end do without this fixture, so
// they also run where the PDF tools are missing.
class PdfDocumentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The skip returns from SetUp at once and the test body does not run, so no test goes on with
    // an empty dir.
    if (!test::pdf_tools_available()) GTEST_SKIP() << "pdfinfo, pdftotext or pdftoppm missing (scripts/install-deps)";
    dir = test::make_temp_dir("pdf");
  }
  // Changes only the dimensions. Characters and flags set earlier stay in the cells.
  void size(int lines, int columns) {
    form.settings.lines = lines;
    form.settings.columns = columns;
  }
  // One byte goes into each cell, with no check against the form size. The flags of the cells are
  // replaced, so the default of 0 clears earlier ones.
  void text(int line, int column, const std::string& s, uint8_t flags = 0) {
    for (size_t i = 0; i < s.size(); ++i) {
      form.cell(line, column + static_cast<int>(i)).ch = static_cast<uint8_t>(s[i]);
      form.flag(line, column + static_cast<int>(i)) = flags;
    }
  }
  // Renders the form into a file and returns its path.
  std::string render(const PdfPageSettings& settings = {}) {
    std::string error;
    std::vector<uint8_t> bytes = render_form_pdf(form, options, settings, &error);
    EXPECT_EQ(error, "");
    // The counter gives each render of a test its own name, form1.pdf, then form2.pdf, so a later
    // one does not overwrite an earlier one.
    std::string path = dir + "/form" + std::to_string(++count) + ".pdf";
    EXPECT_TRUE(test::write_bytes(path, bytes));
    return path;
  }

  Form form;
  PrintOptions options;
  std::string dir;
  int count = 0;
};

TEST_F(PdfDocumentTest, PagesFollowFormLengthCopiesAndPaper) {
  struct Case {
    const char* name;
    int lines;
    int copies;
    bool eight_lpi;
    int lines_per_page;
    PaperSize paper;
    const char* pages;
    const char* page_size;
  };
  // The expected pages are the form lines divided by the lines that fit, rounded up, times the
  // copies. 100 lines at 64 a page take 2 pages, and two copies take 4 because a copy never shares
  // a page. 50 lines at 20 a page take 3, the last holding 10.
  const Case cases[] = {
      {"64 lines fit one Letter page", 64, 1, false, 66, PaperSize::Letter, "1", "612 x 792 pts (letter)"},
      {"each copy starts a page", 64, 3, false, 66, PaperSize::Letter, "3", "612 x 792 pts (letter)"},
      {"A4 paper", 20, 1, false, 66, PaperSize::A4, "1", "595.276 x 841.89 pts (A4)"},
      {"a longer form goes on", 100, 1, false, 66, PaperSize::Letter, "2", "612 x 792 pts (letter)"},
      {"two copies of a two-page form", 100, 2, false, 66, PaperSize::Letter, "4", "612 x 792 pts (letter)"},
      {"eight lines per inch hold 85 on Letter", 85, 1, true, 88, PaperSize::Letter, "1", "612 x 792 pts (letter)"},
      {"short pages of 20 lines", 50, 1, false, 20, PaperSize::Letter, "3", "612 x 792 pts (letter)"},
      {"lines per page 0: as many as fit", 100, 1, false, 0, PaperSize::Letter, "2", "612 x 792 pts (letter)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    size(c.lines, 80);
    text(0, 0, "top");
    // The fixture's options outlive a loop pass, so they are reset lest one case's copies or pitch
    // reach the next.
    options = PrintOptions{};
    options.copies = c.copies;
    options.eight_lpi = c.eight_lpi;
    options.six_lpi = !c.eight_lpi;
    options.lines_per_page = c.lines_per_page;
    std::string path = render({.paper = c.paper});
    EXPECT_EQ(pdf_info(path, "Pages"), c.pages);
    EXPECT_EQ(pdf_info(path, "Page size"), c.page_size);
  }
}

TEST_F(PdfDocumentTest, TitleIsDescriptionAndName) {
  size(4, 20);
  form.settings.description = "Monthly invoice";
  form.settings.file_name = "/tmp/forms/INVOICE.FRM";
  // The directory is dropped from the file name. With an empty description the parentheses go too.
  EXPECT_EQ(pdf_info(render(), "Title"), "Monthly invoice (INVOICE.FRM)");
  form.settings.description = "";
  EXPECT_EQ(pdf_info(render(), "Title"), "INVOICE.FRM");
}

// The lines of pdftotext output without trailing blanks and without the
// blanks of the page margin that all lines share.
std::vector<std::string> text_lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    while (!line.empty() && (line.back() == ' ' || line.back() == '\f')) line.pop_back();
    // A form feed that ends one page stands in front of the next page's first line and would count
    // as a column.
    if (!line.empty() && line.front() == '\f') line.erase(0, 1);
    lines.push_back(line);
    start = end + 1;
  }
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  // The margin is the smallest indent of the non-empty lines: indents of 5 and 15 become 0 and 10.
  // Columns are therefore right only if some line has text in column 0.
  size_t margin = std::string::npos;
  for (const std::string& line : lines)
    if (!line.empty()) margin = std::min(margin, line.find_first_not_of(' '));
  for (std::string& line : lines)
    if (!line.empty()) line.erase(0, margin);
  return lines;
}

TEST_F(PdfDocumentTest, TextStandsInItsColumns) {
  size(6, 80);
  text(0, 0, "INVOICE");
  text(0, 60, "No. 00042");
  text(2, 0, "Name: Alice Smith");
  text(2, 40, "Amount:");
  text(2, 60, "123.45", CellFlags::Bold);
  text(4, 10, "Ta~x", CellFlags::Underline);
  text(4, 20, "\xE0hidden\xE0");  // print-macro characters do not print
  // 7.2 points is the width of a character at 10 per inch, 72 / 10.
  std::vector<std::string> lines = text_lines(test::pdf_layout_text(render(), 7.2));
  ASSERT_GE(lines.size(), 5u);
  EXPECT_EQ(lines[0], "INVOICE" + std::string(53, ' ') + "No. 00042");
  EXPECT_EQ(lines[2], "Name: Alice Smith" + std::string(23, ' ') + "Amount:" + std::string(13, ' ') + "123.45");
  // The first macro character leaves a blank in column 20, so 7 blanks follow the "Ta x" that ends
  // in column 13. The last one is trimmed as a trailing blank.
  EXPECT_EQ(lines[4], std::string(10, ' ') + "Ta x" + std::string(7, ' ') + "hidden");
}

TEST_F(PdfDocumentTest, ClearOverlayLeavesProtectedCellsOut) {
  size(2, 40);
  text(0, 0, "Name:", CellFlags::Protected);
  text(0, 6, "Alice");
  // This unprotected mark in column 0 fixes the margin. Without it "Alice" would be the leftmost
  // text and lose its 6 blanks.
  text(1, 0, "|");
  options.clear_overlay = true;
  std::vector<std::string> lines = text_lines(test::pdf_layout_text(render(), 7.2));
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], std::string(6, ' ') + "Alice");
}

// A 5 x 5 grid of double boxes, rendered large: the corners and the
// junction in the middle must be joined.
TEST_F(PdfDocumentTest, DoubleBoxCornersAndJunctionsJoin) {
  size(5, 5);
  const char* rows[] = {"\xC9\xCD\xCB\xCD\xBB", "\xBA \xBA \xBA", "\xCC\xCD\xCE\xCD\xB9", "\xBA \xBA \xBA",
                        "\xC8\xCD\xCA\xCD\xBC"};  // ╔═╦═╗ ║ ║ ║ ╠═╬═╣ ║ ║ ║ ╚═╩═╝
  for (int l = 0; l < 5; ++l) text(l, 0, rows[l]);
  PdfPageSettings settings;
  std::string path = render(settings);
  // The layout must come from the same settings, options and 5 columns as the render, or the
  // probes below would miss the lines.
  PdfPageLayout l = pdf_page_layout(settings, options, 5);
  // Half the distance between the two strokes of a double line, so a stroke lies g to either side
  // of the cell centre. The smaller cell dimension sets it for both directions.
  const double g = std::min(l.cell_width, l.line_height) * BOX_LINE_SPACING / 2;
  test::GreyImage img = test::pdf_render_grey(path, 1, 576, l.left, l.top, 5 * l.cell_width, 5 * l.line_height);
  ASSERT_GT(img.width, 0);
  auto centre = [&](int line, int col) {
    return std::pair{l.left + (col + 0.5) * l.cell_width, l.top + (line + 0.5) * l.line_height};
  };
  // Grey values from 100 to 200 count as neither ink nor paper, so a blurred or half-covered point
  // fails both checks.
  auto ink = [&](double x, double y) { return img.at(x, y) < 100; };
  auto paper = [&](double x, double y) { return img.at(x, y) > 200; };

  // The top-left corner: both lines of each double line meet in a corner.
  auto [cx, cy] = centre(0, 0);
  EXPECT_TRUE(ink(cx - g, cy - g)) << "outer corner";
  EXPECT_TRUE(ink(cx + g, cy + g)) << "inner corner";
  EXPECT_TRUE(ink(cx + g, cy - g)) << "outer line runs over the inner one";
  EXPECT_TRUE(ink(cx - g, cy + g)) << "outer line runs down past the inner one";
  EXPECT_TRUE(paper(cx, cy)) << "between the lines";
  EXPECT_TRUE(paper(cx + g, cy)) << "the inner line starts at the corner";
  EXPECT_TRUE(paper(cx - 2 * g, cy - 2 * g)) << "outside the box";
  // Across the cell edge to the horizontal line beside it: no gap.
  double edge = l.left + l.cell_width;
  EXPECT_TRUE(ink(edge, cy - g));
  EXPECT_TRUE(ink(edge, cy + g));
  EXPECT_TRUE(paper(edge, cy));

  // The cross junction: four inner corners, open passages between them.
  auto [jx, jy] = centre(2, 2);
  // The four sign pairs probe the four inner corners.
  for (double dx : {-g, g})
    for (double dy : {-g, g}) EXPECT_TRUE(ink(jx + dx, jy + dy)) << dx << "," << dy;
  EXPECT_TRUE(paper(jx, jy));
  EXPECT_TRUE(paper(jx, jy - g)) << "the vertical passage cuts the upper line";
  EXPECT_TRUE(paper(jx - g, jy)) << "the horizontal passage cuts the left line";
  // The T junction at the top: its upper line runs through unbroken.
  auto [tx, ty] = centre(0, 2);
  EXPECT_TRUE(ink(tx, ty - g));
  EXPECT_TRUE(paper(tx, ty + g));
  EXPECT_TRUE(ink(tx - g, ty + g));
  EXPECT_TRUE(ink(tx + g, ty + g));
}

TEST(PdfPageLayoutTest, PitchAndLinesFollowOptionsAndPaper) {
  struct Case {
    const char* name;
    int columns;
    bool small_text;
    bool eight_lpi;
    int lines_per_page;
    PaperSize paper;
    int cpi, lpi, lines;
  };
  // The widest pitch that fits is expected: 80 columns at 10 need 8 inches, which Letter holds but
  // A4 with its margins does not, so A4 gets 12. 132 columns at 12 would need 11 inches, so they
  // get 17. Small text takes 17 even where 10 would fit. The lines are the smaller of those asked
  // for and those that fit, as 88 gives 85 but 30 stays 30.
  const Case cases[] = {
      {"80 columns at 10 on Letter", 80, false, false, 66, PaperSize::Letter, 10, 6, 64},
      {"80 columns at 12 on A4", 80, false, false, 66, PaperSize::A4, 12, 6, 66},
      {"small text", 40, true, false, 66, PaperSize::Letter, 17, 6, 64},
      {"132 columns at 17", 132, false, false, 66, PaperSize::Letter, 17, 6, 64},
      {"8 lines per inch", 80, false, true, 88, PaperSize::Letter, 10, 8, 85},
      {"short page", 80, false, false, 30, PaperSize::Letter, 10, 6, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PrintOptions o;
    o.small_text = c.small_text;
    // six_lpi keeps its default here, and 8 lines per inch is still expected.
    o.eight_lpi = c.eight_lpi;
    o.lines_per_page = c.lines_per_page;
    PdfPageLayout l = pdf_page_layout({.paper = c.paper}, o, c.columns);
    EXPECT_EQ(l.cpi, c.cpi);
    EXPECT_EQ(l.lpi, c.lpi);
    EXPECT_EQ(l.lines_per_page, c.lines);
  }
}

// Letter case and surrounding white space do not matter, and an unknown name gives no value
// instead of a default paper.
TEST(PdfPageSettingsTest, PaperNames) {
  EXPECT_EQ(paper_from_name("a4"), PaperSize::A4);
  EXPECT_EQ(paper_from_name(" Letter\n"), PaperSize::Letter);
  EXPECT_EQ(paper_from_name("legal"), std::nullopt);
}

}  // namespace
}  // namespace qlwn
