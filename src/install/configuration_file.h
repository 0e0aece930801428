// The configuration file: the Configuration record as 3074 bytes, written and
// read field by field; the silent load at start-up and the Load&Use and
// Retain dialogs.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "install/configuration.h"

namespace qlwn {

struct Program;

constexpr size_t CONFIG_FILE_SIZE = 3074;
constexpr size_t CONFIG_NAME_FIELD = 50;
constexpr size_t CONFIG_DIR_FIELD = 100;
constexpr size_t CONFIG_DIR_MAX = 60;   // characters of a directory that are used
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

// The load and save operations with their dialogs (ask = false: no dialog and
// no message, as at start-up).
void load_configuration(Program& p, bool ask);
void save_configuration(Program& p);

// Reads a configuration file into the install copy and, when it is valid,
// makes it active; otherwise the install copy is put back to the active one.
// Returns read_configuration_file's code.
int load_configuration_file(Program& p, const std::string& name);

// What follows a successful load or save: the install copy becomes active,
// and the settings kept outside the record take its values.
void activate_install_configuration(Program& p);
// Puts the active colours on everything already made: the clear colour, the
// form in memory's cells and the background window, then the whole screen.
void apply_active_colours(Program& p);

}  // namespace qlwn
