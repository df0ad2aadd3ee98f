// A dialog as data: its size and caption in dialog units and its controls in
// tab order, each with the ID by which the dialog procedure finds it. The
// hosts build the dialog from this; nothing else describes its layout.
#pragma once

#include <span>

#include "platform/types.h"

enum class ControlKind {
    GroupBox,     // a frame with a caption; starts a group of its own
    Label,        // static text
    Indicator,    // a sunken static without text, filled with the colour its procedure answers
    PushButton,
    RadioPushButton,  // an automatic radio button drawn as a push button
    RadioButton,  // automatic: checks itself when clicked, unchecks the rest of its group
    CheckBox,     // automatic: toggles itself when clicked
    Edit,
    UpDown,       // arrows that step the number in the control before it (its buddy)
    ListBox,
    HScrollBar,
};

// Style bits of a control.
enum : unsigned {
    kTabStop = 1u << 0,
    kGroupStart = 1u << 1,     // begins a new group (a group box always does)
    kDefaultButton = 1u << 2,  // the push button that Enter presses
    kDigitsOnly = 1u << 3,     // edit: refuses characters other than digits
    kAlignRight = 1u << 4,
    kAlignCenter = 1u << 5,
    kMultiLine = 1u << 6,      // edit: several lines that wrap and scroll down; label or check box: caption may wrap
    kAutoHScroll = 1u << 7,    // edit: scrolls sideways past its width
    kReadOnly = 1u << 8,
    kSorted = 1u << 9,         // list box: keeps its entries sorted
};

struct ControlTemplate {
    int id;  // IDC_STATIC for a control the procedure never addresses
    ControlKind kind;
    const char* caption;  // '&' before the mnemonic letter; "" for none
    Rect units;           // x, y, x + w, y + h in dialog units
    unsigned style;
    // For a screen reader: the caption of the dialog a push button opens, or nullptr.
    const char* opens = nullptr;
};

struct DialogTemplate {
    int id;               // the resource number by which the program opens it
    const char* caption;  // the title bar's text
    int width, height;    // client area in dialog units
    const char* fontFace;  // the dialog font, which also sets the size of a dialog unit
    int fontPoints;
    std::span<const ControlTemplate> controls;
};

// x, y, width and height as the control tables give them.
constexpr Rect DialogUnits(int x, int y, int w, int h) { return {x, y, x + w, y + h}; }
