/*
 * Turns the argument list of the print program into a PrintCommand or a single error message.
 * parse_print_command works in two stages: a loop reads the arguments one by one and checks each
 * value by itself, then the checks after it reject combinations that do not go together. Those
 * later checks rely on the defaults of PrintCommand to tell whether an option was given. The first
 * error ends the parse.
 */
#include "print/script/print_command_line.h"

#include <cstdlib>

#include "platform/ascii.h"
#include "print/pdf/pdf_page_settings.h"

namespace qlwn {

namespace {

// The ranges stated here are repeated as limits in parse_print_command, so the two must be changed
// together.
constexpr char USAGE[] =
    "Usage: qlwn-print [OPTION]... FORM...\n"
    "       qlwn-print [OPTION]... --merge DATA FORM\n"
    "       qlwn-print [OPTION]... --numbered N MASTER\n"
    "\n"
    "Prints Quillon forms with their stored print options on the configured\n"
    "printer type (PDF included), without the full-screen interface.\n"
    "\n"
    "  --config FILE   configuration file (default: QLWN.CNF in the current\n"
    "                  directory, else $XDG_CONFIG_HOME/qlwn/QLWN.CNF)\n"
    "  --copies N      print N copies of each form (1-255) instead of the stored count\n"
    "  --port LPTn     print on port LPT1 to LPT4 instead of the configured one\n"
    "  --output PATH   write the printer's output to the file PATH instead\n"
    "                  (- for standard output)\n"
    "  --paper NAME    letter or a4, the paper of the PDF printer type\n"
    "  --merge DATA    print the completed FORM once per record of the database DATA\n"
    "  --numbered N    print N sequentially numbered copies of MASTER (1-999),\n"
    "                  advancing the auto number stored in it\n"
    "  --help          print this help and exit\n"
    "  --version       print the version and exit\n"
    "\n"
    "All forms, copies and records of one run are one print job: for the PDF\n"
    "printer type, one PDF document. Errors go to standard error; the exit\n"
    "status is 0 when everything printed, 1 on any failure, 2 on a wrong command\n"
    "line. The ports are named by QLWN_LPT1 ... QLWN_LPT4 as for qlwn(1).\n";

// A whole number from min to max; nullopt otherwise.
std::optional<int> number_in(const std::string& text, int min, int max) {
  // Four digits at most keep the value within 9999, so atoi cannot overflow. The limit is on
  // length, so "00005" is refused although its value is 5.
  if (text.empty() || text.size() > 4) return std::nullopt;
  for (char c : text)
    if (c < '0' || c > '9') return std::nullopt;
  int n = std::atoi(text.c_str());
  if (n < min || n > max) return std::nullopt;
  return n;
}

}  // namespace

const char* print_command_usage() { return USAGE; }

std::optional<PrintCommand> parse_print_command(const std::vector<std::string>& args, std::string& error) {
  PrintCommand cmd;
  bool options_end = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // A lone "-" and an empty argument count as form names, and so does everything after "--".
    if (options_end || arg.size() < 2 || arg[0] != '-' || arg == "-") {
      cmd.forms.push_back(arg);
      continue;
    }
    if (arg == "--") {
      options_end = true;
      continue;
    }
    // Parsing goes on after --help and --version, so a wrong option later on the line is still
    // reported.
    if (arg == "--help") {
      cmd.help = true;
      continue;
    }
    if (arg == "--version") {
      cmd.version = true;
      continue;
    }
    // Every other option takes a value: the next argument or "=value".
    std::string name = arg, value;
    // The split is at the first "=", so "--output=a=b" gives the value "a=b".
    size_t eq = arg.find('=');
    if (eq != std::string::npos) {
      name = arg.substr(0, eq);
      value = arg.substr(eq + 1);
    } else if (i + 1 < args.size()) {
      // The next argument is taken whatever it looks like, which is how "--output -" gets its
      // dash. Advancing i keeps the value from being read again as a form or an option.
      value = args[++i];
    } else {
      error = "option " + arg + " needs a value";
      return std::nullopt;
    }
    if (name == "--config") {
      cmd.config_file = value;
    } else if (name == "--copies") {
      auto n = number_in(value, 1, 255);
      if (!n) {
        error = "--copies takes a number from 1 to 255, not '" + value + "'";
        return std::nullopt;
      }
      cmd.copies = *n;
    } else if (name == "--port") {
      std::string upper = value;
      upper_in_place(upper);
      // The comparison ignores case: "lpt2" becomes "LPT2" and is stored as port 1, since cmd.port
      // counts from 0.
      if (upper.size() != 4 || upper.compare(0, 3, "LPT") != 0 || upper[3] < '1' || upper[3] > '4') {
        error = "--port takes LPT1, LPT2, LPT3 or LPT4, not '" + value + "'";
        return std::nullopt;
      }
      cmd.port = upper[3] - '1';
    } else if (name == "--output") {
      if (value.empty()) {
        error = "--output needs a file name";
        return std::nullopt;
      }
      cmd.output = value;
    } else if (name == "--paper") {
      // The name is only checked here; cmd.paper keeps the text as it was typed.
      if (!paper_from_name(value)) {
        error = "--paper takes letter or a4, not '" + value + "'";
        return std::nullopt;
      }
      cmd.paper = value;
    } else if (name == "--merge") {
      cmd.merge_data = value;
    } else if (name == "--numbered") {
      auto n = number_in(value, 1, 999);
      if (!n) {
        error = "--numbered takes a number from 1 to 999, not '" + value + "'";
        return std::nullopt;
      }
      cmd.numbered = *n;
    } else {
      error = "unknown option " + name;
      return std::nullopt;
    }
  }
  // Help and version need no form, so they return before the checks on combinations.
  if (cmd.help || cmd.version) return cmd;
  // Port 0 is LPT1, so "not given" is -1 and the test has to be >= 0.
  if (cmd.port >= 0 && !cmd.output.empty()) {
    error = "--port and --output cannot be given together";
    return std::nullopt;
  }
  if (!cmd.merge_data.empty() && cmd.numbered) {
    error = "--merge and --numbered cannot be given together";
    return std::nullopt;
  }
  if (cmd.forms.empty()) {
    error = "no form to print";
    return std::nullopt;
  }
  // Merging and numbering work on forms[0] alone, so a second name is an error and is not silently
  // passed over.
  if ((!cmd.merge_data.empty() || cmd.numbered) && cmd.forms.size() != 1) {
    error = std::string(cmd.numbered ? "--numbered" : "--merge") + " prints exactly one form";
    return std::nullopt;
  }
  return cmd;
}

}  // namespace qlwn
