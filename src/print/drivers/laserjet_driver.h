// The LaserJet soft-font driver (type E): downloads the print macros and
// soft fonts the form uses, then composes the page in four passes,
// positioning by row and column. Copies are the printer's own.
#pragma once

namespace qlwn {

struct LaserJetFonts;
struct PrintJob;
class AnyCaseDirectory;
struct Program;

// The whole type E print of the form in memory. Returns true when the user
// abandoned it.
bool print_laserjet_form(Program& p, PrintJob& job);

// Downloads the referenced print macros (marks in `fonts`). Returns false
// when a failed write abandoned the job.
bool download_macros(Program& p, PrintJob& job, const AnyCaseDirectory& here, LaserJetFonts& fonts, bool landscape);
// Downloads the referenced soft fonts with their motion values.
bool download_fonts(Program& p, PrintJob& job, const AnyCaseDirectory& here, LaserJetFonts& fonts, bool landscape);

}  // namespace qlwn
