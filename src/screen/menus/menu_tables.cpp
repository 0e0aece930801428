/*
 * Builds the contents of the main and editor menus: each builder resets the table, sets its
 * layout, then lets fill place the labels and help lines by code. What is visible depends on
 * top_count and sub_counts, not on what was filled, and the main menu uses this to hold back its
 * resume items. Call show_resume_item after building the main menu, since building sets the counts
 * back. Labels, widths and counts stand in separate lists and have to agree.
 */
#include <initializer_list>

#include "screen/menus/menu_table.h"
#include "screen/window.h"

namespace qlwn {

namespace {

// One row of a menu's contents: code n * 100 for bar item n, n * 100 + r for
// item r of its drop-down.
struct MenuEntry {
  // For a drop-down row this is also the code menu_run returns, so renumbering a row changes what
  // its caller receives.
  int code;
  // The first letter is the key that picks the item, and the earlier of two equal letters wins:
  // codes 101 and 102 both start with Q, so Q picks 101.
  const char* label;
  // menu_run cuts this text after 77 characters to fit its one-row help window.
  const char* help;
};

// Places texts and leaves the counts alone, so a row beyond its count is stored but not shown. The
// texts are copied into the table's strings, and a code listed twice keeps the later row.
void fill(MenuTable& t, std::initializer_list<MenuEntry> entries) {
  for (const MenuEntry& e : entries) {
    // Code 302 gives bar 2 and item 2, which is stored at sub_labels[2][1].
    int bar = e.code / 100 - 1, item = e.code % 100;
    // Code 50 gives bar -1, 1300 gives bar 12 and 113 gives item 13; such rows are dropped
    // silently. The bar limit is that of bar_labels, which has 12 places although the drop-down
    // arrays have 14.
    if (bar < 0 || bar >= MENU_MAX_BAR || item > MENU_MAX_SUB) continue;
    // A multiple of 100 is the bar item itself; without this branch its index item - 1 would be
    // -1.
    if (item == 0) {
      t.bar_labels[bar] = e.label;
      t.bar_help[bar] = e.help;
    } else {
      t.sub_labels[bar][item - 1] = e.label;
      t.sub_help[bar][item - 1] = e.help;
    }
  }
}

// Items shown at the start. Create shows 1 of its 2 rows, and Edit, Fillout and Revise show 2 of
// their 3; the last row of each stays hidden until show_resume_item raises the count. A count can
// hide rows at the end of a list only, so the resume row has to keep the highest code there.
constexpr std::array<int, 8> MAIN_SUB_COUNTS = {11, 1, 2, 2, 2, 4, 6, 2};

}  // namespace

void build_main_menu(MenuTable& t) {
  // Drops the texts and counts of an earlier build, which also hides the resume items again.
  t = MenuTable{};
  t.id = MENU_ID_MAIN;
  // menu_run shows the title as given, so the framing is added here.
  t.title = framed_title("Quillon v2.5");
  // Esc on the bar acts as this key. Q begins Quit, so Esc opens that drop-down and does not leave
  // the menu; a letter that begins no bar label would just beep.
  t.escape_letter = 'Q';
  // Bar labels are padded or cut to this width. With the blank after each, items stand 9 columns
  // apart, and the drop-downs follow the same step.
  t.slot_width = 8;
  // Each width fits the labels below that bar item, as longer ones are cut. The position matters
  // too: the eighth drop-down starts at column 3 + 9 * 7 = 66 and with width 8 ends at 6 + 63 + 8
  // = 77, within the 80 columns.
  t.drop_widths = {8, 8, 10, 10, 10, 10, 8, 8};
  // Has to match the rows 100 to 800 below: a ninth bar row would be stored but not shown until
  // this is raised.
  t.top_count = 8;
  // Copies 8 counts into an array of 14; the remaining slots keep the 0 of the reset.
  for (size_t i = 0; i < MAIN_SUB_COUNTS.size(); ++i) t.sub_counts[i] = MAIN_SUB_COUNTS[i];
  // The rows may stand in any order, since fill goes by the code. Adding one to a drop-down also
  // means raising its count, and its label has to fit the drop-down's width.
  fill(t, {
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
}

// Uncovers the last row of a drop-down by raising its count; the text is there since the menu was
// built. bar_item counts from 1, hence the - 1 in the indexes. Repeating a call changes nothing,
// and no branch hides a row again. menu_has_item reads the same counts, so it accepts the resume
// code from then on.
void show_resume_item(MenuTable& t, int bar_item) {
  switch (bar_item) {
    case MAIN_BAR_CREATE: t.sub_counts[MAIN_BAR_CREATE - 1] = 2; break;
    case MAIN_BAR_EDIT: t.sub_counts[MAIN_BAR_EDIT - 1] = 3; break;
    case MAIN_BAR_FILLOUT: t.sub_counts[MAIN_BAR_FILLOUT - 1] = 3; break;
    case MAIN_BAR_REVISE: t.sub_counts[MAIN_BAR_REVISE - 1] = 3; break;
    // The other bar items hold no row back, so their counts stay as built.
    default: break;
  }
}

void build_editor_menu(MenuTable& t) {
  t = MenuTable{};
  t.id = MENU_ID_EDITOR;
  t.title = framed_title("Editor Menu");
  // Esc on the bar opens the Exit drop-down, where one more choice is needed to leave the menu.
  t.escape_letter = 'E';
  t.slot_width = 8;
  // The fifth drop-down is 9 wide because its longest labels, such as UnderLine, have 9
  // characters; with 8 they would lose the last one.
  t.drop_widths = {8, 8, 8, 10, 9, 10, 10, 8};
  t.top_count = 8;
  // These equal the numbers of rows listed below, so the editor menu shows all its items from the
  // start. A drop-down has room for 12, which leaves one place under TextFunc with its 11.
  t.sub_counts = {7, 10, 3, 11, 3, 10, 10, 3};
  // The keys named in brackets are part of the help text and bind nothing here; a changed key has
  // to be changed in its help line as well.
  fill(t, {
    {100, "Manual  ", "On-Line manual.  Use F1 in specific areas for more information."},
    {101, "General ", "General information on Quillon and the editor you are now in."},
    {102, "BlockOps", "Basic information on using the block operations to best advantage."},
    {103, "FileOps ", "File operations -- Covers import, export, and other related areas."},
    {104, "Printing", "Printing related information.  General information."},
    {105, "UserMath", "User selectable math:  How to set it up, what it can do, etc."},
    {106, "DataFlds", "How to use the tilde (~) to simulate data fields for completed forms."},
    {107, "Other   ", "Other general information to make using Quillon easier."},
    {200, "BlockOps", "Block operations -- Mark block, unmark, copy, delete, etc."},
    {201, "Start   ", "Start block -- Mark the start/beginning of text block.  (Alt+S)"},
    {202, "End     ", "End block -- Mark the end of the text block.  (Alt+E)"},
    {203, "Move    ", "Move the marked block to the current cursor position.  (Alt+M)"},
    {204, "Copy    ", "Copy the marked block to the current cursor position.  (Alt+C)"},
    {205, "Delete  ", "Delete the marked block of text.  (Alt+D)"},
    {206, "Hide    ", "Hide the marked block of text.  (Alt+H)"},
    {207, "Visible ", "Visible block -- Make the marked block visible again.  (Alt+V)"},
    {208, "AddAttr ", "Add attributes to marked block - underline, bold, user attributes.  (Ctrl+A)"},
    {209, "BoxDraw ", "Draw a box around the inside of the marked block.  (Ctrl+B)"},
    {210, "RemvAttr", "Remove or erase attributes in the marked block.  (Ctrl+E)"},
    {300, "FileOps ", "File operations -- Saving form to file, export, import, etc."},
    {301, "SaveForm", "Save the current form to disk and resume edit.  (Ctrl+S)"},
    {302, "Write   ", "Write (export) text to a disk file.  (Ctrl+W)"},
    {303, "Read    ", "Read (import) text from a disk file into the current form.  (Ctrl+R)"},
    {400, "TextFunc", "Text editing functions -- Resize form, markers, conversion, etc."},
    {401, "ResizeForm", "Resize the form by specifying the new number of lines/columns.  (F2)"},
    {402, "AddMarkers", "Add field markers (~s) throughout the unprotected form area.  (F3)"},
    {403, "DeleteMark", "Delete field markers (~s) throughout the unprotected form area.  (F4)"},
    {404, "Clear Form", "Clear ALL unprotected text in the form.  Be careful!  (F9)"},
    {405, "Notepad   ", "Notepad -- Use to store information between forms.  (Alt+N)"},
    {406, "Word Wrap ", "Wordwrap - Start wordwrap within a block of the form.  (Alt+W)"},
    {407, "LineDelete", "Delete the line the cursor is on.  Be careful in completed forms.  (Ctrl+Y)"},
    {408, "InsertLine", "Insert a line where the cursor is.  Be careful in cmp forms.  (Ctrl+Enter)"},
    {409, "SearchFind", "Find the specified text (search).  (Alt+F)"},
    {410, "TxtReplace", "Text search and replace.  Search for a string and replace it.  (Alt+R)"},
    {411, "VertclText", "Vertical text (text rotation).  (Alt+T)"},
    {500, "CharFunc", "Single character editing functions -- Bold, underline, etc."},
    {501, "Bold Char", "Bold the character the cursor is sitting on.  (Alt+B)"},
    {502, "UnderLine", "Underline the character the cursor is sitting on.  (Alt+U)"},
    {503, "RemovePro", "Remove/unprotect the character the cursor is on (cmp forms only).  (Alt+O)"},
    {600, "Graphics", "Graphic operations like graphics walkaround, patch, etc."},
    {601, "Draw Line ", "Draw a line.  Do once for each end of line.  (F5)"},
    {602, "Erase Line", "Erase a line.  Do once for each end of line.  (F6)"},
    {603, "BorderDraw", "Draw a border around the form.  (F7)"},
    {604, "UndoBorder", "Erase the border around the form (outer characters).  (F8)"},
    {605, "GraphicWlk", "Graphics walkaround using the cursor to draw figures.  (Alt+G)"},
    {606, "Patch Form", "Patch the form to make the graphics solid.  (Alt+P)"},
    {607, "Huge Char ", "Draw a string of large characters in a 8 by 8 box.  (Ctrl+L)"},
    {608, "AutoGridGn", "Automatic grid generator -- Mark a block first!  (Alt+K)"},
    {609, "LinePalett", "Line graphics palette selection (1-4, single/double combinations). (Alt+L)"},
    {610, "CFOGridGen", "Generate a Clear Forms Overlay (CFO) grid (for pre-printed forms).  (Alt+Y)"},
    {700, "Other   ", "Other operations -- Printing, math, auto number/date/time, etc."},
    {701, "Print Form", "Print the form currently visible.  (Ctrl+P)"},
    {702, "Show Deflt", "Show information on the defaults set up in the editor.  (Alt+I)"},
    {703, "EncDecrypt", "Encrypt/Decrypt entire form.  Toggles state each time key is used. (Ctrl+Z)"},
    {704, "FeedDateTm", "Feed the current date/time into the form at the cursor location.  (Ctrl+F)"},
    {705, "NumbAutoSt", "Auto number setup for the form.  (Ctrl+N)"},
    {706, "DateAutoSt", "Auto date setup for the form.  (Ctrl+D)"},
    {707, "TimeAutoSt", "Auto time setup for the form.  (Ctrl+T)"},
    {708, "UserMathOp", "User defined math operations.  (Ctrl+U)"},
    {709, "VerboseHlp", "Verbose - Help message level.  (Ctrl+V)"},
    {710, "AddCommand", "Additional command menu - Enter key mode, FOF->FRM, etc.  (Alt+-)"},
    {800, "Exit    ", "Edit form.  I'm all done with the command menu."},
    {801, "SaveExit", "Save the form, exit the editor, and return to the main menu.  (Alt+X)"},
    {802, "MainMenu", "Main Menu -- Exit editor and return main menu.  Don't save the form!"},
    {803, "ResumeEd", "Resume editing of the current form.  Exit this command menu."},
  });
}

}  // namespace qlwn
