// The page of the PDF printer type: the paper and its margins, and the
// layout of a form on it (pitch, line spacing, form lines per page) that
// follows from those and the print options.
#pragma once

#include <optional>
#include <string_view>

#include "print/print_options.h"

namespace qlwn {

enum class PaperSize { Letter, A4 };

struct PdfPageSettings {
  PaperSize paper = PaperSize::Letter;
  double margin_x = 18.0;  // left and right, in points (1/72 inch)
  double margin_y = 12.0;  // top and bottom
};

// The paper's width and height in points.
double paper_width(PaperSize paper);
double paper_height(PaperSize paper);

// "letter" or "a4" in any letter case (surrounding blanks ignored).
std::optional<PaperSize> paper_from_name(std::string_view name);

// The page settings of this machine: the paper named by QLWN_PAPER, else by
// the system's /etc/papersize, else Letter.
PdfPageSettings pdf_page_settings_from_environment();

struct PdfPageLayout {
  double page_width = 0, page_height = 0;
  double left = 0, top = 0;  // the first cell's top-left corner
  int cpi = 10;              // characters per inch: 10, 12 or 17
  int lpi = 6;               // lines per inch: 6 or 8
  double cell_width = 0, line_height = 0;
  int lines_per_page = 1;  // form lines on one page
};

// Small text prints at 17 characters per inch; otherwise at 10, or at 12
// (then 17) when the form's columns do not fit between the margins at 10.
// Eight lines per inch when the option says so, else six. A page holds the
// option's lines per page, or as many lines as fit between the margins when
// that is fewer (or when the option is 0).
PdfPageLayout pdf_page_layout(const PdfPageSettings& settings, const PrintOptions& options, int form_columns);

}  // namespace qlwn
