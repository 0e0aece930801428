// A PDF document of form pages, drawn with cairo. Every character stands in
// its column at the layout's pitch and line spacing; line-drawing characters
// are joined vector lines, shading and block characters filled areas; bold
// cells use the bold face and underlined cells get a line; protected cells
// are left out under Clear Forms Overlay; the print-macro characters and the
// field marker print as blanks. The PDF's bytes collect in the document as
// pages are finished, for the caller to take and send on.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "print/pdf/pdf_page_settings.h"

namespace qlwn {

struct Form;
struct FormSettings;
class OutputBuffer;

// Line-drawing lines are this thick, and the two lines of a double line this
// far apart (centre to centre), as parts of the smaller side of a cell.
constexpr double BOX_LINE_THICKNESS = 0.08;
constexpr double BOX_LINE_SPACING = 0.3;

class PdfDocument {
 public:
  explicit PdfDocument(const PdfPageSettings& settings);
  ~PdfDocument();
  PdfDocument(const PdfDocument&) = delete;
  PdfDocument& operator=(const PdfDocument&) = delete;

  // Empty while the document is good; otherwise what went wrong (no font
  // found, a cairo error).
  std::string error() const;
  const PdfPageSettings& settings() const { return settings_; }

  // The document's title (UTF-8); the first call counts.
  void set_title(const std::string& title);
  // Draws one page: `count` form lines from `first_line` (0-based).
  void add_page(const Form& form, const PrintOptions& options, const PdfPageLayout& layout, int first_line, int count);
  // Ends the document; its last bytes follow. Nothing can be added after.
  void finish();
  bool finished() const { return finished_; }
  int page_count() const { return pages_; }
  // Moves the bytes produced so far to the end of `out`.
  void take_bytes(std::vector<uint8_t>& out);
  void take_bytes(OutputBuffer& out);

 private:
  struct Cairo;
  PdfPageSettings settings_;
  std::unique_ptr<Cairo> cairo_;
  std::vector<uint8_t> bytes_;
  bool titled_ = false;
  bool finished_ = false;
  int pages_ = 0;
};

// The pages one copy of a form takes.
int form_page_count(int form_lines, const PdfPageLayout& layout);

// Draws every copy of a form (each copy from a new page) into a document.
void add_form_pages(PdfDocument& doc, const Form& form, const PrintOptions& options);

// The PDF of one form with its copies, as bytes; `error` (when given) says
// what went wrong when the result is empty.
std::vector<uint8_t> render_form_pdf(const Form& form, const PrintOptions& options, const PdfPageSettings& settings,
                                     std::string* error = nullptr);

// A form's title in the PDF: its description and its file name (without the
// directory), in UTF-8.
std::string pdf_form_title(const FormSettings& settings);

}  // namespace qlwn
