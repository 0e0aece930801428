/*
 * Checks how terminal input bytes become key codes. decode_keys() takes a complete input, while a
 * KeyDecoder is fed in pieces, holds back an unfinished sequence and gives it up on flush(). Most
 * tests are tables run through check(); the later ones cut the same bytes at many places and
 * expect the same keys. Different terminals send different bytes for one key, so many rows share a
 * result.
 */
#include "platform/key_decoder.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/key_codes.h"

namespace qlwn {
namespace {

using namespace keys;

// Drops the pasted flag, which the paste tests check on the keys themselves.
std::vector<int> codes(const std::vector<Key>& ks) {
  std::vector<int> out;
  for (const Key& k : ks) out.push_back(k.code);
  return out;
}

// Comparing text makes a mismatch show as a list such as "0x1B 0x3B". The buffer holds the longest
// entry: a space, "0x", eight digits and the final zero make 12 bytes.
std::string hex(const std::vector<int>& v) {
  std::string s;
  char buf[16];
  for (int c : v) {
    std::snprintf(buf, sizeof buf, "%s0x%X", s.empty() ? "" : " ", c);
    s += buf;
  }
  return s;
}

struct Case {
  const char* what;
  // A std::string rather than a C string, since a case may contain a zero byte, as Ctrl+Space
  // does.
  std::string bytes;
  std::vector<int> keys;
};

void check(const std::vector<Case>& cases) {
  for (const Case& c : cases) EXPECT_EQ(hex(codes(decode_keys(c.bytes))), hex(c.keys)) << c.what;
}

// A character counts as text only if the code page has it outside the control codes: ► is code
// 0x10 there and would otherwise turn into Ctrl+P. After a broken UTF-8 lead only that byte is
// lost, so "\xC3(" still gives '('.
TEST(KeyDecoder, ControlsAndText) {
  check({
      {"letters", "aZ1 ~", {'a', 'Z', '1', ' ', '~'}},
      {"Enter is CR", "\r", {ENTER}},
      {"Ctrl+J is Ctrl+Enter", "\n", {CTRL_ENTER}},
      {"Tab", "\t", {TAB}},
      {"Backspace as DEL and as BS", "\x7f\x08", {BACKSPACE, BACKSPACE}},
      {"Ctrl+A, Ctrl+O, Ctrl+Q, Ctrl+S, Ctrl+Z", "\x01\x0f\x11\x13\x1a", {1, 15, 17, 19, 26}},
      {"Ctrl+C is a key", "\x03", {3}},
      {"Ctrl+\\ and Ctrl+_", "\x1c\x1f", {28, 31}},
      {"Ctrl+Space has no code", std::string("\0a", 2), {'a'}},
      {"UTF-8 to code page 437", "é╔═ß½", {0x82, 0xC9, 0xCD, 0xE1, 0xAB}},
      {"unmappable characters are ignored", "a€b中c", {'a', 'b', 'c'}},
      {"symbols sharing a control code are not keys", "►x", {'x'}},
      {"broken UTF-8 is skipped", "\xC3(\xFFz", {'(', 'z'}},
  });
}

// Esc before a key means Alt if that combination has a code; otherwise both keys are reported.
// Letter case makes no difference. ESC O is also the start of a function key sequence, so it is
// Alt+O only when nothing follows.
TEST(KeyDecoder, AltByEscPrefix) {
  // clang-format off
  check({
      {"lone Esc", "\x1b", {ESC}},
      {"Alt+X", "\x1bx", {alt('X')}},
      {"Alt+Shift+X", "\x1bX", {alt('X')}},
      {"Alt+Q and Alt+M", "\x1bq\x1bm", {0x1000, 0x3200}},
      {"Alt+1, Alt+0", "\x1b" "1\x1b" "0", {0x7800, 0x8100}},
      {"Alt+- and Alt+=", "\x1b-\x1b=", {ALT_MINUS, ALT_EQUALS}},
      {"Alt+O alone", "\x1bO", {alt('O')}},
      {"Esc then a key without an Alt code", "\x1b;", {ESC, ';'}},
      {"Esc then Enter", "\x1b\r", {ESC, ENTER}},
      {"Esc Esc", "\x1b\x1b", {ESC, ESC}},
  });
  // clang-format on
}

// The same key arrives as CSI, SS3 or a numbered '~' sequence. On the Linux console the second '['
// belongs to the sequence and does not end it.
TEST(KeyDecoder, CursorAndFunctionKeys) {
  check({
      {"xterm arrows", "\x1b[A\x1b[B\x1b[C\x1b[D", {UP, DOWN, RIGHT, LEFT}},
      {"application arrows", "\x1bOA\x1bOD", {UP, LEFT}},
      {"Home End (xterm)", "\x1b[H\x1b[F\x1bOH\x1bOF", {HOME, END, HOME, END}},
      {"Home End (vt220, tmux)", "\x1b[1~\x1b[4~", {HOME, END}},
      {"Home End (rxvt)", "\x1b[7~\x1b[8~", {HOME, END}},
      {"Ins Del PgUp PgDn", "\x1b[2~\x1b[3~\x1b[5~\x1b[6~", {INS, DEL, PGUP, PGDN}},
      {"F1-F4 (SS3)", "\x1bOP\x1bOQ\x1bOR\x1bOS", {F1, F2, F3, F4}},
      {"F1-F5 (rxvt)", "\x1b[11~\x1b[12~\x1b[13~\x1b[14~\x1b[15~", {F1, F2, F3, F4, F5}},
      {"F6-F10", "\x1b[17~\x1b[18~\x1b[19~\x1b[20~\x1b[21~", {F6, F7, F8, F9, F10}},
      {"F1-F5 (Linux console)", "\x1b[[A\x1b[[B\x1b[[E", {F1, F2, F5}},
      {"Shift+Tab", "\x1b[Z", {SHIFT_TAB}},
      {"keypad Enter", "\x1bOM", {ENTER}},
  });
}

// The modifier parameter is 1 plus bits: Shift 1, Alt 2, Ctrl 4, Meta 8. So 6 is Shift+Ctrl, 7 is
// Alt+Ctrl, where Alt wins, and 9 is Meta. Where a key has no code for the modifier, the plain key
// is reported, as for Ctrl+Up.
TEST(KeyDecoder, ModifierParameters) {
  // clang-format off
  check({
      {"Shift+F1 xterm", "\x1b[1;2P", {shift_fkey(1)}},
      {"Ctrl+F1 xterm", "\x1b[1;5P", {ctrl_fkey(1)}},
      {"Alt+F1 xterm", "\x1b[1;3P", {alt_fkey(1)}},
      {"Shift+F5, Ctrl+F6, Alt+F10", "\x1b[15;2~\x1b[17;5~\x1b[21;3~", {shift_fkey(5), ctrl_fkey(6), alt_fkey(10)}},
      {"Ctrl+Shift+F2 counts as Ctrl", "\x1b[1;6Q", {ctrl_fkey(2)}},
      {"Alt wins over Ctrl", "\x1b[1;7R", {alt_fkey(3)}},
      {"Meta counts as Alt", "\x1b[1;9S", {alt_fkey(4)}},
      {"old SS3 modifier form", "\x1bO5P\x1bO2Q", {ctrl_fkey(1), shift_fkey(2)}},
      {"Ctrl+Left Right Home End", "\x1b[1;5D\x1b[1;5C\x1b[1;5H\x1b[1;5F", {CTRL_LEFT, CTRL_RIGHT, CTRL_HOME, CTRL_END}},
      {"Ctrl+PgUp PgDn", "\x1b[5;5~\x1b[6;5~", {CTRL_PGUP, CTRL_PGDN}},
      {"Ctrl+Home vt220", "\x1b[1;5~", {CTRL_HOME}},
      {"Ctrl+Up has no code of its own", "\x1b[1;5A", {UP}},
      {"Shift+arrows are arrows", "\x1b[1;2B", {DOWN}},
      {"Alt works as Ctrl on the cursor pad", "\x1b[1;3D\x1b[5;3~\x1b\x1b[6~", {CTRL_LEFT, CTRL_PGUP, CTRL_PGDN}},
      {"Shift+F1..F10 as F11..F20 (console, rxvt)",
       "\x1b[23~\x1b[24~\x1b[25~\x1b[26~\x1b[28~\x1b[29~\x1b[31~\x1b[32~\x1b[33~\x1b[34~",
       {shift_fkey(1), shift_fkey(2), shift_fkey(3), shift_fkey(4), shift_fkey(5), shift_fkey(6), shift_fkey(7),
        shift_fkey(8), shift_fkey(9), shift_fkey(10)}},
      {"rxvt Ctrl forms", "\x1b[11^\x1b[5^\x1b[7^\x1b[8^", {ctrl_fkey(1), CTRL_PGUP, CTRL_HOME, CTRL_END}},
      {"rxvt Shift forms", "\x1b[5$\x1b[a\x1b[d", {PGUP, UP, LEFT}},
      {"rxvt Ctrl arrows", "\x1bOd\x1bOc\x1bOa", {CTRL_LEFT, CTRL_RIGHT, UP}},
      {"rxvt Alt by double Esc", "\x1b\x1b[11~\x1b\x1bOP", {alt_fkey(1), alt_fkey(1)}},
  });
  // clang-format on
}

// Two encodings of the same facts: 27;modifier;code~ and code;modifier u. Ctrl with a letter keeps
// the low five bits, so 111 ('o') gives 15. Modifier 69 is 1 + 4 + 64, Ctrl with Caps Lock, and
// the lock is ignored. A ":3" after the modifier marks a release, which gives no key.
TEST(KeyDecoder, ModifyOtherKeysAndCsiU) {
  check({
      {"modifyOtherKeys Ctrl+Enter", "\x1b[27;5;13~", {CTRL_ENTER}},
      {"modifyOtherKeys Shift+Tab", "\x1b[27;2;9~", {SHIFT_TAB}},
      {"modifyOtherKeys Ctrl+A, Alt+x", "\x1b[27;5;97~\x1b[27;3;120~", {1, alt('X')}},
      {"CSI-u Ctrl+Enter", "\x1b[13;5u", {CTRL_ENTER}},
      {"CSI-u Esc", "\x1b[27u", {ESC}},
      {"CSI-u Alt+=, Alt+-", "\x1b[61;3u\x1b[45;3u", {ALT_EQUALS, ALT_MINUS}},
      {"CSI-u Ctrl+o, Ctrl+Shift+z", "\x1b[111;5u\x1b[122;6u", {15, 26}},
      {"CSI-u Enter and Tab and Backspace", "\x1b[13u\x1b[9u\x1b[127u", {ENTER, TAB, BACKSPACE}},
      {"CSI-u Shift+a gives A", "\x1b[97;2u", {'A'}},
      {"CSI-u with Caps Lock and alternates", "\x1b[97:65;69u", {1}},
      {"CSI-u key release is not a key", "\x1b[97;5:3u", {}},
      {"CSI-u text", "\x1b[233u", {0x82}},
  });
}

// These must be consumed to their last byte, or the rest would appear as typed text. An X10 mouse
// report has three more bytes after the M, here a space and \"!!\", so only 'b' remains.
TEST(KeyDecoder, RepliesAndGarbageAreNotKeys) {
  check({
      {"device attributes reply", "\x1b[?62;22cA", {'A'}},
      {"focus events", "\x1b[I\x1b[O", {}},
      {"X10 mouse", "\x1b[M !!b", {'b'}},
      {"SGR mouse", "\x1b[<0;10;5Mz", {'z'}},
      {"unknown tilde number", "\x1b[99~", {}},
      {"cut-off sequence at the end", "x\x1b[1;5", {'x'}},
      {"parameter byte after an intermediate", "\x1b[1 1~x\x1b[?1$1yz", {'x', 'z'}},
      {"overlong sequence", "\x1b[" + std::string(200, '1') + "~q", {'q'}},
  });
}

TEST(KeyDecoder, BracketedPasteIsTextFlaggedPasted) {
  // Between the paste markers an Esc starts nothing: it is dropped and \"OP\" stays text, while
  // the same bytes after the end marker are F1. CR LF gives one Enter, a lone LF gives Enter
  // rather than Ctrl+Enter, and the control code 3 is dropped.
  auto ks = decode_keys("a\x1b[200~Hi\x1bOP\r\nx\ty\n\x03é\x1b[201~\x1bOP");
  std::vector<int> expect = {'a', 'H', 'i', 'O', 'P', ENTER, 'x', TAB, 'y', ENTER, 0x82, F1};
  EXPECT_EQ(hex(codes(ks)), hex(expect));
  ASSERT_EQ(ks.size(), expect.size());
  // Only the first key and the final F1 lie outside the markers, so every key between them must
  // carry the flag.
  for (size_t i = 0; i < ks.size(); ++i) EXPECT_EQ(ks[i].pasted, i != 0 && i + 1 != ks.size()) << i;
}

// Every split of the bytes over two reads gives the same keys: a partial
// sequence waits for the rest.
TEST(KeyDecoder, SequencesSplitAcrossReads) {
  const std::string bytes =
      "\x1b[1;5P\x1bOP\x1bx\x1b[[A\xc3\xa9\x1b[27;5;13~\x1b[200~p\r\n\x1b[201~\x1b\x1b[A\x1b[13;5u";
  const std::vector<int> whole = codes(decode_keys(bytes));
  // Guards the reference itself: the paste markers give no keys, CR LF gives one, and the doubled
  // Esc before [A gives one.
  ASSERT_EQ(whole.size(), 10u);
  for (size_t cut = 0; cut <= bytes.size(); ++cut) {
    KeyDecoder d;
    auto first = d.feed(bytes.substr(0, cut));
    auto second = d.feed(bytes.substr(cut));
    first.insert(first.end(), second.begin(), second.end());
    // No flush is needed, because the last sequence is complete; anything still held here means
    // the decoder lost its place.
    EXPECT_FALSE(d.pending()) << cut;
    EXPECT_EQ(hex(codes(first)), hex(whole)) << "cut at " << cut;
  }
}

// A sequence with more parameter bytes than any key has is dropped whole,
// its final byte included, wherever the reads cut it (over three reads too).
// A sequence that ended before it grew long is a key, and what follows it
// is typed.
TEST(KeyDecoder, OverLongSequencesAreDroppedWholeForEverySplit) {
  // Sixty digits exceed what the decoder accepts, while the last case shows that 46 parameter
  // bytes (45 zeros and a 1) still make a key.
  const std::string digits(60, '1');
  // In ESC [ 2 $ the '$' already ends the key, so the 60 digits after it are ordinary typing: 63
  // keys with the 'a', the Ins and the 'b'.
  std::vector<int> shift_ins_then_digits = {'a', INS};
  shift_ins_then_digits.insert(shift_ins_then_digits.end(), digits.begin(), digits.end());
  shift_ins_then_digits.push_back('b');
  const std::vector<Case> cases = {
      {"CSI with a final byte", "a\x1b[" + digits + "~b", {'a', 'b'}},
      {"CSI with intermediates and rxvt '$'", "a\x1b[" + digits + " $Ab", {'a', 'b'}},
      {"CSI with parameter bytes after an intermediate", "a\x1b[11(" + digits + "~b", {'a', 'b'}},
      {"report with '$' as an intermediate", "a\x1b[?1$" + digits + "yb", {'a', 'b'}},
      {"CSI ended by rxvt '$'", "a\x1b[" + digits + "$Ab", {'a', 'A', 'b'}},
      {"rxvt Shift+Ins, then digits typed", "a\x1b[2$" + digits + "b", shift_ins_then_digits},
      {"CSI ended by a control", "a\x1b[" + digits + "\rb", {'a', ENTER, 'b'}},
      {"CSI ended by Esc", "a\x1b[" + digits + "\x1bOPb", {'a', F1, 'b'}},
      {"SS3", "a\x1bO" + digits + "Pb", {'a', 'b'}},
      {"SS3 ended by a control", "a\x1bO" + digits + "\tb", {'a', TAB, 'b'}},
      {"Alt with an over-long CSI", "a\x1b\x1b[" + digits + "Ab", {'a', 'b'}},
      {"just short enough is a key", "\x1b[" + std::string(45, '0') + "1~", {HOME}},
  };
  for (const Case& c : cases) {
    // The uncut input is checked first, so that a failure below can only come from the cuts.
    ASSERT_EQ(hex(codes(decode_keys(c.bytes))), hex(c.keys)) << c.what;
    // The first cut takes every position; the second moves in steps of 7 to keep the number of
    // runs down. Equal cuts make the middle read empty, which must change nothing.
    for (size_t cut1 = 0; cut1 <= c.bytes.size(); ++cut1)
      for (size_t cut2 = cut1; cut2 <= c.bytes.size(); cut2 += 7) {
        KeyDecoder d;
        std::vector<Key> got;
        for (auto part : {c.bytes.substr(0, cut1), c.bytes.substr(cut1, cut2 - cut1), c.bytes.substr(cut2)})
          for (const Key& k : d.feed(part)) got.push_back(k);
        for (const Key& k : d.flush()) got.push_back(k);
        ASSERT_EQ(hex(codes(got)), hex(c.keys)) << c.what << ", cut at " << cut1 << " and " << cut2;
      }
  }
}

// The rest of an over-long sequence that never comes does not swallow the
// keys typed after the Esc delay.
TEST(KeyDecoder, OverLongSequenceCutOffEndsAtFlush) {
  KeyDecoder d;
  EXPECT_TRUE(d.feed("\x1b[" + std::string(60, '1')).empty());
  EXPECT_TRUE(d.pending());
  // The flush reports no key but also ends the skipping, so the digits fed next count as typed.
  EXPECT_TRUE(d.flush().empty());
  EXPECT_FALSE(d.pending());
  EXPECT_EQ(codes(d.feed("12")), (std::vector<int>{'1', '2'}));
}

TEST(KeyDecoder, PendingUntilFlushed) {
  KeyDecoder d;
  // A lone Esc may be the key or the start of a sequence, so feed() holds it, and only flush()
  // decides that it was the key.
  EXPECT_TRUE(d.feed("\x1b").empty());
  EXPECT_TRUE(d.pending());
  EXPECT_EQ(codes(d.flush()), std::vector<int>{ESC});
  EXPECT_FALSE(d.pending());
  EXPECT_TRUE(d.feed("\x1b[1;").empty());
  EXPECT_TRUE(d.flush().empty());  // a cut-off sequence is not a key
  // E2 95 are the first two bytes of ╔. They wait for the third, 94, and then give 0xC9; the
  // sequence flushed before must leave nothing that disturbs them.
  EXPECT_TRUE(d.feed("\xe2\x95").empty());
  EXPECT_EQ(codes(d.feed("\x94")), std::vector<int>{0xC9});
}

TEST(KeyDecoder, EscDelayFromEnvironment) {
  struct Case {
    const char* value;
    int ms;
  };
  // Zero is a valid delay. Text, negative and far too large values fall back to the default of 25,
  // like an unset variable.
  const Case cases[] = {{nullptr, 25}, {"100", 100}, {"0", 0}, {"abc", 25}, {"-5", 25}, {"99999999", 25}};
  for (const Case& c : cases) {
    // Every case sets or clears the variable, so none sees the value of the case before.
    if (c.value)
      ::setenv("ESCDELAY", c.value, 1);
    else
      ::unsetenv("ESCDELAY");
    EXPECT_EQ(esc_delay_ms(), c.ms) << (c.value ? c.value : "unset");
  }
  ::unsetenv("ESCDELAY");
}

// In a locale of one byte per character, bytes above 127 are characters of
// that set (here Latin-1), typed or pasted, and never the start of UTF-8.
TEST(KeyDecoder, SingleByteLocaleText) {
  // Indexed by the byte less 0x80, so 0xE9 is entry 0x69. Entries left at 0 have no character and
  // give no key.
  std::array<uint8_t, 128> latin1{};
  latin1[0xE9 - 0x80] = 130;  // é
  latin1[0xA3 - 0x80] = 156;  // £
  KeyDecoder d;
  d.set_single_byte(latin1);
  // clang-format off
  std::vector<Key> got = d.feed("a\xE9\xA3\xC3\xA9\x1b[200~\xE9" "b\x1b[201~");
  // clang-format on
  for (const Key& k : d.flush()) got.push_back(k);
  std::vector<int> codes;
  for (const Key& k : got) codes.push_back(k.code);
  EXPECT_EQ(codes, (std::vector<int>{'a', 130, 156, 130, 'b'}));
  ASSERT_EQ(got.size(), 5u);
  // Keys 3 and 4 came between the paste markers: the table applies to pasted bytes as well as
  // typed ones.
  EXPECT_TRUE(got[3].pasted && got[4].pasted);
}

}  // namespace
}  // namespace qlwn
