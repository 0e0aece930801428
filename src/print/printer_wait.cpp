/*
 * Keeps the keyboard live while a sink waits for its printer, and settles the end of a print. The
 * wait callback and close_printer share one PrintFailures, so an abandon during printing also
 * decides how the sink is closed.
 */
#include "print/printer_wait.h"

#include "macros/key_reader.h"
#include "platform/printer_sink.h"
#include "print/print_run.h"
#include "shell/program.h"

namespace qlwn {

namespace {

// A printer that takes no data this long counts as not ready (about five
// seconds).
constexpr Ticks PRINTER_STALL_TICKS = 91;

}  // namespace

PrinterWaitScope::PrinterWaitScope(Program& p, PrinterSink& sink, PrintFailures& failures) : sink_(sink) {
  // The lambda is mutable so that start survives between calls. It holds p and failures by
  // reference, so both must outlive the scope.
  sink_.wait = [&p, &failures, start = Ticks{0}](bool stall_began) mutable {
    if (stall_began) start = clock_ticks(p.screen);
    kbd_wait(p.screen, 1);
    if (key_available(p)) {
      if (abandon_dialog(p)) {
        failures.abandoned = true;
        return SinkWait::ABANDON;
      }
      // Time spent in the dialog must not count as a stall.
      start = clock_ticks(p.screen);
    }
    return clock_ticks(p.screen) - start >= PRINTER_STALL_TICKS ? SinkWait::STALLED : SinkWait::MORE;
  };
}

PrinterWaitScope::~PrinterWaitScope() { sink_.wait = nullptr; }

bool close_printer(Program& p, PrinterSink& sink, PrintFailures& failures) {
  if (failures.abandoned) {
    prn_abandon(sink);
    return false;
  }
  bool closed = prn_close(sink);
  // Retry closes again and rechecks; any answer other than Retry or Ignore counts as abandoning.
  while (prn_program_running(sink)) {
    int answer = ask_critical_error(p);
    if (answer == 'R') {
      closed = prn_close(sink);
      continue;
    }
    prn_abandon(sink);
    if (answer == 'I')
      failures.ignored = true;
    else
      failures.abandoned = true;
  }
  return closed && !failures.abandoned;
}

}  // namespace qlwn
