#include "print/print_job.h"

#include "platform/printer_sink.h"

namespace qlwn {

void PrintJob::send_sequence(const Sequence& s) {
  int n = s.count <= SEQUENCE_BYTES ? s.count : SEQUENCE_BYTES;
  put(s.bytes.data(), static_cast<size_t>(n));
}

void PrintJob::send_sequence(int number) { send_sequence(sequence(number)); }

bool PrintJob::write_when_full() {
  // A sink that is not open fails on every write at once, as it always has:
  // the failure is asked about after the line, not at the end of the block.
  if (out.size() >= PRINT_BLOCK_BYTES || sink.fd < 0) return write();
  return !sink.failed;
}

bool PrintJob::write() {
  bool ok = out.empty() ? !sink.failed : prn_write(sink, port, out.data(), out.size());
  out.clear();
  return ok;
}

}  // namespace qlwn
