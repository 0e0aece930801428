// The viewer program: shows the document compiled into this build.
#include "platform/terminal_platform.h"
#include "viewer/document.h"
#include "viewer/viewer.h"

int main() {
  auto platform = qlwn::make_terminal_platform();
  return qlwn::viewer::run_viewer(*platform, qlwn::viewer::embedded_document());
}
