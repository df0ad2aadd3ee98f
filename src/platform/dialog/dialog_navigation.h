// How a person moves through a dialog by keyboard, worked out from its
// template alone, so that every host moves the same way: Tab over the tab
// stops in template order, arrows within a group, mnemonics ('&' letters).
// Controls are addressed by their index in the template.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/dialog/dialog_template.h"

// Whether a control of this kind can hold the focus at all.
bool CanTakeFocus(ControlKind kind);

// The tab stops, in the order Tab visits them.
std::vector<int> TabOrder(const DialogTemplate& dialog);

// The controls of the group that holds control index, in template order. A
// group begins at a group box or a control marked as group start and runs
// to the next one.
std::vector<int> GroupOf(const DialogTemplate& dialog, int index);

// The control an arrow key moves to from index: the next (or previous)
// control of its group that can take the focus, wrapping round; index
// itself when there is none.
int NextInGroup(const DialogTemplate& dialog, int index, bool forward);

// The caption's mnemonic letter in lower case ("&Min" gives 'm'); 0 for none.
// "&&" is a plain ampersand.
char MnemonicOf(const char* caption);
// The caption as shown, without the mnemonic marks.
std::string PlainCaption(const char* caption);

// The first control, at or after index in template order and wrapping round,
// whose mnemonic is letter; -1 for none.
int FindMnemonic(const DialogTemplate& dialog, char letter, int from);
// Where a mnemonic on a label or group box sends the focus: the next control
// after it that is a tab stop or a radio button (tab stop or not), and for a
// radio button the checked one of its group (isChecked answers for an
// index); -1 for none.
int MnemonicFocusTarget(const DialogTemplate& dialog, int index, const std::function<bool(int)>& isChecked);

bool IsRadioKind(ControlKind kind);

// The name a screen reader gives the control. Its own name is its caption;
// else, for a value box (a read-only edit just after a scroll bar), the
// bar's name and " value"; for an up-down control, its buddy's name (the two
// are one spin button); else the labels just before it, lines of one caption
// stacked one above the other, joined by blanks, and completed by a label
// just after it that goes on in lower case (a word broken round the field,
// "Sepa" over "rater"); else the caption of the innermost group box that
// holds it. A focusable control whose own name another focusable control of
// the dialog also has is named after its group as well, "Digital Clock:
// Sec": the caption of the innermost group box that holds it, past the box
// its own name came from. Where a control of the same kind still has the
// same name, the captioned group boxes level with it on either side say
// where it stands, "Order: Separater between 1 and 2". A group box without a
// caption is captioned by the control on its top edge, a radio button
// standing as the frame's title.
// A label that names the control after it has that control's name, so that
// a screen reader reading the control by its label hears the group too. An
// indicator is named by the text its procedure gives it (SetItemText); until
// then by its group.
std::string AccessibleName(const DialogTemplate& dialog, int index);

// What a screen reader adds after the name: for a push button that opens a
// dialog, which ("Opens the DATE dialog"); else nothing.
std::string AccessibleDescription(const DialogTemplate& dialog, int index);

// The control whose name the label at index carries (one of the labels its
// own name is made of); -1 for any other control.
int ControlNamedBy(const DialogTemplate& dialog, int index);

// The indicator standing just above the control, within its width, whose
// state is that of what the control chooses (a timer's or an alarm's number
// button); -1 for none.
int IndicatorAbove(const DialogTemplate& dialog, int index);

// The group box that a radio button's choices belong to: the innermost one
// holding every radio button of its group; -1 for none.
int RadioGroupBox(const DialogTemplate& dialog, int index);
