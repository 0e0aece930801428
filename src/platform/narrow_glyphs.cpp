#include "platform/narrow_glyphs.h"

#include <cctype>
#include <string>

#include "platform/cp437.h"

namespace qlwn {

namespace {

// The DEC special graphics character of each shade and box-drawing character
// 176-218 (░ ▒ ▓ │ ┤ ╡ ... ┘ ┌). The set has single lines only, so double and
// mixed lines are drawn with the single line of the same shape.
constexpr std::string_view LINE_DRAWING_176 = "aaaxuuukkuxkjjjkmvwtqnttmlvwtqnvvwwmmllnnjl";

// ASCII look-alikes of the codes 0-31 (the PC's symbols: ☺ ♥ ► ◄ ↑ ↓ ▲ ▼ ...),
// 128-175 (accented letters and signs), 219-223 (the blocks, as the printers'
// draft translation gives them) and 224-255 (Greek letters and mathematics).
constexpr std::string_view LOOK_ALIKES_0 = " oo******oo*****><|!PS_|^v><L-^v";
constexpr std::string_view LOOK_ALIKES_128 = "CueaaaaceeeiiiAAEaAooouuyOUcLYPfaiounNao?--%%!<>";
constexpr std::string_view LOOK_ALIKES_219 = "#.||^";
constexpr std::string_view LOOK_ALIKES_224 = "aBGpSsutFOOd8fen=+><()/~o..vn2# ";

// Characters outside the box drawing that the DEC set also has.
struct LineDrawingExtra {
  uint8_t ch;
  char dec;
};
constexpr LineDrawingExtra LINE_DRAWING_EXTRAS[] = {
    {4, '`'},    // ◆ diamond
    {156, '}'},  // £ pound sign
    {227, '{'},  // π pi
    {241, 'g'},  // ± plus or minus
    {242, 'z'},  // ≥
    {243, 'y'},  // ≤
    {248, 'f'},  // ° degree
    {249, '~'},  // ∙ bullet
    {250, '~'},  // · middle dot
};

char look_alike(int ch) {
  if (ch < 32) return LOOK_ALIKES_0[ch];
  if (ch == 127) return '^';  // ⌂ house
  if (ch >= 128 && ch < 176) return LOOK_ALIKES_128[ch - 128];
  if (ch >= 219 && ch <= 223) return LOOK_ALIKES_219[ch - 219];
  if (ch >= 224) return LOOK_ALIKES_224[ch - 224];
  return static_cast<char>(ch);
}

// A byte a terminal shows as a character: no C0 or C1 control, no DEL.
bool shows_as_character(int b) { return b >= 0x20 && b <= 0xFF && b != 0x7F && !(b >= 0x80 && b < 0xA0); }

}  // namespace

NarrowGlyphTable narrow_glyph_table(const std::function<int(char32_t)>& locale_byte) {
  NarrowGlyphTable table;
  for (int ch = 0; ch < 256; ++ch) {
    NarrowGlyph& g = table[ch];
    if (ch >= 176 && ch <= 218) {
      g = {LINE_DRAWING_176[ch - 176], true};
      continue;
    }
    int b = locale_byte(cp437_to_unicode(static_cast<uint8_t>(ch)));
    if (shows_as_character(b)) {
      g = {static_cast<char>(b), false};
      continue;
    }
    g = {look_alike(ch), false};
    for (const LineDrawingExtra& e : LINE_DRAWING_EXTRAS)
      if (e.ch == ch) g = {e.dec, true};
  }
  return table;
}

bool codeset_is_utf8(std::string_view codeset) {
  std::string plain;
  for (char c : codeset)
    if (c != '-' && c != '_') plain += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return plain == "utf8";
}

}  // namespace qlwn
