/*
 * Runs a parsed print command from start to finish without a user. Configuration and printer
 * target are set up first, then one print job is opened, and print_numbered, print_merge or
 * print_forms feeds it; each of them loads a form with read_form and sends it with print_one. The
 * form in memory and the print options live in the Program and are overwritten by each read.
 * Failures gather in the Run that is handed through all steps, and its failed flag becomes the
 * exit status.
 */
#include "print/script/script_print.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "forms/fill_out.h"
#include "forms/form_file.h"
#include "forms/form_model.h"
#include "forms/form_names.h"
#include "install/configuration_file.h"
#include "platform/ascii.h"
#include "platform/file_io.h"
#include "platform/unattended_platform.h"
#include "print/batch/database_source.h"
#include "print/batch/merge_records.h"
#include "print/print_run.h"
#include "settings/configuration_defaults.h"
#include "shell/config_locations.h"
#include "shell/program.h"

namespace qlwn {

namespace {

// The state shared by the steps of one command. p, platform, cmd and errors are references, so the
// caller's objects must outlive it.
struct Run {
  Program& p;
  UnattendedPlatform& platform;
  const PrintCommand& cmd;
  std::vector<std::string>& errors;
  // Printer failures noted when the run asked about them.
  std::vector<std::string> printer_problems;
  bool failed = false;

