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
#pragma once

#include <sys/types.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace qlwn {

constexpr int PRINTER_PORTS = 4;
constexpr size_t PRINTER_BUFFER_SIZE = 1 << 16;

struct PrinterSink {
  PrinterSink() = default;
  PrinterSink(const PrinterSink&) = delete;
  PrinterSink& operator=(const PrinterSink&) = delete;
  ~PrinterSink();  // closes an open sink

  // Where each port goes; empty means "as the environment says".
  std::array<std::string, PRINTER_PORTS> targets;

  int port = -1;    // the port whose sink is open, -1 for none
  int fd = -1;      // file, device or the write end towards the program
  pid_t child = -1; // the program of a "|program" sink
  std::string path; // the file or program the open sink writes to
  bool failed = false;       // the last write failed (or the sink could not be opened)
  std::string error;         // what went wrong, for messages
  std::vector<uint8_t> buffer;
  uint64_t bytes_written = 0;  // bytes that reached the sink since it was opened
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
bool prn_close(PrinterSink& s);

}  // namespace qlwn
