/*
 * Checks, code by code, which keys may be merged when they repeat: the listed moving, paging,
 * function and Alt keys may, while characters, editing keys and confirming keys may not.
 */
#include "macros/key_collapsing.h"

#include <gtest/gtest.h>

#include "platform/key_codes.h"

namespace qlwn {
namespace {

// A key that collapses is delivered once when equal presses wait together, so a wrong true for a
// typing key would lose text. Similar keys are told apart: '1' is kept while Alt+1 may merge, and
// codes above 127, such as 196, count as typed text.
TEST(KeyCollapsing, OnlyMovingAndPagingKeysCollapse) {
  struct Case {
    int code;
    bool collapses;
  };
  // clang-format off
  const Case cases[] = {
      {keys::UP, true},          {keys::DOWN, true},        {keys::LEFT, true},
      {keys::RIGHT, true},       {keys::PGUP, true},        {keys::PGDN, true},
      {keys::HOME, true},        {keys::END, true},         {keys::CTRL_LEFT, true},
      {keys::CTRL_RIGHT, true},  {keys::CTRL_HOME, true},   {keys::CTRL_END, true},
      {keys::CTRL_PGUP, true},   {keys::CTRL_PGDN, true},   {keys::TAB, true},
      {keys::SHIFT_TAB, true},   {keys::F1, true},          {keys::F10, true},
      {keys::shift_fkey(1), true}, {keys::ctrl_fkey(10), true}, {keys::alt_fkey(5), true},
      {keys::alt('Q'), true},    {keys::alt('M'), true},    {keys::alt('1'), true},
      {keys::ALT_EQUALS, true},  {keys::ALT_MINUS, true},
      // Keys that type or change text, and keys that toggle or confirm.
      {' ', false},              {'a', false},              {'1', false},
      {'~', false},              {128, false},              {196, false},
      {255, false},              {keys::ENTER, false},      {keys::BACKSPACE, false},
      {keys::DEL, false},        {keys::INS, false},        {keys::ESC, false},
      {keys::CTRL_ENTER, false}, {keys::ctrl('Y'), false},  {keys::ctrl('S'), false},
  };
  // clang-format on
  for (const Case& c : cases) EXPECT_EQ(key_collapses(c.code), c.collapses) << std::hex << c.code;
}

}  // namespace
}  // namespace qlwn
