#include "platform/terminal_locale.h"

#include <langinfo.h>
#include <locale.h>

#include <climits>
#include <cstring>
#include <cwchar>

#include "platform/cp437.h"

namespace qlwn {

namespace {

// Runs `f` with the environment's LC_CTYPE as the thread's locale.
template <typename F>
void with_locale(locale_t loc, F&& f) {
  locale_t old = uselocale(loc);
  f();
  uselocale(old);
}

// The code page 437 code of a byte typed in the locale; a byte that is no
// character of the locale is taken as Latin-1.
uint8_t typed_byte(unsigned char b) {
  wchar_t wc = 0;
  std::mbstate_t st{};
  char in = static_cast<char>(b);
  size_t n = std::mbrtowc(&wc, &in, 1, &st);
  char32_t cp = n == 1 ? static_cast<char32_t>(wc) : static_cast<char32_t>(b);
  int ch = unicode_to_cp437(cp);
  return ch >= 32 ? static_cast<uint8_t>(ch) : 0;
}

int locale_byte(char32_t cp) {
  char out[MB_LEN_MAX];
  std::mbstate_t st{};
  size_t n = std::wcrtomb(out, static_cast<wchar_t>(cp), &st);
  return n == 1 ? static_cast<unsigned char>(out[0]) : -1;
}

}  // namespace

TerminalLocale terminal_locale() {
  TerminalLocale t;
  locale_t loc = newlocale(LC_CTYPE_MASK, "", static_cast<locale_t>(0));
  if (loc == static_cast<locale_t>(0)) loc = newlocale(LC_CTYPE_MASK, "C", static_cast<locale_t>(0));
  if (loc == static_cast<locale_t>(0)) return t;
  t.utf8 = codeset_is_utf8(nl_langinfo_l(CODESET, loc));
  if (!t.utf8) {
    with_locale(loc, [&] {
      t.glyphs = narrow_glyph_table(locale_byte);
      for (int b = 0x80; b <= 0xFF; ++b) t.high_bytes[b - 0x80] = typed_byte(static_cast<unsigned char>(b));
    });
  }
  freelocale(loc);
  return t;
}

}  // namespace qlwn
