// Feeds arbitrary bytes to the form file reader and the header reader. A
// file the reader accepts must write back into a file that reads again to
// the same bytes.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "forms/form_file_codec.h"

namespace {

qlwn::Form& blank(qlwn::Form& f) {
  for (auto& c : f.chars) c = {' ', 0};
  std::fill(f.flags.begin(), f.flags.end(), 0);
  f.settings = qlwn::FormSettings{};
  return f;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<uint8_t> bytes(data, data + size);
  static qlwn::Form form;
  static qlwn::Form again;

  qlwn::FormInfo info;
  qlwn::decode_form_info(bytes, info, [](uint8_t) {});
  if (info.description.size() > qlwn::DESCRIPTION_MAX_LENGTH) std::abort();
  // The directory list shows only sizes the form reader would accept.
  if ((info.lines != 0 || info.columns != 0) &&
      (info.lines < qlwn::FORM_MIN_LINES || info.lines > qlwn::FORM_MAX_LINES ||
       info.columns < qlwn::FORM_MIN_COLUMNS || info.columns > qlwn::FORM_MAX_COLUMNS))
    std::abort();

  if (qlwn::decode_form(bytes, blank(form)) != qlwn::FORM_READ_OK) return 0;
  const qlwn::FormSettings& s = form.settings;
  if (s.lines < qlwn::FORM_MIN_LINES || s.lines > qlwn::FORM_MAX_LINES) std::abort();
  if (s.columns < qlwn::FORM_MIN_COLUMNS || s.columns > qlwn::FORM_MAX_COLUMNS) std::abort();

  std::vector<uint8_t> written = qlwn::encode_form(form);
  if (qlwn::decode_form(written, blank(again)) != qlwn::FORM_READ_OK) std::abort();
  if (qlwn::encode_form(again) != written) std::abort();
  return 0;
}
