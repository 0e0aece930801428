// Marking the block: Alt+S and Alt+E set its corners (the other corner
// follows when the rectangle would turn inside out), Alt+H hides it and
// Alt+V shows it again. Only the cells whose marking changes are recoloured.
#pragma once

#include "editor/blocks/block_rect.h"

namespace qlwn {

struct Program;

// The corner rules on the marks alone: the first (or last) corner goes to
// (line, column); when the other corner then lies before (after) it in
// lines or in columns, the other corner goes there too.
void marks_set_first(EditorView& v, int line, int column);
void marks_set_last(EditorView& v, int line, int column);

void block_mark_start(Program& p);  // Alt+S
void block_mark_end(Program& p);    // Alt+E
// Alt+H: the block is no longer marked; the marks stay.
void block_hide(Program& p);
// Alt+V: marks the kept rectangle again, clipped to the form; error_beep
// when the marks form no rectangle inside the form.
void block_show(Program& p);

// Sets the block to a rectangle (or none) and recolours the cells whose
// marking changed. Block commands that move the block use it.
void block_set(Program& p, bool marked, const BlockRect& r);

// Recolours the cells of a rectangle (clipped to the planes) and puts those
// in the form window on the screen image (the terminal writer sends only
// the cells that look different).
void editor_recolour_rect(Program& p, const BlockRect& r);

}  // namespace qlwn
