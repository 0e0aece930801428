/*
 * Prints the form in memory by adding its pages to a PDF document that the job owns, so successive
 * forms of one job continue the same document. Each page's bytes move to job.out and are written
 * before the next page is built. The document's closing bytes come only when finish() is called on
 * the job's document.
 */
#include "print/drivers/pdf_driver.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <memory>

#include "forms/form_model.h"
#include "macros/key_reader.h"
#include "platform/printer_sink.h"
#include "print/pdf/pdf_document.h"
#include "print/print_run.h"
#include "screen/dialogs/dialog_scope.h"
#include "screen/window.h"
#include "shell/program.h"

namespace qlwn {

namespace {

struct PdfJobDocument : JobDocument {
  explicit PdfJobDocument(const PdfPageSettings& settings) : pdf(settings) {}
  void finish(PrintJob& job) override {
    pdf.finish();
    pdf.take_bytes(job.out);
  }
  PdfDocument pdf;
};

// The first call creates the document and hands its ownership to the job; later calls return the
// same one. A job document of another type would be replaced.
PdfDocument& job_pdf(PrintJob& job) {
  auto* doc = dynamic_cast<PdfJobDocument*>(job.document.get());
  if (!doc) {
    auto made = std::make_unique<PdfJobDocument>(pdf_page_settings_from_environment());
    doc = made.get();
    job.document = std::move(made);
  }
  return doc->pdf;
}

// A PDF is one whole document: a regular file the port writes to starts
// afresh with each print job instead of growing by another document.
void start_file_afresh(PrinterSink& sink) {
  struct stat st;
  // Truncation needs an open, non-empty regular file and a sink that has neither written nor
  // buffered anything; pipes and devices are left alone.
  if (sink.fd >= 0 && sink.bytes_written == 0 && sink.buffer.empty() && ::fstat(sink.fd, &st) == 0 &&
      S_ISREG(st.st_mode) && st.st_size > 0)
    (void)!::ftruncate(sink.fd, 0);
}

}  // namespace

bool print_pdf_form(Program& p, PrintJob& job) {
  // Must be read before job_pdf(), which sets job.document.
  const bool first_form = !job.document;
  PdfDocument& pdf = job_pdf(job);
  if (std::string problem = pdf.error(); !problem.empty()) {
    report_failed_print(p, problem);
    return true;
  }
  const Form& form = p.form;
  const PrintOptions& o = job.options;
  pdf.set_title(pdf_form_title(form.settings));
  const PdfPageLayout layout = pdf_page_layout(pdf.settings(), o, form.settings.columns);
  const int pages = form_page_count(std::min(form.settings.lines, FORM_MAX_LINES), layout);
  const int copies = std::max(1, o.copies);

  Screen& s = p.screen;
  DialogScope progress(p);
  WindowRecord& win = progress.open(8, 10, 14, 70, "Printing Form");
  win_printf(s, " Printer name:  %s", p.config.printer_name.c_str());
  win_printf(s, "\n Printing form:  %s", form.settings.file_name.c_str());
  win_printf(s, "\n Page size:  %.0f by %.0f points, %d cpi, %d lpi", layout.page_width, layout.page_height, layout.cpi,
             layout.lpi);
  win_puts(s, "\n ");
  int row = win.cur_row, col = win.cur_col;

  // The sink is opened (or a printer program started) for this run.
  printer_ready(p);
  // Comes after printer_ready(), since the descriptor is needed, and only for the first form, or a
  // later one would erase pages already written.
  if (first_form) start_file_afresh(job.sink);
  bool abandoned = false;
  for (int copy = 1; copy <= copies && !abandoned; ++copy) {
    for (int page = 0; page < pages; ++page) {
      win_goto(s, row, col, &win);
      win_printf(s, "Printing copy %d of %d, page %d of %d  ", copy, copies, page + 1, pages);
      s.show();
      pdf.add_page(form, o, layout, page * layout.lines_per_page, layout.lines_per_page);
      pdf.take_bytes(job.out);
      // A failed write ends the run without asking about a waiting key.
      if (!write_and_check(p, job) || (key_available(p) && abandon_dialog(p))) {
        abandoned = true;
        break;
      }
    }
  }
  return abandoned || job.failures.abandoned;
}

}  // namespace qlwn
