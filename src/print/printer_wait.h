// Waiting on a printer that takes no data, and closing it at the end of a
// print. A sink never blocks: while it waits the keyboard stays live (a key
// asks whether to abandon), and a printer that stays stalled becomes a
// printer error (Retry, Ignore or Abandon).
#pragma once

namespace qlwn {

struct Program;
struct PrinterSink;

// The answers a print has given to printer errors so far.
struct PrintFailures {
  bool ignored = false;    // Ignore: later failures are dropped silently
  bool abandoned = false;  // Abandon: nothing more is sent
};

// Sets the sink's wait function for the scope's lifetime; an abandon answered
// while waiting is recorded in `failures`.
class PrinterWaitScope {
 public:
  PrinterWaitScope(Program& p, PrinterSink& sink, PrintFailures& failures);
  ~PrinterWaitScope();
  PrinterWaitScope(const PrinterWaitScope&) = delete;
  PrinterWaitScope& operator=(const PrinterWaitScope&) = delete;

 private:
  PrinterSink& sink_;
};

// Closes the sink at the end of a print. A printer program that does not
// end is asked about like any printer error: Retry waits again, Ignore and
// Abandon end it. An abandoned print is ended without flushing. Returns
// whether everything reached the printer.
bool close_printer(Program& p, PrinterSink& sink, PrintFailures& failures);

}  // namespace qlwn
