// SPDX-License-Identifier: MIT
#ifndef VELMORA_WINDOW_WEB_PAGE_H_
#define VELMORA_WINDOW_WEB_PAGE_H_

#include <string>
#include <string_view>

// The page's elements and events, reached through a few lines of JavaScript each: the form
// and its controls are the ones the page already holds (markup.h). The program names an
// element by a number: a box by its cell's index (0-57), everything else by a Target.
namespace window::web::page {

enum Target : int {
  kElsewhere = -1,   // the tip, the dialog or anything else the page may hold
  kButton = -2,      // the clear button
  kBackground = -3,  // the page around the form, the form itself or one of its labels
};

// Finds the form's boxes by their cell attribute.
void BindForm();

// Listens to the page for each event type in `types` (separated by blanks), in that order;
// the program hears an event as the type's place in the list (velmora_handle_event in event_loop).
// A fault inside the program while it handles one stops it (web/velmora-pre.js).
void Listen(std::string_view types);
// Hands the presses and clicks the page kept before the program ran to the program, in
// their order, as Listen's events.
void ReplayEarlyEvents();

// The event being handled: what its target is, where it happened, whether its key is Enter.
int EventTarget();
double EventX();
double EventY();
bool EventKeyIsEnter();
void PreventDefault();

// The box that has the keyboard focus, or kElsewhere.
int FocusedBox();
void FocusBox(int cell);
std::string BoxText(int cell);
// Shows `text` in the box, from its beginning, if the box shows anything else.
void ShowBoxText(int cell, std::string_view text);
// The box being typed in shows `text`, as long as what it held, in place of it: its caret
// and selection stay where they were.
void ReplaceTypedText(int cell, std::string_view text);
// Selected from the end back to the start, so a long text shows its beginning.
void SelectWholeText(int cell);
void PlaceCaretAtEnd(int cell);

// Whether the page is laid out for a screen narrower than `design_width` CSS pixels.
bool NarrowerThan(int design_width);
// Whether the page's primary pointer is a finger (a touch screen), whose keypad types.
bool PointerIsCoarse();
// The size in CSS pixels the box's stylesheet gives its text.
int BoxTextPixels(int cell);
// Draws the box's text at `pixels` with a narrower inner margin, or as its stylesheet says
// where `pixels` is 0.
void SetBoxTextPixels(int cell, int pixels);
// The width the box has for its text, and how wide its text is laid out at `pixels` (0: as
// it is drawn now), in CSS pixels (no less than the room).
double BoxRoom(int cell);
double BoxTextWidth(int cell, int pixels);

// Shows the box's whole text under it, unless it fits the box; false if it fits.
bool ShowWholeText(int cell);
void HideWholeText();

// After `milliseconds`, the program hears a long press on the box (velmora_handle_long_press
// in event_loop), unless CancelLongPress comes first.
void StartLongPress(int cell, int milliseconds);
void CancelLongPress();

// A modal dialog named `caption` with `message` and a button `ok` that closes it.
void ShowMessage(std::string_view caption, std::string_view message, std::string_view ok);

// A mark in the page's own timeline.
void Mark(std::string_view name);

}  // namespace window::web::page

#endif  // VELMORA_WINDOW_WEB_PAGE_H_
