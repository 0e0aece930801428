// The command line of qlwn-print.
#include "print/script/print_command_line.h"

#include <gtest/gtest.h>

namespace qlwn {
namespace {

// Options and forms may be mixed, and a value may follow its option as the next argument or after
// an equals sign. A bare -- ends the options, so --odd.FOF counts as a form. Port names ignore
// case and are stored from zero: lpt2 becomes 1.
TEST(PrintCommandLine, OptionsAndForms) {
  std::string error;
  // clang-format off
  auto cmd = parse_print_command({"--config", "Q.CNF", "--copies=3", "--port", "lpt2", "--paper", "A4", "A.FRM",
                                  "--", "--odd.FOF"},
                                 error);
  // clang-format on
  ASSERT_TRUE(cmd) << error;
  EXPECT_EQ(cmd->config_file, "Q.CNF");
  EXPECT_EQ(cmd->copies, 3);
  EXPECT_EQ(cmd->port, 1);
  EXPECT_EQ(cmd->paper, "A4");
  EXPECT_EQ(cmd->forms, (std::vector<std::string>{"A.FRM", "--odd.FOF"}));

  // A single dash is taken as the value of --output and not as an option.
  cmd = parse_print_command({"--numbered", "12", "M.FRM", "--output", "-"}, error);
  ASSERT_TRUE(cmd) << error;
  EXPECT_EQ(cmd->numbered, 12);
  EXPECT_EQ(cmd->output, "-");
  cmd = parse_print_command({"--merge", "DATA.TXT", "L.FOF"}, error);
  ASSERT_TRUE(cmd) << error;
  EXPECT_EQ(cmd->merge_data, "DATA.TXT");
  // Help is accepted without a form, which would otherwise be an error.
  EXPECT_TRUE(parse_print_command({"--help"}, error)->help);
}

TEST(PrintCommandLine, MistakesAreNamed) {
  struct Case {
    std::vector<std::string> args;
    const char* error;
  };
  // Each case holds one mistake, and the whole message must match, including the rejected value in
  // quotes. Copies are tried at 0 and 256, just outside the range 1 to 255. Options that exclude
  // each other carry valid values here, so only their combination can be refused.
  const Case cases[] = {
      {{}, "no form to print"},
      {{"--copies", "0", "A.FRM"}, "--copies takes a number from 1 to 255, not '0'"},
      {{"--copies", "256", "A.FRM"}, "--copies takes a number from 1 to 255, not '256'"},
      {{"--port", "LPT5", "A.FRM"}, "--port takes LPT1, LPT2, LPT3 or LPT4, not 'LPT5'"},
      {{"--port", "LPT1", "--output", "x", "A.FRM"}, "--port and --output cannot be given together"},
      {{"--merge", "D.TXT", "A.FOF", "B.FOF"}, "--merge prints exactly one form"},
      {{"--numbered", "3", "--merge", "D.TXT", "A.FRM"}, "--merge and --numbered cannot be given together"},
      {{"--numbered", "x", "A.FRM"}, "--numbered takes a number from 1 to 999, not 'x'"},
      {{"--paper", "legal", "A.FRM"}, "--paper takes letter or a4, not 'legal'"},
      {{"--bogus", "1", "A.FRM"}, "unknown option --bogus"},
      {{"A.FRM", "--copies"}, "option --copies needs a value"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(parse_print_command(c.args, error));
    EXPECT_EQ(error, c.error);
  }
}

}  // namespace
}  // namespace qlwn
