// Reading PDF files in tests with the poppler tools: pdfinfo fields,
// pdftotext -layout text and pdftoppm grey pixels.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qlwn::test {

// Whether pdfinfo, pdftotext and pdftoppm can be run.
bool pdf_tools_available();

// Writes bytes to a file; false on failure.
bool write_bytes(const std::string& path, const std::vector<uint8_t>& bytes);

// A field of `pdfinfo` ("Pages", "Page size", "Title"), its value trimmed;
// empty when pdfinfo fails or lacks it.
std::string pdf_info(const std::string& path, const std::string& field);

// `pdftotext -layout` of the whole file, with characters placed on a grid
// of `pitch` points (-fixed) so that each stands in its column.
std::string pdf_layout_text(const std::string& path, double pitch);

// A grey image of part of a page rendered at `dpi`: pixels 0 (black) to 255
// (white), row by row; the region is given in points from the page's
// top-left corner.
struct GreyImage {
  int width = 0, height = 0;
  std::vector<uint8_t> pixels;
  double scale = 1;                   // pixels per point
  double origin_x = 0, origin_y = 0;  // the region's corner, in points
  // The pixel at a point of the page (in points); 255 outside the region.
  int at(double x_pt, double y_pt) const;
};
GreyImage pdf_render_grey(const std::string& path, int page, int dpi, double x_pt, double y_pt, double w_pt,
                          double h_pt);

}  // namespace qlwn::test
