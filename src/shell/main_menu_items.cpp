/*
 * Fills the main menu's table with its title, widths, item counts and the list of codes, labels
 * and help lines. The list holds the Resume items from the start, but the counts stop short of
 * them, so they stay hidden until show_resume_item raises the count of their drop-down. The codes
 * of the drop-down items are the ones main_menu_dispatch switches on, so the two must be changed
 * together.
 */
#include "shell/main_menu_items.h"

#include <array>

#include "screen/menus/menu_table.h"
#include "screen/window.h"

namespace qlwn {

namespace {

// Items shown at first in each drop-down, in bar order from Manual to Quit. Create shows 1 of its
// 2 items, and Edit, Fillout and Revise 2 of their 3; the other entries match the list below, such
// as 11 for codes 101 to 111. A count leaves items off the end of a drop-down, so Resume has to
// stay last, and a new item needs its count raised here.
constexpr std::array<int, 8> MAIN_SUB_COUNTS = {11, 1, 2, 2, 2, 4, 6, 2};

}  // namespace

void build_main_menu(MenuTable& t) {
  // Starting from an empty table drops the counts that show_resume_item raised, along with
  // whatever else an earlier build left behind.
  t = MenuTable{};
  t.id = MENU_ID_MAIN;
  t.title = framed_title("Quillon v2.5");
  t.escape_letter = 'Q';
  t.slot_width = 8;
  // One width for each bar item. The labels in the list are padded with blanks to match: bar
  // labels to the slot width of 8, drop-down labels to 8 or 10, so TypeName carries two blanks
  // under Edit and none under Create.
  t.drop_widths = {8, 8, 10, 10, 10, 10, 8, 8};
  // Has to agree with the eight entries of MAIN_SUB_COUNTS and of drop_widths, and with the bar
  // entries 100 to 800 in the list.
  t.top_count = 8;
  for (size_t i = 0; i < MAIN_SUB_COUNTS.size(); ++i) t.sub_counts[i] = MAIN_SUB_COUNTS[i];
  // clang-format off
  menu_fill(t, {
    {100, "Manual  ", "On-Line manual.  Use F1 in specific areas for more information."},
    {101, "Qk Start", "Quick start information on how to quickly start using Quillon."},
    {102, "Quillon ", "What is Quillon?  Overview of a full featured forms manager."},
    {103, "UsingQLN", "Using Quillon.  Basically goes over the main menu options."},
    {104, "FormsM&C", "Forms -- A discussion of master and completed forms.  What are they?"},
    {105, "Printing", "Printing tips plus info on mutiple font support for HP LaserJet printers."},
    {106, "Install ", "Brief description of how to use installation portion of Quillon."},
    {107, "Advanced", "Advanced features like wordwrap, math, macros, etc."},
    {108, "History ", "History of software improvements for Quillon."},
    {109, "Other   ", "All the information that didn't fit in the above areas had to go somewhere."},
    {110, "DocOnKVT", "KVTINFO.EXE - The latest sales documentation for KVT Publishing's packages."},
    {111, "Support ", "SUPPORT.EXE - Support information providing the latest technical usage tips."},
    {200, "Create  ", "Create a new master form (FRM)."},
    {201, "TypeName", "Type the name of a new master form (FRM) to create.  Use a new unique name."},
    {202, "ResumeEd", "Resume editing the master form (FRM) currently in memory."},
    {300, "Edit    ", "Edit an existing master form (FRM)."},
    {301, "SelectForm", "Select a master form (FRM) to edit from a directory using a color bar."},
    {302, "TypeName  ", "Type master form's (FRM) name.  No need for a directory, you know it's name."},
    {303, "ResumeEdit", "Resume editing the master form (FRM) currently in memory."},
    {400, "Fillout ", "Fill out/complete an existing master form (FRM --> FOF)."},
    {401, "SelectForm", "Select the master form to complete/fill out (FRM --> FOF) from a directory."},
    {402, "TypeName  ", "Type the master form's name to complete (FRM --> FOF).  No directory needed."},
    {403, "ResumeEdit", "Resume editing the newly created completed form (FOF) currently in memory."},
    {500, "Revise  ", "Revise an existing filled out/completed form (FOF)."},
    {501, "SelectForm", "Select completed form (FOF) to revise from a directory using a color bar."},
    {502, "TypeName  ", "Type completed form's (FOF) name. No need for directory, you know it's name."},
    {503, "ResumeEdit", "Resume editing the completed form (FOF) currently in memory."},
    {600, "Print   ", "Print a master or completed form.  Also database merge, print queue, etc."},
    {601, "Master    ", "Print a master form (FRM).  Use the tag option to print several at once."},
    {602, "Completed ", "Print a completed form (FOF).  Use the tag option to print several at once."},
    {603, "DataBaseMg", "Database merge. Print a completed form containing ^s with an ASCII database."},
    {604, "Inc&Print ", "Increment auto number in master form and print sequentially numbered copies."},
    {700, "Install ", "Install/Alter the default configuration of Quillon."},
    {701, "Retain  ", "Retain changes, save them to disk, and use these new defaults immediately."},
    {702, "Colors  ", "Change the default colors throughout Quillon."},
    {703, "Printer ", "Install default printer type and other printer related options."},
    {704, "DirSort ", "Directory sorting installation to install the sort field and direction."},
    {705, "Misc    ", "Options that didn't fit in any nice catagory (e.g. default form path, etc)."},
    {706, "Load&Use", "Load and use the defaults in the local configuration file (QLWN.CNF)."},
    {800, "Quit    ", "Quit and exit to DOS."},
    {801, "Exit-DOS", "Exit Quillon and return to DOS."},
    {802, "Run TBL ", "Run Tabulon dB, our full featured database manager (works with Quillon)."},
  });
  // clang-format on
}

// Bar items count from 1 and sub_counts from 0, hence the - 1: Edit is bar item 3, so
// sub_counts[2] goes from 2 to 3 and code 303 comes into view. The counts are set, not
// incremented, so a repeated call changes nothing.
void show_resume_item(MenuTable& t, int bar_item) {
  switch (bar_item) {
    // Create has only TypeName before its Resume item, so its full count is 2 where the others
    // have 3.
    case MAIN_BAR_CREATE: t.sub_counts[MAIN_BAR_CREATE - 1] = 2; break;
    case MAIN_BAR_EDIT: t.sub_counts[MAIN_BAR_EDIT - 1] = 3; break;
    case MAIN_BAR_FILLOUT: t.sub_counts[MAIN_BAR_FILLOUT - 1] = 3; break;
    case MAIN_BAR_REVISE: t.sub_counts[MAIN_BAR_REVISE - 1] = 3; break;
    default: break;
  }
}

}  // namespace qlwn
