/*
 * Asks a Y/N question before a destructive command, or agrees silently at a low message level.
 */
#include "editor/confirm.h"

#include "screen/dialogs/message_box.h"
#include "shell/program.h"

namespace qlwn {

bool editor_confirm(Program& p, int from_level, const HelpList& help, const std::string& title,
                    const std::vector<std::string>& lines, const std::string& question) {
  if (p.config.message_level < from_level) return true;
  // The third entry counts the lines plus the blank and the question: four lines give "6".
  MessageText text = {title, "", std::to_string(lines.size() + 2)};
  text.insert(text.end(), lines.begin(), lines.end());
  text.push_back("");
  text.push_back(question);
  return message_box(p, 'Y', MSG_CENTRED, 1, help, text) == 'Y';
}

}  // namespace qlwn
