/*
 * Detects unsaved changes by hashing the bytes the form encodes to and comparing the result with
 * the hash kept at the last read or save.
 */
#include "forms/form_changed.h"

#include <vector>

#include "forms/form_file_codec.h"
#include "forms/form_model.h"

namespace qlwn {

uint64_t form_content_checksum(const Form& form) {
  // FNV-1a over the file bytes.
  uint64_t h = 0xcbf29ce484222325ull;
  for (uint8_t b : encode_form(form)) {
    h ^= b;
    h *= 0x100000001b3ull;
  }
  return h;
}

void form_mark_saved(Form& form) { form.saved_checksum = form_content_checksum(form); }

bool form_changed(const Form& form) {
  // With no hash kept yet, a newly constructed form serves as the reference.
  if (!form.saved_checksum) return form_content_checksum(form) != form_content_checksum(Form{});
  return form_content_checksum(form) != *form.saved_checksum;
}

}  // namespace qlwn
