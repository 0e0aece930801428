// The four passes in which the LaserJet soft-font driver (type E) composes a
// page: 1 outline and font-0 text, 2 text in the other fonts, 3 shading for
// bold cells, 4 the print macros at the print-macro characters. Each pass is
// started, run line by line (so that the caller can offer to abandon between
// lines) and ended.
#pragma once

#include "print/drivers/laserjet_commands.h"

namespace qlwn {

struct Form;
struct PrintJob;

struct LaserJetPass {
  int number = 1;          // 1 to 4
  bool underline = false;  // the printer's underline is on
  int font = 0;            // the font selected last
};

void laserjet_pass_start(PrintJob& job, const LaserJetFonts& fonts, LaserJetPass& pass);
// One form line of the pass; `last` for the form's last line.
void laserjet_pass_line(PrintJob& job, const Form& form, const LaserJetFonts& fonts, LaserJetPass& pass, int line,
                        bool last);
void laserjet_pass_end(PrintJob& job, const LaserJetFonts& fonts, LaserJetPass& pass);

}  // namespace qlwn
