/*
 * Turns key scripts into queued items and plays them to the program against a virtual clock. The
 * parser reads quoted text, pauses and key names, looking names up with key_code_from_name; type,
 * push_key, press and push_wait append the results to script_. From its front, read_key and
 * wait_key take keys and use up pauses, moving now_ as they go. The flag arrived_ links these
 * calls: key_waiting reports a front key only after a wait, a press or a joined predecessor has
 * set it.
 */
#include "platform/headless_platform.h"

#include <cctype>
#include <cstdlib>
#include <stdexcept>

#include "platform/key_codes.h"

namespace qlwn {

namespace {

struct NamedKey {
  const char* name;
  int code;
};

// clang-format off
constexpr NamedKey NAMED_KEYS[] = {
    {"Enter", keys::ENTER},       {"Esc", keys::ESC},           {"Tab", keys::TAB},
    {"Backspace", keys::BACKSPACE}, {"Space", keys::SPACE},     {"Home", keys::HOME},
    {"End", keys::END},           {"PgUp", keys::PGUP},         {"PgDn", keys::PGDN},
    {"Up", keys::UP},             {"Down", keys::DOWN},         {"Left", keys::LEFT},
    {"Right", keys::RIGHT},       {"Ins", keys::INS},           {"Del", keys::DEL},
    {"Ctrl+Left", keys::CTRL_LEFT}, {"Ctrl+Right", keys::CTRL_RIGHT},
    {"Ctrl+End", keys::CTRL_END}, {"Ctrl+Home", keys::CTRL_HOME},
    {"Ctrl+PgUp", keys::CTRL_PGUP}, {"Ctrl+PgDn", keys::CTRL_PGDN},
    {"Shift+Tab", keys::SHIFT_TAB}, {"Ctrl+Enter", keys::CTRL_ENTER},
};
// clang-format on

bool equals_ignoring_case(const std::string& a, const char* b) {
  size_t i = 0;
  for (; i < a.size() && b[i]; ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  // Both must end together, so "Pg" does not match "PgUp".
  return i == a.size() && b[i] == 0;
}

// Needs at least one character after the prefix: "Ctrl+" alone is no match. `rest` is written only
// on success.
bool starts_with_ignoring_case(const std::string& s, const char* prefix, std::string& rest) {
  size_t n = std::char_traits<char>::length(prefix);
  if (s.size() <= n || !equals_ignoring_case(s.substr(0, n), prefix)) return false;
  rest = s.substr(n);
  return true;
}

// Gives 1 to 10 for F1 to F10 and 0 for anything else, so callers can test the result directly; a
// lone "F" stays an ordinary character.
int function_key_number(const std::string& s) {
  if (s.size() < 2 || (s[0] != 'F' && s[0] != 'f')) return 0;
  for (size_t i = 1; i < s.size(); ++i)
    if (!std::isdigit(static_cast<unsigned char>(s[i]))) return 0;
  int n = std::atoi(s.c_str() + 1);
  return n >= 1 && n <= 10 ? n : 0;
}

}  // namespace

int key_code_from_name(const std::string& name) {
  // The table goes first because it holds combinations such as "Ctrl+Left", which the Ctrl+ branch
  // below would reject.
  for (const auto& k : NAMED_KEYS)
    if (equals_ignoring_case(name, k.name)) return k.code;
  if (int f = function_key_number(name)) return keys::fkey(f);
  if (name.size() > 1 && name[0] == '#') {
    char* end = nullptr;
    // Base 0 accepts C notation: "#176" is 176, "#0x1F" is 31 and "#010" is 8. Zero is refused
    // because it means an unknown name.
    long v = std::strtol(name.c_str() + 1, &end, 0);
    return *end == 0 && v > 0 && v <= 0xFFFF ? static_cast<int>(v) : 0;
  }
  std::string rest;
  if (starts_with_ignoring_case(name, "Shift+", rest)) {
    if (int f = function_key_number(rest)) return keys::shift_fkey(f);
    return 0;
  }
  if (starts_with_ignoring_case(name, "Ctrl+", rest)) {
    if (int f = function_key_number(rest)) return keys::ctrl_fkey(f);
    if (rest.size() == 1 && std::isalpha(static_cast<unsigned char>(rest[0]))) return keys::ctrl(rest[0]);
    return 0;
  }
  if (starts_with_ignoring_case(name, "Alt+", rest)) {
    if (int f = function_key_number(rest)) return keys::alt_fkey(f);
    if (rest.size() == 1) return keys::alt(rest[0]);
    return 0;
  }
  if (name.size() == 1) return static_cast<unsigned char>(name[0]);
  return 0;
}

std::vector<ScriptItem> parse_key_script(const std::string& script) {
  std::vector<ScriptItem> items;
  size_t i = 0;
  // Expects `i` on the opening quote and leaves it past the closing one. With `together`, all keys
  // but the first are joined to their predecessor: Ahead"abc" marks b and c, not a.
  auto quoted = [&](bool pasted, bool together) {
    ++i;  // opening quote
    bool first = true;
    while (i < script.size() && script[i] != '"') {
      char c = script[i];
      // A backslash makes the next character literal, whichever it is: \n gives the letter n, not
      // a line break.
      if (c == '\\' && i + 1 < script.size()) c = script[++i];
      items.push_back({Key{static_cast<unsigned char>(c), pasted}, 0, together && !first});
      first = false;
      ++i;
    }
    if (i >= script.size()) throw std::invalid_argument("unterminated text in key script");
    ++i;  // closing quote
  };
  while (i < script.size()) {
    unsigned char c = script[i];
    if (std::isspace(c)) {
      ++i;
      continue;
    }
    if (c == '"') {
      quoted(false, false);
      continue;
    }
    if (script.compare(i, 6, "Paste\"") == 0) {
      // Skips the five letters only, leaving `i` on the quote as quoted() expects.
      i += 5;
      quoted(true, true);
      continue;
    }
    if (script.compare(i, 6, "Ahead\"") == 0) {
      i += 5;
      quoted(false, true);
      continue;
    }
    size_t start = i;
    while (i < script.size() && !std::isspace(static_cast<unsigned char>(script[i]))) ++i;
    std::string word = script.substr(start, i - start);
    std::string rest;
    if (starts_with_ignoring_case(word, "Wait:", rest)) {
      bool seconds = !rest.empty() && (rest.back() == 's' || rest.back() == 'S');
      if (seconds) rest.pop_back();
      char* end = nullptr;
      double v = std::strtod(rest.c_str(), &end);
      if (rest.empty() || *end != 0 || v <= 0) throw std::invalid_argument("bad wait: " + word);
      // Seconds are rounded to the nearest tick, while plain ticks lose their fraction: Wait:2.9
      // pauses 2.
      Ticks t = static_cast<Ticks>(seconds ? v * TICKS_PER_SECOND + 0.5 : v);
      // A wait of 0 would mark the item as a key, so a pause lasts at least one tick.
      items.push_back({Key{}, t ? t : 1});
      continue;
    }
    int code = key_code_from_name(word);
    if (code == 0) throw std::invalid_argument("unknown key name: " + word);
    items.push_back({Key{code, false}, 0});
  }
  return items;
}

void HeadlessPlatform::type(const std::string& script) {
  // The whole script is parsed before anything is queued, so a bad script throws and leaves the
  // queue unchanged.
  for (const auto& item : parse_key_script(script)) script_.push_back(item);
}

void HeadlessPlatform::push_key(int code, bool pasted) { script_.push_back({Key{code, pasted}, 0}); }

void HeadlessPlatform::press(int code) {
  // Behind another key, this one arrives when that key is read; alone in the queue, it arrives at
  // once.
  script_.push_back({Key{code, false}, 0, true});
  if (script_.size() == 1) arrived_ = true;
}

void HeadlessPlatform::push_wait(Ticks ticks) { script_.push_back({Key{}, ticks}); }

void HeadlessPlatform::present(const ScreenImage& image) {
  shown_ = image;
  ++presents_;
}

std::string HeadlessPlatform::row_text(int row) const {
  std::string s;
  for (int c = 0; c < SCREEN_COLS; ++c) s += static_cast<char>(shown_.at(row, c).ch);
  return s;
}

std::string HeadlessPlatform::dump() const {
  std::string s;
  for (int r = 0; r < SCREEN_ROWS; ++r) s += row_text(r) + "\n";
  return s;
}

// Pauses at the front of the script pass as the program waits: each one
// moves the clock, up to the budget the caller is willing to wait.
void HeadlessPlatform::consume_leading_waits_up_to(Ticks budget) {
  // A pause longer than the budget stays at the front, shortened: with pauses of 3 and 4 and a
  // budget of 5, the first goes and the second keeps 2.
  while (!script_.empty() && script_.front().wait && budget) {
    Ticks step = std::min(budget, script_.front().wait);
    now_ += step;
    budget -= step;
    script_.front().wait -= step;
    if (script_.front().wait == 0) script_.pop_front();
  }
}

bool HeadlessPlatform::key_waiting() { return arrived_ && !script_.empty() && script_.front().wait == 0; }

Key HeadlessPlatform::read_key() {
  // Must precede the empty check: a script holding only pauses runs out here, and then the read
  // throws.
  consume_leading_waits_up_to(~Ticks{0});
  if (script_.empty()) throw ScriptExhausted();
  Key k = script_.front().key;
  script_.pop_front();
  idle_ = 0;
  // After Ahead"ab", reading a leaves b waiting; after plain "ab", b needs another wait first.
  arrived_ = !script_.empty() && script_.front().wait == 0 && script_.front().with_previous;
  return k;
}

bool HeadlessPlatform::wait_key(Ticks timeout) {
  if (key_waiting() || timeout == 0) return key_waiting();
  if (script_.empty()) {
    // Idle time adds up over calls until a key is read. With the limit at 100, timeouts of 40 pass
    // twice, and the third makes 120 and throws without moving the clock.
    idle_ += timeout;
    if (idle_ > idle_limit_) {
      idle_ = 0;
      throw ScriptExhausted();
    }
    now_ += timeout;
    return false;
  }
  consume_leading_waits_up_to(timeout);
  // The key arrives only if its pauses fit the timeout: a pause of 10 with a timeout of 4 keeps 6
  // and returns false.
  if (!script_.empty() && script_.front().wait == 0) arrived_ = true;
  return key_waiting();
}

}  // namespace qlwn
