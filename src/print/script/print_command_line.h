// The command line of qlwn-print, the program that prints forms from
// scripts without the full-screen interface.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace qlwn {

struct PrintCommand {
  std::string config_file;  // empty: QLWN.CNF found as qlwn finds it
  int copies = 0;           // 0: each form's stored copies
  int port = -1;            // 0 to 3 for LPT1 to LPT4; -1: the configuration's
  std::string output;       // a file for the printer's output instead of the port's
  std::string paper;        // "letter" or "a4" for the PDF type; empty: QLWN_PAPER and the system's
  std::string merge_data;   // --merge: the database printed into the one form
  int numbered = 0;         // --numbered: copies of the one master, numbered
  std::vector<std::string> forms;
  bool help = false;
  bool version = false;
};

// Reads the arguments (without the program name). Returns the command, or
// sets `error` to what is wrong and returns nullopt.
std::optional<PrintCommand> parse_print_command(const std::vector<std::string>& args, std::string& error);

// The usage text of --help.
const char* print_command_usage();

}  // namespace qlwn
