#include "print/print_job.h"

#include "platform/printer_sink.h"

namespace qlwn {

void PrintJob::send_sequence(const Sequence& s) {
  int n = s.count <= SEQUENCE_BYTES ? s.count : SEQUENCE_BYTES;
  put(s.bytes.data(), static_cast<size_t>(n));
}

void PrintJob::send_sequence(int number) {
  if (number >= 1 && number <= SEQUENCE_COUNT) send_sequence(config.sequences[number - 1]);
}

bool PrintJob::write() {
  bool ok = out.empty() ? !sink.failed : prn_write(sink, port, out.data(), out.size());
  out.clear();
  return ok;
}

}  // namespace qlwn
