#pragma once

#include <functional>

class QObject;

namespace grindstar {

// Runs work once the next frame the program draws (at start-up, its first)
// has been drawn and the window system's events that came with it have been
// handled: work a player does not wait for stays out of the way to that
// frame. The work belongs to owner: when owner goes first, it never runs.
// Needs a QApplication.
void afterNextFrame(QObject& owner, std::function<void()> work);

}  // namespace grindstar
