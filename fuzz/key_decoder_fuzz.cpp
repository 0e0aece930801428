// Feeds arbitrary bytes to the key decoder, whole and cut into reads at
// places the input chooses, and checks that every split gives the same keys
// (codes and paste flags) and that every key is a valid PC key code.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "platform/key_decoder.h"

namespace {

bool same(const std::vector<qlwn::Key>& a, const std::vector<qlwn::Key>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i].code != b[i].code || a[i].pasted != b[i].pasted) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The first two bytes choose the cuts; the rest is what the terminal sent.
  if (size < 2) return 0;
  const size_t step_a = 1 + data[0] % 61, step_b = 1 + data[1] % 7;
  std::string_view bytes(reinterpret_cast<const char*>(data + 2), size - 2);

  const std::vector<qlwn::Key> whole = qlwn::decode_keys(bytes);
  for (const qlwn::Key& k : whole)
    if (k.code <= 0 || k.code > 0xFFFF || ((k.code & 0xFF) != 0 && k.code > 0xFF)) std::abort();

  // One byte a read, then reads of two alternating lengths.
  for (int pattern = 0; pattern < 2; ++pattern) {
    qlwn::KeyDecoder d;
    std::vector<qlwn::Key> got;
    size_t at = 0;
    bool flip = false;
    while (at < bytes.size()) {
      size_t n = pattern == 0 ? 1 : (flip ? step_b : step_a);
      flip = !flip;
      for (const qlwn::Key& k : d.feed(bytes.substr(at, n))) got.push_back(k);
      at += n;
    }
    for (const qlwn::Key& k : d.flush()) got.push_back(k);
    if (d.pending()) std::abort();
    if (!same(got, whole)) std::abort();
  }
  return 0;
}
