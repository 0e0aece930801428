// The configuration file's record: the Configuration as 3074 bytes, written
// and read field by field, and the file that holds it.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "settings/configuration.h"

namespace qlwn {

constexpr size_t CONFIG_FILE_SIZE = 3074;
constexpr size_t CONFIG_NAME_FIELD = 50;
constexpr size_t CONFIG_DIR_FIELD = 100;
constexpr size_t CONFIG_DIR_MAX = 60;  // characters of a directory that are used
constexpr size_t CONFIG_FILE_NAME_MAX = 60;

// Field offsets in the record.
constexpr size_t CFG_FORMAT_MARK = 0;
constexpr size_t CFG_PRINTER_TYPE = 1;
constexpr size_t CFG_SEQUENCES = 2;
constexpr size_t CFG_PRINTER_NAME = 2502;
constexpr size_t CFG_USER_NAMES = 2552;
constexpr size_t CFG_COLORS = 2752;
constexpr size_t CFG_MESSAGE_LEVEL = 2764;
constexpr size_t CFG_SOUND = 2766;
constexpr size_t CFG_FRM_DIRECTORY = 2767;
constexpr size_t CFG_FOF_DIRECTORY = 2867;
constexpr size_t CFG_HELP_DIRECTORY = 2967;
constexpr size_t CFG_AUTO_RECALC = 3067;
constexpr size_t CFG_SORT_DIRECTION = 3068;
constexpr size_t CFG_SORT_FIELD = 3069;
constexpr size_t CFG_PRINTER_PORT = 3070;
constexpr size_t CFG_ENTER_MODE = 3072;

using ConfigurationBytes = std::array<uint8_t, CONFIG_FILE_SIZE>;

ConfigurationBytes configuration_to_bytes(const Configuration& c);
// Reads a record. Every field is brought into its set of values, so a hostile
// file cannot put anything unexpected into the program. Returns false (and
// leaves `c` alone) when the first byte is not 1.
bool configuration_from_bytes(const ConfigurationBytes& bytes, Configuration& c);

// Reads a configuration file of exactly 3074 bytes. 0 read, 1 cannot open,
// read error or wrong length, 2 the first byte is not 1.
int read_configuration_file(const std::string& name, Configuration& c);
// Writes a temporary file beside `name` and renames it over the old file, so
// a failed save never destroys the old configuration. Returns success.
bool write_configuration_file(const std::string& name, const Configuration& c);

}  // namespace qlwn
