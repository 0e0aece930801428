// One print job: where its bytes go (the sink and port), what it sends (the
// command sequences and the print options), the bytes of the line being built,
// and the state that lives for one run (the print-macro toggles, the graphics
// line buffer, the write-failure answers). A job is opened once for a single
// form or for a whole batch of forms, copies or records; line drivers append
// to it and never touch the sink themselves.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "print/output_buffer.h"
#include "print/print_options.h"
#include "print/printer_types.h"
#include "print/printer_wait.h"
#include "settings/configuration.h"

namespace qlwn {

struct PrinterSink;
struct PrintJob;

// A document that spans the whole job (the PDF of every form of a batch):
// the driver that starts it keeps it in the job, and closing the job ends it
// and sends its last bytes before the sink closes.
struct JobDocument {
  virtual ~JobDocument() = default;
  // Appends the document's remaining bytes to `job.out`.
  virtual void finish(PrintJob& job) = 0;
};

// The print run hands its bytes to the sink in blocks of this size.
constexpr size_t PRINT_BLOCK_BYTES = 1 << 16;

// What the printer keeps from one print to the next for the whole program
// run: the type 3 line-spacing remainder, in 1/180 inch.
struct PrinterCarry {
  double line_spacing_remainder = 0.0;
};

struct PrintJob {
  PrintJob(PrinterSink& sink, int port, const Configuration& config, const PrintOptions& options, PrinterCarry& carry)
      : sink(sink), port(port), config(config), options(options), carry(carry), out(PRINT_BLOCK_BYTES + 4096) {}

  PrinterSink& sink;
  int port;
  const Configuration& config;  // the printer type and its command sequences
  const PrintOptions& options;
  PrinterCarry& carry;

  // Bytes built but not yet handed to the sink: one buffer for the whole job,
  // appended to line after line and emptied a block at a time.
  OutputBuffer out;
  // The line-graphics characters of the current graphics line, by column.
  std::vector<uint8_t> line_buffer;
  // On/off state of the print-macro characters 224 to 238; cleared per copy.
  std::array<bool, GREEK_COUNT> greek_state{};
  // Write failures: once the user chose Ignore, later ones are dropped; an
  // Abandon (at a write failure or while waiting on the printer) ends the job.
  PrintFailures failures;
  // The document a whole-job driver builds; none for byte-stream printers.
  std::unique_ptr<JobDocument> document;

  void put(uint8_t b) { out.push_back(b); }
  void put(const uint8_t* bytes, size_t n) { out.append(bytes, n); }
  // A writer with room for `n` bytes at the end of the buffer; commit() keeps
  // what it wrote. For drivers that build a line byte by byte.
  ByteWriter writer(size_t n) { return ByteWriter{out.room(n)}; }
  void commit(const ByteWriter& w) { out.commit(w.at); }
  // Sequence `number` (1 to 100); an empty one for other numbers.
  const Sequence& sequence(int number) const {
    static const Sequence none{};
    return number >= 1 && number <= SEQUENCE_COUNT ? config.sequences[number - 1] : none;
  }
  // Sends a sequence's bytes (at most its 24 code bytes, whatever its count
  // says); an empty sequence sends nothing.
  void send_sequence(const Sequence& s);
  // Sends sequence `number` (1 to 100); other numbers send nothing.
  void send_sequence(int number);
  // Hands the built bytes to the sink. Whether the port is ready afterwards.
  bool write();
  // Hands them over once a block is built (the run calls it after every
  // line); whether the port is ready.
  bool write_when_full();
};

}  // namespace qlwn
