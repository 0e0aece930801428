#include "macros/key_reader.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "macros/macro_file.h"
#include "platform/key_codes.h"
#include "shell/startup.h"
#include "support/headless_program.h"

namespace qlwn {
namespace {

struct KeyReaderTest : ::testing::Test {
  std::string dir = test::make_temp_dir("keys");
  test::HeadlessProgram h;
  void SetUp() override { h.p().macro_file_name = dir + "/QLWN.MAC"; }
  void TearDown() override { std::filesystem::remove_all(dir); }

  // Every key key_get returns until the script ends.
  std::vector<int> keys_returned() {
    std::vector<int> got;
    h.run_until_keys_end([&] {
      for (;;) got.push_back(key_get(h.p()));
    });
    return got;
  }
  void store_macro(int key, std::vector<uint16_t> keys_) {
    std::vector<MacroRecord> records;
    macro_file_read(h.p().macro_file_name, records);
    MacroRecord r;
    r.key = static_cast<uint16_t>(key);
    r.count = static_cast<uint16_t>(keys_.size());
    std::copy(keys_.begin(), keys_.end(), r.keys.begin());
    records.push_back(r);
    ASSERT_TRUE(macro_file_write(h.p().macro_file_name, records));
  }
};

// Keys that wait together (typed ahead or pasted) are taken without a frame
// each: the one frame is drawn when the program waits again.
TEST_F(KeyReaderTest, KeysWaitingTogetherDrawNoFrameEach) {
  for (const char* script : {"Ahead\"abcdefghij\"", "Paste\"abcdefghij\""}) {
    test::HeadlessProgram fresh;
    fresh.keys(script);
    std::vector<int> got;
    int frames_while_waiting_keys_were_taken = -1;
    fresh.run_until_keys_end([&] {
      got.push_back(key_get(fresh.p()));  // the wait for the first key draws a frame
      int frames = fresh.platform.present_count();
      for (int i = 1; i < 10; ++i) got.push_back(key_get(fresh.p()));
      frames_while_waiting_keys_were_taken = fresh.platform.present_count() - frames;
      key_get(fresh.p());
    });
    EXPECT_EQ(got.size(), 10u) << script;
    EXPECT_EQ(frames_while_waiting_keys_were_taken, 0) << script;
  }
}

// Typed text is never lost when keys arrive together (as they do on a
// terminal whenever typing outruns a frame); only equal moving or paging
// keys waiting together are delivered once, so a held key stops on release.
TEST_F(KeyReaderTest, TypedAheadRepeatsCollapseOnlyForMovingKeys) {
  struct Case {
    const char* script;
    std::vector<int> expected;
  };
  const Case cases[] = {
      {"Ahead\"Address\"", {'A', 'd', 'd', 'r', 'e', 's', 's'}},
      {"Ahead\"L11\"", {'L', '1', '1'}},
      {"\"aab\"", {'a', 'a', 'b'}},
      {"Paste\"aab\"", {'a', 'a', 'b'}},
  };
  for (const auto& c : cases) {
    test::HeadlessProgram fresh;
    fresh.keys(c.script);
    std::vector<int> got;
    fresh.run_until_keys_end([&] {
      for (;;) got.push_back(key_get(fresh.p()));
    });
    EXPECT_EQ(got, c.expected) << c.script;
  }
  // Moving keys and typed ones pressed while the program is busy.
  test::HeadlessProgram busy;
  for (int code : {keys::DOWN, keys::DOWN, keys::DOWN, int{'x'}, int{'x'}, keys::BACKSPACE, keys::BACKSPACE, keys::DEL,
                   keys::DEL, keys::ENTER, keys::ENTER, keys::PGDN, keys::PGDN})
    busy.platform.press(code);
  std::vector<int> got;
  busy.run_until_keys_end([&] {
    for (;;) got.push_back(key_get(busy.p()));
  });
  EXPECT_EQ(got, (std::vector<int>{keys::DOWN, 'x', 'x', keys::BACKSPACE, keys::BACKSPACE, keys::DEL, keys::DEL,
                                   keys::ENTER, keys::ENTER, keys::PGDN}));
}

TEST_F(KeyReaderTest, MacroPlaysInFrontOfQueueAndKeepsRepeats) {
  store_macro(keys::shift_fkey(2), {'a', 'a', 'b'});
  h.keys("Shift+F2 z");
  EXPECT_EQ(keys_returned(), (std::vector<int>{'a', 'a', 'b', 'z'}));
}

TEST_F(KeyReaderTest, CtrlOThenKeyPlaysAndMacrosNest) {
  store_macro('Q', {'1', keys::shift_fkey(5), '3'});
  store_macro(keys::shift_fkey(5), {'2'});
  h.keys("Ctrl+O \"q\"");
  EXPECT_EQ(keys_returned(), (std::vector<int>{'1', '2', '3'}));
}

TEST_F(KeyReaderTest, CtrlQEndsPlayback) {
  store_macro(keys::shift_fkey(1), {'a', 'b', 'c', 'd'});
  h.keys("Shift+F1");
  std::vector<int> got;
  h.run_until_keys_end([&] {
    got.push_back(key_get(h.p()));
    h.platform.press(keys::ctrl('Q'));
    h.platform.push_key('z');
    for (;;) got.push_back(key_get(h.p()));
  });
  EXPECT_EQ(got, (std::vector<int>{'a', 'z'}));
}

TEST_F(KeyReaderTest, RecordingStoresReturnedKeysButNotGlobalOnes) {
  h.keys("Alt+= \"r\" Wait:60 \"x\" Shift+F1 Ctrl+O \"y\" Alt+=");
  std::vector<int> got;
  h.run_until_keys_end([&] {
    for (;;) got.push_back(key_get(h.p()));
  });
  EXPECT_EQ(got, (std::vector<int>{'x', 'y'}));
  const MacroState& m = h.p().macros;
  EXPECT_EQ(m.recorded_count, 2);
  EXPECT_EQ(m.recorded_keys[0], 'x');
  EXPECT_EQ(m.recorded_keys[1], 'y');
  EXPECT_TRUE(h.shows("Macro Menu"));  // Alt+= stopped recording and opened the menu
}

TEST_F(KeyReaderTest, RecordingLimitBeepsOnlyForAnOrdinaryKey) {
  for (bool with_alt_equals : {false, true}) {
    test::HeadlessProgram fresh;
    MacroState& m = fresh.p().macros;
    m.recording = true;
    m.recorded_count = 1000;
    fresh.keys(with_alt_equals ? "Alt+=" : "\"k\"");
    fresh.run_until_keys_end([&] { key_get(fresh.p()); });
    EXPECT_FALSE(m.recording);
    EXPECT_EQ(m.recorded_count, 1000);
    EXPECT_EQ(fresh.platform.bell_count(), with_alt_equals ? 0 : 1);
  }
}

TEST_F(KeyReaderTest, ScreenSaverAfterFiveMinutesSwallowsTheKey) {
  h.keys("Wait:5470 F1 \"a\"");
  std::vector<int> got;
  bool saw_saver = false;
  h.run_until_keys_end([&] {
    for (;;) {
      got.push_back(key_get(h.p()));
    }
  });
  for (int r = 0; r < 25 && !saw_saver; ++r) saw_saver = h.platform.row_text(r).find("Press") != std::string::npos;
  EXPECT_EQ(got, (std::vector<int>{'a'}));
}

TEST_F(KeyReaderTest, AutostartMacroRunsAtStartup) {
  store_macro(keys::shift_fkey(10), {'h', 'i'});
  std::vector<int> got;
  h.run_until_keys_end([&] {
    program_start(h.p(), {"/m=" + h.p().macro_file_name});
    for (;;) got.push_back(key_get(h.p()));
  });
  EXPECT_EQ(got, (std::vector<int>{'h', 'i'}));
}

// A damaged or crafted macro file whose macros play themselves (directly,
// through another macro, or deeper than macros may nest) stops with one
// message instead of playing for ever; a macro played twice in a row by
// another is no recursion.
TEST_F(KeyReaderTest, MacrosThatPlayThemselvesStopWithOneMessage) {
  const int F10 = keys::shift_fkey(10), F1 = keys::shift_fkey(1), F2 = keys::shift_fkey(2);
  struct Case {
    const char* what;
    std::vector<std::pair<int, std::vector<uint16_t>>> macros;
    std::string typed;
    std::vector<int> expected;
    bool stopped;
  };
  // clang-format off
  std::vector<Case> cases = {
      {"autostart key in the autostart macro", {{F10, {keys::RIGHT, static_cast<uint16_t>(F10)}}}, "", {keys::RIGHT}, true},
      {"two macros playing each other",
       {{F1, {'a', static_cast<uint16_t>(F2)}}, {F2, {'b', static_cast<uint16_t>(F1)}}}, "Shift+F1", {'a', 'b'}, true},
      {"Ctrl+O macro playing itself", {{'Q', {'x', 15, 'q'}}}, "Ctrl+O \"q\"", {'x'}, true},
      {"the same macro twice in a row", {{F1, {static_cast<uint16_t>(F2), static_cast<uint16_t>(F2)}}, {F2, {'b'}}},
       "Shift+F1", {'b', 'b'}, false},
  };
  // clang-format on
  // A chain of nine different macros, each playing the next.
  Case chain{"macros nested too deep", {}, "Ctrl+O \"1\"", {}, true};
  for (int i = 1; i <= 9; ++i) {
    chain.macros.push_back({'0' + i, {static_cast<uint16_t>('a' + i), 15, static_cast<uint16_t>('0' + i + 1)}});
    if (i <= MACRO_NESTING_MAX) chain.expected.push_back('a' + i);
  }
  cases.push_back(chain);

  for (const Case& c : cases) {
    test::HeadlessProgram run;
    std::string file = dir + "/SELF.MAC";
    std::filesystem::remove(file);
    run.p().macro_file_name = file;
    std::vector<MacroRecord> records;
    for (const auto& [key, keys_] : c.macros) {
      MacroRecord r;
      r.key = static_cast<uint16_t>(key);
      r.count = static_cast<uint16_t>(keys_.size());
      std::copy(keys_.begin(), keys_.end(), r.keys.begin());
      records.push_back(r);
    }
    ASSERT_TRUE(macro_file_write(file, records));
    run.keys(c.typed + " Wait:60 \"z\"");
    std::vector<int> got;
    run.run_until_keys_end([&] {
      program_start(run.p(), {"/m=" + file});
      for (;;) got.push_back(key_get(run.p()));
    });
    std::vector<int> expected = c.expected;
    expected.push_back('z');
    EXPECT_EQ(got, expected) << c.what;
    EXPECT_EQ(run.platform.bell_count(), c.stopped ? 1 : 0) << c.what;
    EXPECT_FALSE(run.p().macros.playback_active) << c.what;
  }
}

// Ctrl+Q stops a long playback even when the macro keeps playing macros.
TEST_F(KeyReaderTest, CtrlQStopsPlaybackOfNestedMacros) {
  store_macro(keys::shift_fkey(1), {'a', static_cast<uint16_t>(keys::shift_fkey(2)), 'c'});
  store_macro(keys::shift_fkey(2), {'b', 'b', 'b'});
  h.keys("Shift+F1");
  std::vector<int> got;
  h.run_until_keys_end([&] {
    got.push_back(key_get(h.p()));
    got.push_back(key_get(h.p()));
    h.platform.press(keys::ctrl('Q'));
    h.platform.push_key('z');
    for (;;) got.push_back(key_get(h.p()));
  });
  EXPECT_EQ(got, (std::vector<int>{'a', 'b', 'z'}));
}

}  // namespace
}  // namespace qlwn
