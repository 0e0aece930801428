// Where the configuration and macro files are found when no switch names
// them: in the current directory, else in the user's configuration directory
// ($XDG_CONFIG_HOME/qlwn, by default ~/.config/qlwn) when the file is there.
#pragma once

#include <string>

namespace qlwn {

// $XDG_CONFIG_HOME/qlwn/NAME (an unset, empty or relative XDG_CONFIG_HOME
// counts as $HOME/.config); "" when no home is known.
std::string user_config_file(const std::string& name);

// `name` when it is in the current directory or nowhere else, else the user's
// configuration file of that name when it exists. Saving then goes back to
// where the file came from.
std::string default_file_location(const std::string& name);

}  // namespace qlwn
