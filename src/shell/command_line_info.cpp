/*
 * Looks through the arguments for --help or --version and returns the text to print, leaving the
 * output and the exit to the caller. Arguments are compared whole and in order, and others are
 * passed over, so a /c=FILE before --help does not hide it.
 */
#include "shell/command_line_info.h"

namespace qlwn {

namespace {

constexpr char USAGE[] =
    "Usage: qlwn [/c=FILE] [/m=FILE]\n"
    "       qlwn --help | --version\n"
    "\n"
    "Quillon: a full-screen forms designer, filler and printer.\n"
    "\n"
    "  /c=FILE    configuration file (default: QLWN.CNF in the current directory,\n"
    "             else $XDG_CONFIG_HOME/qlwn/QLWN.CNF when it exists)\n"
    "  /m=FILE    macro file (default: QLWN.MAC, looked for in the same places)\n"
    "  --help     print this help and exit\n"
    "  --version  print the version and exit\n"
    "\n"
    "Environment:\n"
    "  QLWN_LPT1 ... QLWN_LPT4  the printers LPT1 to LPT4: a file or device (written\n"
    "                           to at its end), or |program args (the print job on\n"
    "                           the program's standard input, e.g. '|lp -o raw');\n"
    "                           unset: the file LPT1.PRN ... in the current directory\n"
    "  QLWN_PROGRAM_KEY         the program key of form encryption (forms encrypted\n"
    "                           with one key open only with the same key)\n"
    "  ESCDELAY                 milliseconds to tell a lone Esc from the start of a\n"
    "                           key sequence (default 25)\n"
    "\n"
    "The terminal must be at least 80 columns by 24 lines. The manual page is\n"
    "qlwn(1); F1 shows help on every screen.\n";

}  // namespace

std::optional<std::string> command_line_info(const std::vector<std::string>& args) {
  // With "--version --help" the version text is returned and the second switch is never looked at.
  for (const std::string& arg : args) {
    if (arg == "--help") return std::string(USAGE);
    // The leading std::string makes + join text; two plain character arrays cannot be added.
    if (arg == "--version") return std::string("qlwn (Quillon) ") + QLWN_VERSION + "\n";
  }
  // No value, as opposed to an empty text, tells the caller to go on and start the program.
  return std::nullopt;
}

}  // namespace qlwn
