#pragma once

#include <iosfwd>

#include "core/random_source.h"

namespace grindstar {

// Plays a replay script on a fresh headless run of the game and writes one
// JSON object a line. The script's lines:
//
//   click SCREEN CONTROL          a mouse click
//   type SCREEN CONTROL "TEXT"    the text box's text becomes TEXT (a JSON string)
//   wait MS                       MS milliseconds of timer time pass
//   close SCREEN                  the window's close box
//   state                         prints the whole state
//
// Blank lines and lines starting with '#' are skipped, and so is a UTF-8
// byte order mark before the first line. Returns the exit status: 0, or 2
// once a line could not be played (it is reported as {"error":...,"line":N}
// and nothing after it runs). An error quotes only the start of a long word.
// Once `out` fails, no further line is read or played: the caller finds out
// from the stream's state.
//
// With ReplayOutput::withSpeech, a {"say":...} line also gives each thing a
// screen reader is told: a screen that comes up (its name and brief, with
// "opens" naming the screen) and what an input changed, each before the
// message box it led to, if any.
enum class ReplayOutput { plain, withSpeech };
int playReplay(std::istream& script, std::ostream& out, RandomSource* random = nullptr,
               ReplayOutput output = ReplayOutput::plain);

}  // namespace grindstar
