// Whole-file reading and safe replacement of files the program writes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qlwn {

// Reads a regular file whole (never blocks on a FIFO or device). Returns
// nothing when the file cannot be opened, is not a regular file, is larger
// than max_bytes, or a read fails.
std::optional<std::vector<uint8_t>> read_whole_file(const std::string& path, size_t max_bytes = 64u << 20);

// Reads at most max_bytes from the start of a regular file (never blocks on
// a FIFO or device). Returns nothing when the file cannot be opened, is not a
// regular file or a read fails.
std::optional<std::vector<uint8_t>> read_file_prefix(const std::string& path, size_t max_bytes);

// Replaces `path` with `bytes`: writes a temporary file in the same
// directory, checks every write, syncs, closes and renames it over the old
// file. On any failure the temporary file is removed, the old file is left
// as it was, and false is returned.
bool write_file_atomically(const std::string& path, const std::vector<uint8_t>& bytes);
bool write_file_atomically(const std::string& path, const std::string& bytes);

// Whether a regular file of this name exists.
bool regular_file_exists(const std::string& path);

}  // namespace qlwn
