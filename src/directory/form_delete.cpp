#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "directory/form_view.h"
#include "screen/dialogs/message_box.h"
#include "shell/program.h"

namespace qlwn {

// Removes the file outright; a file that could not be removed is reported
// and counts as not deleted.
int delete_form_file(Program& p, const std::string& path) {
  int answer = message_box(p, 'Y', MSG_CENTRED, 1, HelpList{210},
                           {"Delete this form?", "", "4", "This command will delete the form that is",
                            "NOW displayed!  **** Use F1 for help! ****", "", "OK to delete this form"});
  if (answer != 'Y') return answer;
  if (::unlink(path.c_str()) != 0) {
    std::string reason = std::strerror(errno);
    error_beep(p);
    message_box(p, 'A', MSG_CENTRED, 1, HelpList{210}, {"Form Not Deleted", "", "3", "Couldn't delete:", path, reason});
    return 'N';
  }
  return 'Y';
}

}  // namespace qlwn
