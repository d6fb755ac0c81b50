#pragma once

#include <cstddef>

// What the page does for the game, written in JavaScript in page.js. Panels
// and controls are known to the page by the numbers the front end gives them;
// text goes over as UTF-8 bytes with their length, NULs included.
extern "C" {

// A hidden panel for a screen (by its name in the game): a title bar with a
// close box over a client area of the screen's size.
void page_panel(int panel, const char* screen, int width, int height);
void page_panel_caption(int panel, const char* text, std::size_t length);
// What a screen reader calls the panel, and its brief: what the panel asks.
void page_panel_names(int panel, const char* name, std::size_t nameLength, const char* brief,
                      std::size_t briefLength);
void page_show_panel(int panel);
void page_hide_panel(int panel);
// Takes the panel and its controls out of the page, to be drawn anew.
void page_forget_panel(int panel);

// Controls, in tab order, at their places in the panel's client area. A
// font is its family ("" for the ordinary face), point size (0: ordinary)
// and weight.
void page_label(int panel, int control, int x, int y, int width, int height, const char* family,
                int pointSize, bool bold, bool wrap, int align, int namedControl);
void page_button(int panel, int control, int x, int y, int width, int height, const char* family,
                 int pointSize, bool bold);
// Options form one group per container: frame is the frame's control, or
// -1 for the panel itself.
void page_option(int panel, int control, int x, int y, int width, int height, const char* family,
                 int pointSize, bool bold, int frame);
void page_text_box(int panel, int control, int x, int y, int width, int height, const char* family,
                   int pointSize, bool bold);
void page_frame(int panel, int control, int x, int y, int width, int height);
void page_line(int panel, int control, int x, int y, int width, int height);

// The control's name in the game, for tests to find it by.
void page_control_name(int control, const char* name);

void page_caption(int control, const char* text, std::size_t length);
void page_text(int control, const char* text, std::size_t length);
void page_checked(int control, bool checked);
void page_enabled(int control, bool enabled);
// What a screen reader calls a control; for a label, the text it reads
// instead of the caption ("run 1 score, 8").
void page_accessible_name(int control, const char* text, std::size_t length);
// Moves the focus to the control (nothing for -1).
void page_focus(int control);
// The control whose element has the focus, or -1.
int page_focused_control();

// Says what the player must hear, politely, once.
void page_announce(const char* text, std::size_t length);
// A modal message box titled "Grindstar" with one OK button; returns once it
// has been dismissed (the handler waits, the page stays alive).
void page_message(const char* text, std::size_t length);
// Ticks the timer every interval milliseconds; 0 stops it.
void page_timer(int timer, int interval);
// Every panel closes and the page says the game has ended, with what it says
// of the career that ended, a line each.
void page_ended(const char* recap, std::size_t length);
// The game is ready for input: the page keeps it for every call that follows.
void page_started(void* game);
}
