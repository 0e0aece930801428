// The single door for keys: every menu, dialog, list and the editor reads
// its keys here, so that the key queue, macros and the global keys (F1,
// Alt+=, Ctrl+X, Ctrl+Q, Shift+F1..F10, Ctrl+O) reach every screen.
#pragma once

namespace qlwn {
struct Program;

// Waits for and returns the next key code.
int key_get(Program& p);
// As key_get, with a-z changed to A-Z.
int key_get_upper(Program& p);
// Whether a key is waiting (queued, played or typed), without taking it.
bool key_available(Program& p);
}  // namespace qlwn
