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
// file, then syncs the directory. A symbolic link is followed: its target is
// replaced and the link stays. A replaced file keeps its mode; a new file gets
// 0666 less the umask. Temporary files that earlier, interrupted saves of the
// same file left behind are removed. On any failure the temporary file is
// removed, the old file is left as it was, and false is returned.
bool write_file_atomically(const std::string& path, const std::vector<uint8_t>& bytes);
bool write_file_atomically(const std::string& path, const std::string& bytes);

// Whether a regular file of this name exists.
bool regular_file_exists(const std::string& path);

// Reads at most max_bytes of a regular file from `offset` on (never blocks
// on a FIFO or device); empty when the offset is at or past the end. Returns
// nothing when the file cannot be opened, is not a regular file or a read
// fails.
std::optional<std::vector<uint8_t>> read_file_range(const std::string& path, uint64_t offset, size_t max_bytes);

// The one path rule: `name` inside `directory`, with one '/' between them;
// the name alone for an empty directory (the current one).
std::string join_path(const std::string& directory, const std::string& name);

// `path` with the extension of its file name (from its last ".", not a dot
// that begins the name) replaced by `extension`, whatever the old one's case;
// appended when there is none.
std::string replace_extension(const std::string& path, const std::string& extension);

// A regular file of a directory listing.
struct DirectoryFile {
  std::string name;
  int64_t modified = 0;  // seconds since the epoch
};

// The regular files of a directory ("" for the current one) whose names
// match a shell pattern in any letter case, hidden files left out, in the
// order the system lists them. The listing stops once `limit` files are found:
// the rest of the directory is neither read nor stat'ed.
std::vector<DirectoryFile> list_regular_files(const std::string& directory, const std::string& pattern = "*",
                                              size_t limit = SIZE_MAX);

// `path` when it names a regular file; otherwise the one regular file in its
// directory whose name is the same but for the case of ASCII letters (the
// directory part kept as given); empty when there is none or more than one.
std::string find_file_any_case(const std::string& path);

// The names of one directory ("" for the current one), read once, for many
// lookups by the rule of find_file_any_case: a print that looks for a dozen
// font and macro files reads the directory once instead of a dozen times.
class AnyCaseDirectory {
 public:
  explicit AnyCaseDirectory(const std::string& directory);
  // The path of `name` in the directory, in any letter case; empty when there
  // is no such regular file or more than one.
  std::string find(const std::string& name) const;

 private:
  std::string prefix_;  // the directory with its '/', or empty
  std::vector<std::string> names_;
};

}  // namespace qlwn
