#include "print/pdf/pdf_document.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "forms/form_model.h"
#include "platform/cp437.h"
#include "print/output_buffer.h"
#include "print/pdf/box_drawing.h"
#include "print/pdf/cairo_library.h"
#include "print/pdf/rect_runs.h"
#include "print/printer_types.h"

namespace qlwn {

namespace {

// The font the pages are set in, looked up through fontconfig: a
// monospaced face that has the glyphs of code page 437.
constexpr const char* FONT_PATTERN = "DejaVu Sans Mono:spacing=mono";

constexpr uint8_t FIRST_SHADE = 176;  // ░ ▒ ▓
constexpr uint8_t LAST_SHADE = 178;
constexpr uint8_t FULL_BLOCK = 219;  // █ ▄ ▌ ▐ ▀
constexpr uint8_t LAST_BLOCK = 223;
// Ink coverage of the shading characters 176 to 178, as grey levels.
constexpr double SHADE_GREY[3] = {0.75, 0.5, 0.25};

// The loaded cairo: a document calls nothing before it has checked that it
// loaded.
const CairoLibrary& lib() { return *load_cairo_library(); }

cairo_status_t append_bytes(void* closure, const unsigned char* data, unsigned int length) {
  auto* bytes = static_cast<std::vector<uint8_t>*>(closure);
  bytes->insert(bytes->end(), data, data + length);
  return CAIRO_STATUS_SUCCESS;
}

cairo_font_face_t* find_face(bool bold) {
  FcPattern* pattern = lib().FcNameParse(reinterpret_cast<const FcChar8*>(FONT_PATTERN));
  if (!pattern) return nullptr;
  lib().FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  lib().FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  lib().FcDefaultSubstitute(pattern);
  FcResult result;
  FcPattern* match = lib().FcFontMatch(nullptr, pattern, &result);
  lib().FcPatternDestroy(pattern);
  if (!match) return nullptr;
  // cairo keeps its own reference to the pattern.
  cairo_font_face_t* face = lib().cairo_ft_font_face_create_for_pattern(match);
  lib().FcPatternDestroy(match);
  if (lib().cairo_font_face_status(face) != CAIRO_STATUS_SUCCESS) {
    lib().cairo_font_face_destroy(face);
    return nullptr;
  }
  return face;
}

// A face at the size of one layout, with the glyph of every code page 437
// character.
struct SizedFont {
  cairo_scaled_font_t* font = nullptr;
  std::array<unsigned long, 256> glyph{};
  double x_offset = 0;  // centres the glyph in its cell

  void reset() {
    if (font) lib().cairo_scaled_font_destroy(font);
    font = nullptr;
  }
  void make(cairo_font_face_t* face, double size, double cell_width) {
    reset();
    cairo_matrix_t matrix, identity;
    lib().cairo_matrix_init_scale(&matrix, size, size);
    lib().cairo_matrix_init_identity(&identity);
    cairo_font_options_t* options = lib().cairo_font_options_create();
    // Metrics as designed, not snapped to a pixel grid: the page is vector.
    lib().cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    lib().cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    font = lib().cairo_scaled_font_create(face, &matrix, &identity, options);
    lib().cairo_font_options_destroy(options);
    for (int c = 0; c < 256; ++c) {
      std::string_view utf8 = cp437_utf8(static_cast<uint8_t>(c));
      cairo_glyph_t* glyphs = nullptr;
      int count = 0;
      lib().cairo_scaled_font_text_to_glyphs(font, 0, 0, utf8.data(), static_cast<int>(utf8.size()), &glyphs, &count,
                                             nullptr, nullptr, nullptr);
      glyph[c] = count > 0 ? glyphs[0].index : 0;
      lib().cairo_glyph_free(glyphs);
    }
    cairo_text_extents_t extents;
    lib().cairo_scaled_font_text_extents(font, "M", &extents);
    x_offset = (cell_width - extents.x_advance) / 2;
  }
};

// Advance of one glyph of a monospaced face at size 1, as the PDF's font
// widths give it (in thousandths of the size): readers place the glyphs of
// a string by those widths, so a cell this wide keeps every glyph of a long
// line exactly in its column.
double unit_advance(cairo_font_face_t* face) {
  SizedFont probe;
  probe.make(face, 1.0, 0.0);
  double advance = -2 * probe.x_offset;
  probe.reset();
  return advance > 0 ? std::round(advance * 1000) / 1000 : 0.6;
}

// Fills the rectangles in the current colour, runs joined first.
void fill_rects(cairo_t* cr, std::vector<PaintRect>& rects) {
  if (rects.empty()) return;
  join_rect_runs(rects);
  for (const PaintRect& r : rects) lib().cairo_rectangle(cr, r.x, r.y, r.w, r.h);
  lib().cairo_fill(cr);
}

bool is_greek(uint8_t ch) { return ch >= FIRST_GREEK_CHAR && ch <= LAST_GREEK_CHAR; }

}  // namespace

struct PdfDocument::Cairo {
  std::string load_error;  // why cairo could not be loaded
  cairo_surface_t* surface = nullptr;
  cairo_t* cr = nullptr;
  cairo_font_face_t* regular = nullptr;
  cairo_font_face_t* bold = nullptr;
  SizedFont regular_sized, bold_sized;
  int sized_cpi = 0, sized_lpi = 0;
  double font_size = 0;
  // A page's shapes and glyphs, kept from page to page to reuse the space.
  BoxDrawingRects boxes;
  std::vector<PaintRect> solid, shades[3];
  std::vector<cairo_glyph_t> regular_glyphs, bold_glyphs;

