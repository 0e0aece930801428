// The parallel printer ports LPT1 to LPT4 as byte sinks. Each port is named by
// the environment variable QLWN_LPT1 .. QLWN_LPT4: a path (a file or a device,
// opened for append) or "|program args" (the program is started without a
// shell, with the print job on its standard input). When the variable is not
// set the port is the file LPT1.PRN (etc.) in the current directory.
//
// A port is "ready" when its sink is open and the last write to it succeeded.
// Bytes are collected in a buffer and written in large pieces; a failed write
// keeps the unwritten bytes, makes the port not ready and stays visible until
// the caller retries, drops the bytes or closes the sink.
//
// Writes never block: while a sink takes nothing (a FIFO nobody reads, a
// stalled device, a program that does not read its input) the sink asks its
// `wait` function again and again, which keeps the keyboard live; a sink
// that stays stalled fails as "not ready". A printer program's output goes to
// /dev/null, never onto the screen.
#pragma once

#include <sys/types.h>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace qlwn {

constexpr int PRINTER_PORTS = 4;
constexpr size_t PRINTER_BUFFER_SIZE = 1 << 16;
// How long a sink without a `wait` function may take nothing before it
// counts as not ready.
constexpr int PRINTER_STALL_MS = 5000;

// The answer of a sink's `wait` function: wait more, give up as "not ready"
// (the printer stalled), or stop because the user abandoned the print.
enum class SinkWait { MORE, STALLED, ABANDON };

struct PrinterSink {
  PrinterSink() = default;
  PrinterSink(const PrinterSink&) = delete;
  PrinterSink& operator=(const PrinterSink&) = delete;
  ~PrinterSink();  // closes an open sink

  // Where each port goes; empty means "as the environment says".
  std::array<std::string, PRINTER_PORTS> targets;

  int port = -1;        // the port whose sink is open, -1 for none
  int fd = -1;          // file, device or the write end towards the program
  pid_t child = -1;     // the program of a "|program" sink
  std::string path;     // the file or program the open sink writes to
  bool failed = false;  // the last write failed (or the sink could not be opened)
  std::string error;    // what went wrong, for messages
  std::vector<uint8_t> buffer;
  uint64_t bytes_written = 0;  // bytes that reached the sink since it was opened
  // Called while the sink takes nothing, or a program sink has not ended
  // after its input was closed; `stall_began` is true on the first call of
  // each stall. It waits a little (watching the keyboard) and answers. When
  // it is empty the sink waits PRINTER_STALL_MS at most.
  std::function<SinkWait(bool stall_began)> wait;
};

// What a port is connected to: the environment's value or the default file.
std::string prn_target(const PrinterSink& s, int port);

// Opens the sink of a port (closing another open port first). Opening an
// already open port does nothing. Returns whether the port is ready.
bool prn_open(PrinterSink& s, int port);

// Writes one byte to the port (opening it when needed). Returns whether the
// port is ready afterwards (a printer status of 0x90 after the write).
bool prn_write_byte(PrinterSink& s, int port, uint8_t byte);
bool prn_write(PrinterSink& s, int port, const uint8_t* bytes, size_t n);

// Whether the port is ready; opens its sink when it is not open yet.
bool prn_status(PrinterSink& s, int port);

// Writes out what is buffered. Returns whether everything reached the sink;
// on failure the bytes stay buffered for a retry.
bool prn_flush(PrinterSink& s);

// Forgets bytes that could not be written and clears the failure, so that
// printing can go on (the user chose to ignore the error).
void prn_discard_failed(PrinterSink& s);

// Flushes and closes the open sink; for a program sink, waits for it to end.
// Returns whether everything was written and the program ended with status 0.
// A program that has not ended when the wait gives up is left running:
// prn_program_running tells, prn_close waits again, prn_abandon ends it.
bool prn_close(PrinterSink& s);
bool prn_program_running(const PrinterSink& s);

// Drops what is buffered, closes the sink and ends its program at once.
void prn_abandon(PrinterSink& s);

}  // namespace qlwn
