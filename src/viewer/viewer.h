// The document viewer: a full-screen pager over one embedded document, with
// a heading, a status line, "~" colour mark-up, jump marks on F1..F10,
// search, go to line, horizontal scrolling and printing.
#pragma once

#include "platform/platform.h"
#include "viewer/document.h"

namespace qlwn::viewer {

constexpr int TEXT_ROWS = 23;  // rows 1-23 show the document
constexpr int STATUS_ROW = 24;
constexpr int PAGE_LINES = 22;    // PgUp and PgDn
constexpr int SIDE_STEP = 20;     // Left and Right
constexpr int MAX_OFFSET = 1020;  // the horizontal offset stays in 0..1020
constexpr uint8_t HEADING_ATTR = 0x0F;
constexpr uint8_t STATUS_ATTR = 0x0F;

// Shows the document until Esc; returns the exit status (0, or 1 for a
// document whose line table does not fit its text).
int run_viewer(Platform& platform, const Document& doc);

// The status line for a top line and horizontal offset, padded to 80.
std::string status_line(int top, int offset);

}  // namespace qlwn::viewer