  void clear_page() {
    boxes.clear();
    solid.clear();
    for (auto& shade : shades) shade.clear();
    regular_glyphs.clear();
    bold_glyphs.clear();
  }

  ~Cairo() {
    regular_sized.reset();
    bold_sized.reset();
    if (cr) lib().cairo_destroy(cr);
    if (surface) lib().cairo_surface_destroy(surface);
    if (regular) lib().cairo_font_face_destroy(regular);
    if (bold) lib().cairo_font_face_destroy(bold);
  }

  void size_fonts(const PdfPageLayout& l) {
    if (l.cpi == sized_cpi && l.lpi == sized_lpi) return;
    sized_cpi = l.cpi;
    sized_lpi = l.lpi;
    // As wide as the cell allows (then each glyph's advance is the cell and
    // a line is one plain run of text), and no taller than an em per line:
    // letters with descenders and the capitals below still do not touch.
    font_size = std::min(l.cell_width / unit_advance(regular), l.line_height);
    regular_sized.make(regular, font_size, l.cell_width);
    bold_sized.make(bold, font_size, l.cell_width);
  }
};

PdfDocument::PdfDocument(const PdfPageSettings& settings) : settings_(settings), cairo_(std::make_unique<Cairo>()) {
  Cairo& c = *cairo_;
  if (!load_cairo_library(&c.load_error)) return;
  c.regular = find_face(false);
  c.bold = find_face(true);
  c.surface = lib().cairo_pdf_surface_create_for_stream(append_bytes, &bytes_, paper_width(settings.paper),
                                                        paper_height(settings.paper));
  c.cr = lib().cairo_create(c.surface);
}

PdfDocument::~PdfDocument() {
  if (!finished_) finish();
}

std::string PdfDocument::error() const {
  if (!cairo_->load_error.empty()) return cairo_->load_error;
  if (!cairo_->regular || !cairo_->bold)
    return "no monospaced font found through fontconfig (" + std::string(FONT_PATTERN) + ")";
  cairo_status_t status = lib().cairo_surface_status(cairo_->surface);
  if (status == CAIRO_STATUS_SUCCESS) status = lib().cairo_status(cairo_->cr);
  if (status != CAIRO_STATUS_SUCCESS) return std::string("cairo: ") + lib().cairo_status_to_string(status);
  return {};
}

void PdfDocument::set_title(const std::string& title) {
  if (titled_ || finished_ || !error().empty()) return;
  titled_ = true;
  lib().cairo_pdf_surface_set_metadata(cairo_->surface, CAIRO_PDF_METADATA_TITLE, title.c_str());
}

void PdfDocument::add_page(const Form& form, const PrintOptions& options, const PdfPageLayout& l, int first_line,
                           int count) {
  if (finished_ || !error().empty()) return;
  Cairo& c = *cairo_;
  cairo_t* cr = c.cr;
  c.size_fonts(l);
  lib().cairo_pdf_surface_set_size(c.surface, l.page_width, l.page_height);

  const double cw = l.cell_width, lh = l.line_height;
  const double pen = std::min(cw, lh);
  const double thickness = pen * BOX_LINE_THICKNESS, spacing = pen * BOX_LINE_SPACING;
  const double baseline_drop = lh / 2 + c.font_size * 0.35;
  const double underline_drop = baseline_drop + c.font_size * 0.12, underline_height = c.font_size * 0.06;
  const int columns = std::min(form.settings.columns, FORM_MAX_COLUMNS);
  const int last = std::min({first_line + count, form.settings.lines, FORM_MAX_LINES});

  c.clear_page();
  BoxDrawingRects& boxes = c.boxes;
  std::vector<PaintRect>& solid = c.solid;
  std::vector<PaintRect>(&shades)[3] = c.shades;
  std::vector<cairo_glyph_t>&regular = c.regular_glyphs, &bold = c.bold_glyphs;
  for (int line = std::max(first_line, 0); line < last; ++line) {
    const double top = l.top + (line - first_line) * lh;
    const double baseline = top + baseline_drop;
    // The cells between two glyphs of one face on a line are filled with
    // its blank glyph: the line then stays one run of text with no position
    // adjustments, which keeps the page's text short and quick to write.
    int last_column[2] = {-1, -1};
    for (int col = 0; col < columns; ++col) {
      uint8_t flags = form.flag(line, col);
      if (options.clear_overlay && (flags & CellFlags::Protected)) continue;
      uint8_t ch = form.cell(line, col).ch;
      const double x = l.left + col * cw;
      if (flags & CellFlags::Underline) solid.push_back({x, top + underline_drop, cw, underline_height});
      if (ch == ' ' || ch == 0 || ch == CHAR_FIELD_MARKER || is_greek(ch)) continue;
      if (is_box_drawing(ch)) {
        box_drawing_rects(ch, x, top, cw, lh, thickness, spacing, boxes);
      } else if (ch >= FIRST_SHADE && ch <= LAST_SHADE) {
        shades[ch - FIRST_SHADE].push_back({x, top, cw, lh});
      } else if (ch >= FULL_BLOCK && ch <= LAST_BLOCK) {
        PaintRect r{x, top, cw, lh};
        if (ch == 220) r = {x, top + lh / 2, cw, lh / 2};  // lower half
        if (ch == 221) r = {x, top, cw / 2, lh};           // left half
        if (ch == 222) r = {x + cw / 2, top, cw / 2, lh};  // right half
        if (ch == 223) r = {x, top, cw, lh / 2};           // upper half
        solid.push_back(r);
      } else {
        bool is_bold = flags & CellFlags::Bold;
        const SizedFont& f = is_bold ? c.bold_sized : c.regular_sized;
        std::vector<cairo_glyph_t>& run = is_bold ? bold : regular;
        int& previous = last_column[is_bold];
        if (previous >= 0)
          for (int blank = previous + 1; blank < col; ++blank)
            run.push_back({f.glyph[' '], l.left + blank * cw + f.x_offset, baseline});
        previous = col;
        run.push_back({f.glyph[ch], x + f.x_offset, baseline});
      }
    }
  }

  for (int k = 0; k < 3; ++k) {
    lib().cairo_set_source_rgb(cr, SHADE_GREY[k], SHADE_GREY[k], SHADE_GREY[k]);
    fill_rects(cr, shades[k]);
  }
  lib().cairo_set_source_rgb(cr, 0, 0, 0);
  fill_rects(cr, solid);
  fill_rects(cr, boxes.bands);
  lib().cairo_set_source_rgb(cr, 1, 1, 1);
  fill_rects(cr, boxes.gaps);
  lib().cairo_set_source_rgb(cr, 0, 0, 0);
  fill_rects(cr, boxes.lines);
  if (!regular.empty()) {
    lib().cairo_set_scaled_font(cr, c.regular_sized.font);
    lib().cairo_show_glyphs(cr, regular.data(), static_cast<int>(regular.size()));
  }
  if (!bold.empty()) {
    lib().cairo_set_scaled_font(cr, c.bold_sized.font);
    lib().cairo_show_glyphs(cr, bold.data(), static_cast<int>(bold.size()));
  }
  lib().cairo_show_page(cr);
  ++pages_;
}

void PdfDocument::finish() {
  if (finished_) return;
  finished_ = true;
  if (cairo_->surface) lib().cairo_surface_finish(cairo_->surface);
}

void PdfDocument::take_bytes(std::vector<uint8_t>& out) {
  out.insert(out.end(), bytes_.begin(), bytes_.end());
  bytes_.clear();
}

void PdfDocument::take_bytes(OutputBuffer& out) {
  out.append(bytes_.data(), bytes_.size());
  bytes_.clear();
}

int form_page_count(int form_lines, const PdfPageLayout& layout) {
  int per_page = std::max(1, layout.lines_per_page);
  return std::max(1, (form_lines + per_page - 1) / per_page);
}

void add_form_pages(PdfDocument& doc, const Form& form, const PrintOptions& options) {
  const PdfPageLayout layout = pdf_page_layout(doc.settings(), options, form.settings.columns);
  const int lines = std::min(form.settings.lines, FORM_MAX_LINES);
  const int copies = std::max(1, options.copies);
  const int pages = form_page_count(lines, layout);
  for (int copy = 0; copy < copies; ++copy)
    for (int page = 0; page < pages; ++page)
      doc.add_page(form, options, layout, page * layout.lines_per_page, layout.lines_per_page);
}

std::vector<uint8_t> render_form_pdf(const Form& form, const PrintOptions& options, const PdfPageSettings& settings,
                                     std::string* error) {
  std::vector<uint8_t> bytes;
  PdfDocument doc(settings);
  doc.set_title(pdf_form_title(form.settings));
  add_form_pages(doc, form, options);
  doc.finish();
  std::string problem = doc.error();
  if (error) *error = problem;
  if (problem.empty()) doc.take_bytes(bytes);
  return bytes;
}

std::string pdf_form_title(const FormSettings& settings) {
  std::string title;
  for (char ch : settings.description) title += cp437_utf8(static_cast<uint8_t>(ch));
  while (!title.empty() && title.back() == ' ') title.pop_back();
  std::string name = settings.file_name.substr(settings.file_name.find_last_of('/') + 1);
  if (!name.empty()) title += title.empty() ? name : " (" + name + ")";
  return title;
}

}  // namespace qlwn
