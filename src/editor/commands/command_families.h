// The command families of the editor. Each returns its rows from its own
// file; command_table.cpp gathers them. A new family adds a file with its
// rows, a declaration here and one line in the family list.
#pragma once

#include <span>

#include "editor/commands/editor_command.h"

namespace qlwn {

std::span<const EditorCommand> movement_commands();    // editor/movement_commands.cpp
std::span<const EditorCommand> typing_commands();      // editor/typing_commands.cpp
std::span<const EditorCommand> session_commands();     // editor/session_commands.cpp
std::span<const EditorCommand> subsystem_commands();   // editor/subsystem_commands.cpp
std::span<const EditorCommand> form_commands();        // editor/form_commands/form_commands.cpp
std::span<const EditorCommand> block_commands();       // editor/blocks/block_commands.cpp
std::span<const EditorCommand> graphics_commands();    // editor/graphics/graphics_commands.cpp
std::span<const EditorCommand> word_wrap_commands();   // editor/word_wrap/word_wrap_commands.cpp
std::span<const EditorCommand> auto_field_commands();  // editor/auto_fields/auto_field_commands.cpp
std::span<const EditorCommand> attribute_commands();   // editor/attributes/attribute_commands.cpp
std::span<const EditorCommand> transfer_commands();    // editor/transfer/transfer_commands.cpp
std::span<const EditorCommand> text_commands();        // editor/text/text_commands.cpp

}  // namespace qlwn