  // Records the message and marks the run as failed, but stops nothing: the caller decides whether
  // to go on.
  void fail(const std::string& message) {
    errors.push_back(message);
    failed = true;
  }
  std::string port_name() const { return "LPT" + std::to_string(printer_port(p) + 1); }
  std::string target() const { return prn_target(p.printer, printer_port(p)); }
};

// Compares the last four characters without regard to case, so "bill.fof" counts as completed.
// Other names are read as masters.
bool is_completed_form_name(const std::string& path) {
  std::string upper = path;
  upper_in_place(upper);
  return upper.size() >= 4 && upper.compare(upper.size() - 4, 4, ".FOF") == 0;
}

bool load_configuration(Run& r) {
  Program& p = r.p;
  set_default_configuration(p);
  std::string name = r.cmd.config_file.empty() ? default_file_location(DEFAULT_CONFIG_FILE) : r.cmd.config_file;
  p.config_file_name = name;
  bool named = !r.cmd.config_file.empty();
  // Only the default location may be missing. A file named on the command line goes on to the
  // loader, so its absence does not quietly turn into default settings.
  if (!named && !regular_file_exists(name)) return true;  // the defaults: printer type A on LPT1
  int rc = load_configuration_file(p, name);
  if (rc == 1) r.fail(name + ": cannot read the configuration file");
  if (rc == 2) r.fail(name + ": not a Quillon configuration file");
  return rc == 0;
}

// A regular file the output goes to starts empty: a print job replaces it.
bool empty_output_file(Run& r, const std::string& path) {
  struct stat st;
  // Only an existing regular file is emptied. A path that does not exist yet has nothing to empty,
  // and devices and pipes are left alone.
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return true;
  if (::truncate(path.c_str(), 0) == 0) return true;
  r.fail(path + ": " + std::strerror(errno));
  return false;
}

bool set_up_printer(Run& r) {
  Program& p = r.p;
  if (r.cmd.port >= 0) p.config.printer_port = r.cmd.port;
  // The paper choice travels through the environment; the last argument, 1, makes it replace a
  // value that is already set.
  if (!r.cmd.paper.empty()) ::setenv("QLWN_PAPER", r.cmd.paper.c_str(), 1);
  if (r.cmd.output.empty()) return true;
  // A file, never a program: a name that starts with "|" is a file here.
  std::string path = r.cmd.output == "-" ? "/dev/stdout" : r.cmd.output;
  // "|name" becomes "./|name", the same file in the current directory but without the leading bar.
  if (path[0] == '|') path = "./" + path;
  p.printer.targets[printer_port(p)] = path;
  return empty_output_file(r, path);
}

// Reads a form into memory as the form of its kind. False after noting why.
bool read_form(Run& r, const std::string& path, int16_t kind) {
  Program& p = r.p;
  if (!regular_file_exists(path)) {
    r.fail(path + ": no such form file");
    return false;
  }
  // Clears what the previous form left behind. The kind and file name are set after the clearing,
  // which could otherwise wipe them, and before form_read.
  form_clear_storage(p.form, p.config.colors);
  p.form.settings.type = kind;
  p.form.settings.file_name = path;
  int rc = form_read(p, path);
  if (rc == FORM_READ_ERROR) r.fail(path + ": cannot read the form file");
  if (rc == FORM_FORMAT_ERROR) r.fail(path + ": not a Quillon form file");
  if (rc != FORM_READ_OK) return false;
  if (p.form.settings.encrypted) {
    r.fail(path + ": the form is encrypted; decrypt it in qlwn first");
    return false;
  }
  // Applied after the read, so that the count on the command line prevails over the one stored
  // with the form. Zero means that no count was given.
  if (r.cmd.copies) {
    p.print_options.copies = r.cmd.copies;
    p.print_options.multiple = r.cmd.copies != 1;
  }
  return true;
}

// Prints the form in memory into the job. False when the run must stop.
bool print_one(Run& r, PrintJob& job, const std::string& what) {
  // Asked before each form, so a printer that is not ready is reported with its port and target
  // before any of that form is sent.
  if (!printer_ready(r.p)) {
    std::string why = r.p.printer.error.empty() ? "not ready" : r.p.printer.error;
    r.fail(r.port_name() + " (" + r.target() + "): " + why);
    return false;
  }
  // A true result means that printing stopped. The last problem noted by the question handler
  // gives the reason, if there is one.
  if (print_form_in_job(r.p, job)) {
    r.fail(what + ": printing stopped: " +
           (r.printer_problems.empty() ? std::string("the printer failed") : r.printer_problems.back()));
    return false;
  }
  return true;
}

// A form that cannot be read is noted and skipped, and the following ones still print. A printer
// failure ends the loop, since the later forms would go to the same printer.
void print_forms(Run& r, PrintJob& job) {
  for (const std::string& path : r.cmd.forms) {
    if (!read_form(r, path, is_completed_form_name(path) ? FORM_COMPLETED : FORM_MASTER)) continue;
    if (!print_one(r, job, path)) return;
  }
}

void print_numbered(Run& r, PrintJob& job) {
  const std::string& master = r.cmd.forms[0];
  for (int copy = 1; copy <= r.cmd.numbered; ++copy) {
    // The master is read afresh for every copy, so that form_fill_out starts from the stored form
    // and not from the copy filled out before.
    if (!read_form(r, master, FORM_MASTER)) return;
    if (!form_fill_out(r.p)) {
      // The current copy was not printed, so the count is copy - 1: a failure at copy 4 of 10
      // reports 3 of 10.
      r.fail(master + ": the auto number could not be advanced; " + std::to_string(copy - 1) + " of " +
             std::to_string(r.cmd.numbered) + " numbered copies were printed");
      return;
    }
    if (!print_one(r, job, master + " copy " + std::to_string(copy))) return;
  }
}

void print_merge(Run& r, PrintJob& job) {
  const std::string& form = r.cmd.forms[0];
  const std::string& data = r.cmd.merge_data;
  FileSource source;
  if (!source.open(data)) {
    r.fail(data + ": cannot read the database");
    return;
  }
  // The whole database is scanned before anything prints, so an invalid character in a late line
  // does not leave a half-finished merge. The scan also supplies the encoding that the record
  // reader needs.
  DatabaseScan scan = scan_database_source(source);
  if (scan.invalid_line > 0) {
    r.fail(data + ": invalid character " + std::to_string(static_cast<unsigned>(scan.invalid_char)) + " on line " +
           std::to_string(scan.invalid_line));
    return;
  }
  if (!read_form(r, form, FORM_COMPLETED)) return;
  MergeState state;
  state.database_name = data;
  state.line_count = scan.line_count;
  state.encoding = scan.encoding;
  find_merge_fields(r.p.form, state);
  if (state.field_count == 0) {
    r.fail(form + ": no fields (unprotected ^) for the merge");
    return;
  }
  // The scan has read through the source, so the reader needs it back at the start.
  if (!source.rewind()) {
    r.fail(data + ": cannot read the database");
    return;
  }
  RecordReader reader(source, state.encoding, state.field_count);
  // A true result from next() sets done but does not skip the record: it is still placed and
  // printed, and the loop ends afterwards. If it first returns true at index 2, three records are
  // printed.
  for (state.record_index = 0; !state.done; ++state.record_index) {
    std::vector<std::string> texts;
    if (reader.next(texts)) state.done = true;
    place_record(r.p.form, state, texts);
    if (!print_one(r, job, data + " record " + std::to_string(state.record_index + 1))) return;
  }
}

}  // namespace

int run_print_command(Program& p, UnattendedPlatform& platform, const PrintCommand& cmd,
                      std::vector<std::string>& errors) {
  Run r{p, platform, cmd, errors, {}};
  // A failed write is asked about; the sink's error is still there then.
  platform.on_question = [&r] {
    if (!r.p.printer.error.empty())
      r.printer_problems.push_back(r.port_name() + " (" + r.target() + "): " + r.p.printer.error);
  };
  if (!load_configuration(r) || !set_up_printer(r)) return 1;
  form_names_setup(p);
  form_reset(p.form, p.print_options);
  form_clear_storage(p.form, p.config.colors);

  PrintJob job = open_print_job(p);
  if (cmd.numbered)
    print_numbered(r, job);
  else if (!cmd.merge_data.empty())
    print_merge(r, job);
  else
    print_forms(r, job);
  // Taken just before closing, so that questions asked during printing, which are reported
  // elsewhere, are not counted as closing failures.
  int questions = platform.questions();
  close_print_job(p, job);
  // Closing asks only to report output that did not reach the printer.
  if (platform.questions() > questions) {
    std::string why = p.printer.error.empty() ? "output did not reach the printer" : p.printer.error;
    r.fail(r.port_name() + " (" + r.target() + "): " + why);
  }
  platform.on_question = nullptr;
  return r.failed ? 1 : 0;
}

}  // namespace qlwn
