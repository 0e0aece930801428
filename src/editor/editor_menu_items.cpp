/*
 * Fills a menu table with the editor's command menu: first the layout (widths and counts), then
 * one row per item with its code, padded label and help line. A code's hundreds select the top
 * item and the remainder the entry below it, so 403 is the third entry under the fourth top item,
 * 400. The same codes stand in the command rows, where F2 and 401 share one row, so renumbering an
 * item here means changing its command row too. The layout arrays and the rows describe the same
 * menu and have to be changed together.
 */
#include "editor/editor_menu_items.h"

#include "screen/menus/menu_table.h"
#include "screen/window.h"

namespace qlwn {

// Overwrites whatever the caller's table held. The keys named in the help lines are plain text:
// the binding itself is in the command rows, so moving a command to another key means editing its
// help line here as well.
void build_editor_menu(MenuTable& t) {
  // Starting from a default table keeps fields that are not set below from carrying over values of
  // an earlier menu.
  t = MenuTable{};
  t.id = MENU_ID_EDITOR;
  t.title = framed_title("Editor Menu");
  // E is the first letter of Exit, the last top item, and of no other top label.
  t.escape_letter = 'E';
  // Top labels are padded with blanks to exactly this width, as in "Manual  " with two blanks.
  // Eight slots of 8 take 64 columns, before any spacing between them.
  t.slot_width = 8;
  // One width per top item, in bar order, equal to the padded length of the labels in that
  // drop-down. The fourth is 10 because of labels such as "ResizeForm", and the fifth is 9 for
  // "Bold Char" and "UnderLine". A longer label needs a larger width here, and the other labels of
  // its group need padding to match.
  t.drop_widths = {8, 8, 8, 10, 9, 10, 10, 8};
  // The number of codes ending in 00, from 100 to 800; both arrays hold one entry for each of
  // them.
  t.top_count = 8;
  // Entries below each top item, not counting the top item's own row: the fourth value, 11, covers
  // 401 to 411. The values add up to 57, which with the 8 top rows gives the 65 rows below. Adding
  // or removing an entry changes the count at its group's position.
  t.sub_counts = {7, 10, 3, 11, 3, 10, 10, 3};
  // clang-format off
  menu_fill(t, {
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
  // clang-format on
}

}  // namespace qlwn
