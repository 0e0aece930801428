// Shared pieces of the editor benchmarks: a program on the headless platform
// with an empty master form of a given size, and a platform that runs every
// frame through the terminal writer, counting its bytes and the screen cells
// that differ from the frame before.
#pragma once

#include <memory>
#include <string>

#include "editor/editor_menu_items.h"
#include "forms/form_model.h"
#include "platform/ansi_writer.h"
#include "platform/headless_platform.h"
#include "settings/configuration_defaults.h"
#include "shell/program.h"

namespace bench {

class CountingPlatform : public qlwn::HeadlessPlatform {
 public:
  void present(const qlwn::ScreenImage& image) override {
    std::string frame = writer_.frame(image);
    bytes += frame.size();
    stream += frame;
    if (frames_++ > 0)
      for (int r = 0; r < qlwn::SCREEN_ROWS; ++r)
        for (int c = 0; c < qlwn::SCREEN_COLS; ++c)
          if (!(image.at(r, c) == last_.at(r, c))) ++changed_cells;
    last_ = image;
    qlwn::HeadlessPlatform::present(image);
  }
  size_t bytes = 0;
  size_t changed_cells = 0;
  std::string stream;  // every byte sent, for an anchor to replay

 private:
  qlwn::AnsiWriter writer_;
  qlwn::ScreenImage last_;
  int frames_ = 0;
};

inline std::unique_ptr<qlwn::Program> editor_program(qlwn::HeadlessPlatform& platform, int lines, int columns) {
  using namespace qlwn;
  auto program = std::make_unique<Program>(platform);
  Program& p = *program;
  set_default_configuration(p);
  build_editor_menu(p.menus.editor_menu);
  form_reset(p.form, p.print_options);
  form_clear_storage(p.form, p.config.colors);
  p.form.settings.type = FORM_MASTER;
  p.form.settings.lines = lines;
  p.form.settings.columns = columns;
  return program;
}

}  // namespace bench
