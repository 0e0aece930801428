#include "editor/key_dispatch.h"

#include "editor/cell_toggles.h"
#include "editor/cursor_movement.h"
#include "editor/editor.h"
#include "editor/editor_screen.h"
#include "editor/palette_keys.h"
#include "editor/resize_form.h"
#include "editor/save_leave.h"
#include "editor/tab_enter.h"
#include "editor/typing.h"
#include "forms/encryption.h"
#include "forms/fill_out.h"
#include "forms/form_model.h"
#include "math/formula_management.h"
#include "print/print_setup.h"
#include "platform/key_codes.h"
#include "screen/dialogs/message_box.h"
#include "shell/program.h"

namespace qlwn {

namespace {

using namespace keys;

// Alt+-: Enter key mode and the completed to master conversion.
void additional_commands(Program& p) {
  int choice = message_box(p, 'O', MSG_CENTRED, 1, HelpList{105},
                           {"Additional Command Menu", "FE", "6", "    More Commands for Quillon", "",
                            "E  Enter key mode - db or wp (toggles)",
                            "F  Form type conversion - completed to master", "",
                            "What is your choice (E or F)? "});
  if (choice == 'E')
    p.config.enter_mode = p.config.enter_mode == 'W' ? 'D' : 'W';
  else if (choice == 'F')
    form_to_master(p);
}

// Commands that open windows or change many cells redraw everything after.
void redraw_all(Program& p) {
  editor_fit_view(p);
  editor_draw_title(p);
  editor_draw_status(p);
  editor_force_redraw(p);
}

// F2: the size dialog, then overwrite mode and the view at the origin.
void resize_from_editor(Program& p) {
  EditorView& v = p.form.view;
  v.block_marked = false;
  form_recolour_all(p);
  p.abandon = false;
  resize_form(p);
  if (!p.abandon) {
    v.insert_mode = 0;
    v.top_line = v.left_column = v.cursor_row = v.cursor_column = 0;
  }
  redraw_all(p);
  if (!p.abandon && p.editor.has_border) v.cursor_row = v.cursor_column = 1;
}

}  // namespace

EditorNext dispatch_key(Program& p, int key) {
  const bool master = p.form.settings.type != FORM_COMPLETED;
  switch (key) {
    case RIGHT: cursor_right(p); break;
    case LEFT: cursor_left(p); break;
    case UP: cursor_up(p); break;
    case DOWN: cursor_down(p); break;
    case PGUP: page_up(p); break;
    case PGDN: page_down(p); break;
    case HOME: view_home(p); break;
    case END: view_end(p); break;
    case CTRL_HOME: form_home(p); break;
    case CTRL_END: form_end(p); break;
    case CTRL_PGUP: jump_top(p); break;
    case CTRL_PGDN: jump_bottom(p); break;
    case CTRL_LEFT: jump_left(p); break;
    case CTRL_RIGHT: jump_right(p); break;
    case TAB: tab_forward(p); break;
    case SHIFT_TAB: tab_back(p); break;
    case ENTER: enter_key(p); break;
    case INS: toggle_insert_mode(p); break;
    case DEL:
    case ctrl('G'): delete_at_cursor(p); break;
    case BACKSPACE: backspace(p); break;
    case alt('B'): toggle_cell_flag(p, CellFlags::Bold); break;
    case alt('U'): toggle_cell_flag(p, CellFlags::Underline); break;
    case alt('1'): toggle_cell_flag(p, CellFlags::Attr1); break;
    case alt('2'): toggle_cell_flag(p, CellFlags::Attr2); break;
    case alt('3'): toggle_cell_flag(p, CellFlags::Attr3); break;
    case alt('4'): toggle_cell_flag(p, CellFlags::Attr4); break;
    case alt('O'): toggle_protection(p); break;
    case F10: break;  // from the menu: editing resumes
    case ESC: return EditorNext::Leave;
    case ctrl('S'):
      save_form_option(p, false);
      redraw_all(p);
      break;
    case alt('X'): {
      bool leave = save_form_option(p, true);
      if (leave) return EditorNext::Leave;
      redraw_all(p);
      break;
    }
    case ALT_MINUS:
      additional_commands(p);
      redraw_all(p);
      break;
    case F2:
      if (!master) {
        error_beep(p);
        break;
      }
      resize_from_editor(p);
      break;
    case ctrl('Z'):
      toggle_encryption(p);
      form_recolour_all(p);
      redraw_all(p);
      break;
    case ctrl('N'):
    case ctrl('D'):
    case ctrl('T'):
    case F3: case F4: case F5: case F6: case F7: case F8: case F9:
    case alt('I'): case ctrl('V'): case alt('S'): case alt('E'): case alt('H'): case alt('V'):
    case alt('C'): case alt('M'): case alt('D'): case ctrl('K'): case CTRL_ENTER: case ctrl('Y'):
    case alt('G'): case alt('P'): case alt('K'): case alt('Y'): case alt('L'): case ctrl('B'):
    case ctrl('F'): case ctrl('A'): case ctrl('E'): case ctrl('W'): case ctrl('R'): case alt('W'):
    case alt('F'): case alt('R'): case alt('T'): case ctrl('L'): case alt('N'): case alt('J'):
    case ctrl('P'):
      print_setup_and_run(p);
      redraw_all(p);
      break;
    case ctrl('U'):
      math_menu(p);
      redraw_all(p);
      break;
    case alt('Q'):
      // Commands of families that are not built yet.
      error_beep(p);
      break;
    default: {
      int ch = palette_character(p, key);
      type_key(p, ch >= 0 ? ch : key);
      break;
    }
  }
  return EditorNext::Continue;
}

}  // namespace qlwn
