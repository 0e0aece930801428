// The files the LaserJet soft-font driver (type E) downloads from the
// current directory: print macros, soft fonts and the fonts' motion files.
// The names are built as the font packages name them; a file is found in
// any letter case.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace qlwn {

struct PrintOptions;
class AnyCaseDirectory;

// Print macro k (1 to 15): "Macro01P.HPM", "Macro01L.HPM" in landscape.
std::string macro_file_name(int k, bool landscape);
// Soft font f (0 to 9): "Fnt01N6N.SFP"; S for small text, 8 for eight lines
// per inch, V for very dark, .SFL in landscape.
std::string font_file_name(int font, const PrintOptions& options, bool landscape);
// A font's horizontal (kind "HM") or vertical ("VM") motion file: the font's
// name with the extension kind + P or L.
std::string motion_file_name(const std::string& font_name, const char* kind, bool landscape);

// The bytes of a macro or font file found in `directory` in any letter case:
// nothing when there is none, it is not a regular file, it is larger than the
// bound or a read fails.
std::optional<std::vector<uint8_t>> read_download_file(const AnyCaseDirectory& directory, const std::string& name);

// The motion value of a motion file: its first line (at most 6 characters,
// up to a carriage return or line feed), without leading and trailing
// blanks; empty when there is no such file.
std::string read_motion_value(const AnyCaseDirectory& directory, const std::string& name);

}  // namespace qlwn
