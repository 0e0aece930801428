// Placing, clearing and resizing the auto number, auto date and auto time
// fields of a master form, and writing a date or time text into the form.
// Lines and columns are counted from 0 here; the fields store them from 1.
#pragma once

#include <string>

#include "forms/form_model.h"

namespace qlwn {

enum class AutoFieldKind { Date, Time };

AutoField& auto_field(FormSettings& s, AutoFieldKind kind);

// Writes text at (line, column): each cell that is not protected and lies
// inside the form's columns gets the character and flag byte 0; a protected
// cell keeps its content and the character meant for it is skipped.
void write_field_text(Form& f, int line, int column, const std::string& text);

// Whether a field of `length` cells at `column` leaves at least one column of
// the form to its right.
bool auto_field_fits(const FormSettings& s, int column, int length);

// The first number of a width: width - 1 zeros and "1".
std::string first_auto_number(int width);

// Places the auto number at (line, column), restarting it at 1, and writes its
// digits there. False, changing nothing, when it does not fit.
bool place_auto_number(Form& f, int line, int column);

enum class WidthChange { Changed, NotEnoughSpace, Invalid };

// Sets the auto number's width (2 to 9) and restarts it at 1. A placed field
// must still fit where it stands; its new digits are written there and the
// cells the old, wider number used beyond them are blanked.
WidthChange change_auto_number_width(Form& f, int width);

// Places the auto date or time at (line, column) with its current text.
// False, changing nothing, when the text does not fit.
bool place_auto_field(Form& f, AutoFieldKind kind, int line, int column, const std::string& text);

}  // namespace qlwn
