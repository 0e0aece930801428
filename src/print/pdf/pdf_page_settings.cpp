/*
 * Finds the paper from the environment or the system, then turns paper, margins and print options
 * into the point measures that place a form's cells on a page. Both sources share one name parser,
 * and an unknown name leaves the default paper. The layout settles the line spacing before the
 * line count, which depends on it.
 */
#include "print/pdf/pdf_page_settings.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "platform/ascii.h"
#include "platform/file_io.h"

namespace qlwn {

namespace {

constexpr double POINTS_PER_INCH = 72.0;
constexpr int PITCHES[] = {10, 12, 17};

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\n' || s.front() == '\r'))
    s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\n' || s.back() == '\r'))
    s.remove_suffix(1);
  return s;
}

}  // namespace

double paper_width(PaperSize paper) { return paper == PaperSize::A4 ? 595.276 : 612.0; }
double paper_height(PaperSize paper) { return paper == PaperSize::A4 ? 841.89 : 792.0; }

std::optional<PaperSize> paper_from_name(std::string_view name) {
  name = trimmed(name);
  if (same_ignoring_case(std::string(name), "letter")) return PaperSize::Letter;
  if (same_ignoring_case(std::string(name), "a4")) return PaperSize::A4;
  return std::nullopt;
}

PdfPageSettings pdf_page_settings_from_environment() {
  PdfPageSettings settings;
  // Once the variable is set, even to an unknown name, the system's file is not consulted.
  if (const char* env = std::getenv("QLWN_PAPER")) {
    if (auto paper = paper_from_name(env)) settings.paper = *paper;
    return settings;
  }
  // The system's paper, as Debian's libpaper keeps it: the first line.
  if (auto bytes = read_file_prefix("/etc/papersize", 64)) {
    std::string text(bytes->begin(), bytes->end());
    if (auto paper = paper_from_name(text.substr(0, text.find('\n')))) settings.paper = *paper;
  }
  return settings;
}

PdfPageLayout pdf_page_layout(const PdfPageSettings& settings, const PrintOptions& options, int form_columns) {
  PdfPageLayout l;
  l.page_width = paper_width(settings.paper);
  l.page_height = paper_height(settings.paper);
  l.left = settings.margin_x;
  l.top = settings.margin_y;
  double usable_width = l.page_width - 2 * settings.margin_x;
  double usable_height = l.page_height - 2 * settings.margin_y;

  // Also stays the pitch when the columns fit at none of the three.
  l.cpi = 17;
  if (!options.small_text) {
    // Widest cells first, so the first fit gives the largest text: 80 columns at 10 need 576
    // points, exactly Letter's usable width, but A4 has 559.276 and gets 12.
    for (int cpi : PITCHES) {
      if (form_columns * POINTS_PER_INCH / cpi <= usable_width + 1e-6) {
        l.cpi = cpi;
        break;
      }
    }
  }
  l.lpi = options.eight_lpi ? 8 : 6;
  l.cell_width = POINTS_PER_INCH / l.cpi;
  l.line_height = POINTS_PER_INCH / l.lpi;
  // The tolerance keeps a line that fits exactly: Letter at six per inch gives 768 / 12 = 64.
  int fit = std::max(1, static_cast<int>(std::floor(usable_height / l.line_height + 1e-6)));
  l.lines_per_page = options.lines_per_page > 0 ? std::min(options.lines_per_page, fit) : fit;
  return l;
}

}  // namespace qlwn
