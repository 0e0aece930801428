// Feeds arbitrary bytes to the configuration reader, as a record and as a
// file that the program loads and makes active. Every field read must lie in
// its set of values, and a record read back from what was written must be
// the same record.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "fuzz_support.h"
#include "install/configuration_file.h"
#include "print/printer_types.h"
#include "settings/configuration_codec.h"

using namespace qlwn;

namespace {

void check(const Configuration& c) {
  if (!is_printer_type(c.printer_type)) std::abort();
  for (const Sequence& s : c.sequences)
    if (s.count > SEQUENCE_BYTES) std::abort();
  if (c.printer_name.size() >= CONFIG_NAME_FIELD) std::abort();
  for (const std::string& n : c.user_names)
    if (n.size() >= CONFIG_NAME_FIELD) std::abort();
  for (const std::string* d : {&c.frm_directory, &c.fof_directory, &c.help_directory})
    if (d->size() > CONFIG_DIR_MAX || d->find('\0') != std::string::npos) std::abort();
  for (uint8_t colour : c.colors)
    if (colour > 15) std::abort();
  if (c.message_level > 4 || c.printer_port > 3) std::abort();
  if (!std::strchr("YN", c.sound) || !std::strchr("YN", c.auto_recalc) || !std::strchr("FB", c.sort_direction) ||
      !std::strchr("NLCDAF", c.sort_field) || !std::strchr("DW", c.enter_mode))
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ConfigurationBytes record{};
  std::memcpy(record.data(), data, std::min(size, record.size()));
  Configuration c;
  if (configuration_from_bytes(record, c)) {
    check(c);
    ConfigurationBytes written = configuration_to_bytes(c);
    Configuration again;
    if (!configuration_from_bytes(written, again)) std::abort();
    if (configuration_to_bytes(again) != written) std::abort();
  }

  // The file as the program loads it: any length, made active when valid.
  std::string name = fuzz::scratch_dir() + "/QLWN.CNF";
  fuzz::write_file(name, data, size);
  fuzz::HeadlessRun run;
  run.run([&] {
    int result = load_configuration_file(run.p(), name);
    if ((result == 0) != (size == CONFIG_FILE_SIZE && data[0] == 1)) std::abort();
    if (result == 0) check(run.p().config);
  });
  return 0;
}
