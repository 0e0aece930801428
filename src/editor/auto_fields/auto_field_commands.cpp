// Auto number, date and time: Ctrl+N, Ctrl+D and Ctrl+T set up the fields of
// a master form; Ctrl+F feeds the date or time into either kind of form.
#include "editor/auto_fields/auto_date_time_setup.h"
#include "editor/auto_fields/auto_number_setup.h"
#include "editor/auto_fields/feed_date_time.h"
#include "editor/commands/command_families.h"
#include "platform/key_codes.h"

namespace qlwn {

namespace {

using namespace keys;
using namespace CommandFlags;

EditorNext feed(Program& p, int) {
  feed_date_time(p);
  return EditorNext::Continue;
}

constexpr EditorCommand ROWS[] = {
    {ctrl('F'), 704, feed, RedrawAfter},
    {ctrl('N'), 705, runs<auto_number_setup>, MasterOnly | RedrawAfter},
    {ctrl('D'), 706, runs<auto_date_setup>, MasterOnly | RedrawAfter},
    {ctrl('T'), 707, runs<auto_time_setup>, MasterOnly | RedrawAfter},
};

}  // namespace

std::span<const EditorCommand> auto_field_commands() { return ROWS; }

}  // namespace qlwn
