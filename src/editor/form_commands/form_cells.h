// The cell logic of the form-wide commands: clearing the form and adding or
// deleting field markers.
#pragma once

#include "forms/form_model.h"

namespace qlwn {

// Every unprotected cell of both planes (all 132 x 248 cells, not only those
// inside the form's size) becomes a blank with flags 0.
void clear_unprotected_cells(Form& form);

// Every unprotected cell inside the form's size that holds a blank gets a
// field marker "~"; flags stay.
void add_field_markers(Form& form);
// Every unprotected cell inside the form's size that holds a field marker
// gets a blank; flags stay.
void delete_field_markers(Form& form);

}  // namespace qlwn
