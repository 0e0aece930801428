/*
 * Runs the poppler tools through run_program and turns their output into fields, text and grey
 * pixels. Each call starts a tool on the file at the given path, so the PDF must be written out
 * first. Rendering also leaves a crop file beside the PDF.
 */
#include "support/pdf_tools.h"

#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

#include "support/tmux_session.h"

namespace qlwn::test {

bool pdf_tools_available() {
  const char* path = std::getenv("PATH");
  for (const char* tool : {"pdfinfo", "pdftotext", "pdftoppm"}) {
    bool found = false;
    std::istringstream dirs(path ? path : "");
    for (std::string dir; !found && std::getline(dirs, dir, ':');)
      found = ::access((dir + "/" + tool).c_str(), X_OK) == 0;
    if (!found) return false;
  }
  return true;
}

bool write_bytes(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

std::string pdf_info(const std::string& path, const std::string& field) {
  int status = -1;
  std::istringstream in(run_program({"pdfinfo", path}, &status));
  std::string line;
  while (std::getline(in, line)) {
    // The colon must follow the name directly, so "Page" does not match the line "Pages: 3".
    if (line.rfind(field + ":", 0) != 0) continue;
    std::string value = line.substr(field.size() + 1);
    value.erase(0, value.find_first_not_of(' '));
    return value;
  }
  return {};
}

std::string pdf_layout_text(const std::string& path, double pitch) {
  return run_program({"pdftotext", "-layout", "-fixed", std::to_string(pitch), path, "-"});
}

int GreyImage::at(double x_pt, double y_pt) const {
  // floor, unlike a plain cast, sends a point just outside the region to -1 instead of 0, so it
  // reads as 255.
  int x = static_cast<int>(std::floor((x_pt - origin_x) * scale));
  int y = static_cast<int>(std::floor((y_pt - origin_y) * scale));
  if (x < 0 || y < 0 || x >= width || y >= height) return 255;
  return pixels[static_cast<size_t>(y) * width + x];
}

GreyImage pdf_render_grey(const std::string& path, int page, int dpi, double x_pt, double y_pt, double w_pt,
                          double h_pt) {
  GreyImage image;
  image.scale = dpi / 72.0;
  int x = static_cast<int>(std::floor(x_pt * image.scale)), y = static_cast<int>(std::floor(y_pt * image.scale));
  // The origin is recomputed from the whole pixel where the crop starts. At 100 dpi, 10 points are
  // 13.9 pixels; the crop starts at 13, so the origin becomes 9.36 and at() stays aligned with the
  // pixels.
  image.origin_x = x / image.scale;
  image.origin_y = y / image.scale;
  std::string out = path + ".crop";
  int status = -1;
  run_program({"pdftoppm", "-gray", "-r", std::to_string(dpi), "-f", std::to_string(page), "-l", std::to_string(page),
               "-x", std::to_string(x), "-y", std::to_string(y), "-W",
               std::to_string(static_cast<int>(std::ceil(w_pt * image.scale))), "-H",
               std::to_string(static_cast<int>(std::ceil(h_pt * image.scale))), "-singlefile", path, out},
              &status);
  std::ifstream in(out + ".pgm", std::ios::binary);
  std::string magic;
  int maxval = 0;
  in >> magic >> image.width >> image.height >> maxval;
  // Exactly one whitespace byte parts the header from the pixels; skipping more could swallow
  // pixels with such values.
  in.get();
  // Without a valid header the image has width 0, and at() gives 255 for every point.
  if (magic != "P5" || maxval != 255) return {};
  image.pixels.resize(static_cast<size_t>(image.width) * image.height);
  in.read(reinterpret_cast<char*>(image.pixels.data()), static_cast<std::streamsize>(image.pixels.size()));
  return image;
}

}  // namespace qlwn::test
