#pragma once

#include <span>
#include <string_view>

namespace Bench {

/// Start-up is measured on processes started afresh, so that each pays for all of its start. The yardstick is
/// `bare-window`; this program, given `StartFlag` first, is the game: "--start game DIR" runs it on the data folder
/// DIR, in an offscreen window, until Play can be tapped, and "--start tour DIR" then also opens the shop and plays
/// the fullest level. Each writes the moments it reaches on standard output, as a name and the steady clock's
/// nanoseconds.
inline constexpr std::string_view StartFlag = "--start";

int RunStartedProcess(std::span<char*> arguments);

} // namespace Bench
