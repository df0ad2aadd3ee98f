#include "platform/dialog/dialog_navigation.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "platform/dialog/up_down.h"

namespace {

// A group box starts a group even without the style flag.
bool StartsGroup(const ControlTemplate& control) {
    return control.kind == ControlKind::GroupBox || (control.style & kGroupStart) != 0;
}

// Shared edges count as inside, so a rectangle also holds itself.
bool Holds(const Rect& outer, const Rect& inner) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

int Count(const DialogTemplate& dialog) { return static_cast<int>(dialog.controls.size()); }

}  // namespace

bool CanTakeFocus(ControlKind kind) {
    switch (kind) {
    case ControlKind::GroupBox:
    case ControlKind::Label:
    case ControlKind::Indicator: return false;
    default: return true;
    }
}

std::vector<int> TabOrder(const DialogTemplate& dialog) {
    std::vector<int> order;
    for (int i = 0; i < Count(dialog); ++i) {
        const ControlTemplate& control = dialog.controls[i];
        // The style flag alone is not enough: a label or group box marked as a tab stop is still
        // passed over.
        if ((control.style & kTabStop) && CanTakeFocus(control.kind)) order.push_back(i);
    }
    return order;
}

// Goes back to the nearest group start, or to control 0 if there is none, then forward to just
// before the next start. With starts at 2 and 6, index 4 gives 2, 3, 4 and 5. The group may
// include boxes and labels, so callers check the kinds themselves.
std::vector<int> GroupOf(const DialogTemplate& dialog, int index) {
    int first = index;
    while (first > 0 && !StartsGroup(dialog.controls[first])) --first;
    std::vector<int> group{first};
    for (int i = first + 1; i < Count(dialog) && !StartsGroup(dialog.controls[i]); ++i) group.push_back(i);
    return group;
}

int NextInGroup(const DialogTemplate& dialog, int index, bool forward) {
    const std::vector<int> group = GroupOf(dialog, index);
    const int size = static_cast<int>(group.size());
    // GroupOf's result contains index, so the search below ends.
    int at = 0;
    while (group[at] != index) ++at;
    for (int step = 1; step < size; ++step) {
        // A backward step is added as size - step, which keeps the sum from going negative: from
        // place 0 in a group of 4 it tries 3, 2, then 1.
        const int candidate = group[(at + (forward ? step : size - step)) % size];
        if (CanTakeFocus(dialog.controls[candidate].kind)) return candidate;
    }
    // With no other member able to take the focus, it stays where it is.
    return index;
}

// Gives the lower-case letter after the first single '&', or 0 if there is none: "Save && E&xit"
// gives 'x'. A lone '&' at the very end has no letter to mark and is ignored.
char MnemonicOf(const char* caption) {
    for (const char* c = caption; c[0] != '\0' && c[1] != '\0'; ++c) {
        if (c[0] != '&') continue;
        if (c[1] != '&') return static_cast<char>(std::tolower(static_cast<unsigned char>(c[1])));
        ++c;  // "&&" stands for '&' itself
    }
    return 0;
}

std::string PlainCaption(const char* caption) {
    std::string plain;
    for (const char* c = caption; *c != '\0'; ++c) {
        // Skipping the marker and then adding the next character turns "E&xit" into "Exit" and
        // "R&&D" into "R&D"; a final '&' is kept.
        if (*c == '&' && c[1] != '\0') ++c;
        plain += *c;
    }
    return plain;
}

int FindMnemonic(const DialogTemplate& dialog, char letter, int from) {
    const int count = Count(dialog);
    const char wanted = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    // A letter of 0 would match captions without a mnemonic, since MnemonicOf returns 0 for them.
    if (wanted == 0 || count == 0) return -1;
    for (int step = 0; step < count; ++step) {
        // Any start is brought into range first, so from = -1 with 10 controls begins at 9, and
        // the search then wraps once around the template.
        const int i = ((from % count + count) % count + step) % count;
        if (MnemonicOf(dialog.controls[i].caption) == wanted) return i;
    }
    return -1;
}

bool IsRadioKind(ControlKind kind) { return kind == ControlKind::RadioButton || kind == ControlKind::RadioPushButton; }

int MnemonicFocusTarget(const DialogTemplate& dialog, int index, const std::function<bool(int)>& isChecked) {
    // The search begins after index and does not wrap, so a label or box leads to a control that
    // follows it, or to -1.
    for (int i = index + 1; i < Count(dialog); ++i) {
        const ControlTemplate& control = dialog.controls[i];
        if (!CanTakeFocus(control.kind)) continue;
        // Radio buttons that are no tab stops are reached this way alone.
        if (!(control.style & kTabStop) && !IsRadioKind(control.kind)) continue;
        if (IsRadioKind(control.kind)) {
            // The group's checked button is preferred, so the focus does not land on an unchecked
            // one; if none is checked, the button found first is used.
            for (const int member : GroupOf(dialog, i)) {
                if (IsRadioKind(dialog.controls[member].kind) && isChecked(member)) return member;
            }
        }
        return i;
    }
    return -1;
}

namespace {

bool IsBox(const ControlTemplate& control) { return control.kind == ControlKind::GroupBox; }
bool IsLabel(const ControlTemplate& control) { return control.kind == ControlKind::Label; }
// Widening one factor before multiplying makes the product a long.
long Area(const Rect& r) { return static_cast<long>(r.right - r.left) * (r.bottom - r.top); }

// A group box's caption, or for one without, that of the control on its top edge.
std::string BoxCaption(const DialogTemplate& dialog, int box) {
    const ControlTemplate& frame = dialog.controls[box];
    if (frame.caption[0] != '\0') return PlainCaption(frame.caption);
    for (const ControlTemplate& control : dialog.controls) {
        const Rect& r = control.units;
        // The caption must start on the same row as the frame and lie within its width; the first
        // such control in template order wins.
        if (!IsBox(control) && control.caption[0] != '\0' && r.top == frame.units.top &&
            r.left >= frame.units.left && r.right <= frame.units.right)
            return PlainCaption(control.caption);
    }
    return {};
}

// The group boxes with a caption that hold rect, innermost first.
std::vector<int> BoxesHolding(const DialogTemplate& dialog, const Rect& rect) {
    std::vector<int> boxes;
    for (int i = 0; i < Count(dialog); ++i) {
        if (IsBox(dialog.controls[i]) && Holds(dialog.controls[i].units, rect) && !BoxCaption(dialog, i).empty())
            boxes.push_back(i);
    }
    // A smaller area stands for deeper nesting. The stable sort keeps boxes of equal area in
    // template order.
    std::stable_sort(boxes.begin(), boxes.end(), [&](int a, int b) {
        return Area(dialog.controls[a].units) < Area(dialog.controls[b].units);
    });
    return boxes;
}

// Lines of one caption: the earlier label stands above the later one.
bool Above(const ControlTemplate& upper, const ControlTemplate& lower) {
    return upper.units.bottom <= lower.units.top;
}

// Besides the text, the source is kept: AccessibleName uses it to avoid naming a box twice and to
// tell which labels belong to a control.
struct OwnName {
    std::string text;
    int fromBox = -1;    // the group box it was taken from
    int fromLabel = -1;  // the first of the labels it was taken from
};

// Tries the sources from most to least specific: a box's or control's own caption, the scroll bar
// a value box belongs to, the labels just before it, and last the innermost captioned box around
// it.
OwnName OwnNameOf(const DialogTemplate& dialog, int index) {
    const ControlTemplate& control = dialog.controls[index];
    if (IsBox(control)) return {BoxCaption(dialog, index), index};
    if (control.caption[0] != '\0') return {PlainCaption(control.caption)};
    // A read-only edit right after a horizontal scroll bar is taken as the display of that bar's
    // position, so it borrows the bar's name.
    const bool valueBox = control.kind == ControlKind::Edit && (control.style & kReadOnly) && index > 0 &&
                          dialog.controls[index - 1].kind == ControlKind::HScrollBar;
    if (valueBox) return {OwnNameOf(dialog, index - 1).text + " value"};
    int first = index;
    // The label directly before the control is taken wherever it stands; earlier ones join only
    // while each lies above the next, so labels side by side are not merged.
    while (first > 0 && IsLabel(dialog.controls[first - 1]) &&
           (first == index || Above(dialog.controls[first - 1], dialog.controls[first])))
        --first;
    if (first < index) {
        std::string name;
        for (int i = first; i < index; ++i) name += (i > first ? " " : "") + PlainCaption(dialog.controls[i].caption);
        // A label after the control that begins in lower case is read as the rest of the same
        // phrase.
        const bool goesOn = index + 1 < Count(dialog) && IsLabel(dialog.controls[index + 1]) &&
                            std::islower(static_cast<unsigned char>(dialog.controls[index + 1].caption[0]));
        if (goesOn) name += PlainCaption(dialog.controls[index + 1].caption);
        return {name, -1, first};
    }
    const std::vector<int> boxes = BoxesHolding(dialog, control.units);
    if (boxes.empty()) return {};
    return {BoxCaption(dialog, boxes.front()), boxes.front()};
}

// Up-down controls share their buddy's name, so they are not counted.
bool CountsForRepeats(const ControlTemplate& control) {
    return CanTakeFocus(control.kind) && control.kind != ControlKind::UpDown;
}

// Whether another control that counts for repeats is like the one at index.
template <typename Alike>
bool AnotherIs(const DialogTemplate& dialog, int index, Alike alike) {
    for (int i = 0; i < Count(dialog); ++i)
        if (i != index && CountsForRepeats(dialog.controls[i]) && alike(i)) return true;
    return false;
}

// The group a control's name is put after: the innermost captioned group
// box that holds it, past the box its own name came from; -1 for none.
int GroupPast(const DialogTemplate& dialog, int index) {
    std::vector<int> boxes = BoxesHolding(dialog, dialog.controls[index].units);
    // Not the frame the control stands on as its title.
    const ControlTemplate& control = dialog.controls[index];
    std::erase_if(boxes, [&](int box) {
        const ControlTemplate& frame = dialog.controls[box];
        return box != index && frame.caption[0] == '\0' && frame.units.top == control.units.top;
    });
    const auto source = std::find(boxes.begin(), boxes.end(), OwnNameOf(dialog, index).fromBox);
    const auto group = source == boxes.end() ? boxes.begin() : source + 1;
    return group == boxes.end() ? -1 : *group;
}

// Whether another control's own name is the same as this one's.
bool OwnNameRepeats(const DialogTemplate& dialog, int index) {
    const std::string own = OwnNameOf(dialog, index).text;
    return AnotherIs(dialog, index, [&](int i) { return OwnNameOf(dialog, i).text == own; });
}

// The own name, with its group's caption where another control's own name is
// the same, and where that is so of another control of the same group, so
// that the controls of one frame are all named after it ("Digital Clock:
// Font..." beside "Digital Clock: Detail...").
std::string GroupedName(const DialogTemplate& dialog, int index) {
    const std::string own = OwnNameOf(dialog, index).text;
    if (!CountsForRepeats(dialog.controls[index])) return own;
    const int group = GroupPast(dialog, index);
    if (group < 0) return own;
    const bool named = OwnNameRepeats(dialog, index) || AnotherIs(dialog, index, [&](int i) {
        return GroupPast(dialog, i) == group && OwnNameRepeats(dialog, i);
    });
    return named ? BoxCaption(dialog, group) + ": " + own : own;
}

// The captioned group boxes level with rect that stand nearest on its left
// and on its right (-1 where there is none): a field between two of them
// joins what they hold.
std::pair<int, int> BoxesBeside(const DialogTemplate& dialog, const Rect& rect) {
    int left = -1;
    int right = -1;
    for (int i = 0; i < Count(dialog); ++i) {
        const Rect& box = dialog.controls[i].units;
        const bool level = box.top < rect.bottom && rect.top < box.bottom;
        if (!IsBox(dialog.controls[i]) || !level || BoxCaption(dialog, i).empty()) continue;
        if (box.right <= rect.left && (left < 0 || box.right > dialog.controls[left].units.right)) left = i;
        if (box.left >= rect.right && (right < 0 || box.left < dialog.controls[right].units.left)) right = i;
    }
    return {left, right};
}

}  // namespace

std::string AccessibleName(const DialogTemplate& dialog, int index) {
    const ControlTemplate& control = dialog.controls[index];
    if (control.kind == ControlKind::UpDown) {
        const int buddy = BuddyOf(dialog, index);
        return buddy >= 0 ? AccessibleName(dialog, buddy) : std::string();
    }
    // A label that names the control after it says that control's whole name.
    const int named = ControlNamedBy(dialog, index);
    if (named >= 0) return AccessibleName(dialog, named);
    std::string name = GroupedName(dialog, index);
    // A frame inside another is told with it: "Order: 1".
    if (IsBox(control)) {
        const std::vector<int> outer = BoxesHolding(dialog, control.units);
        const auto around = std::find_if(outer.begin(), outer.end(), [&](int box) { return box != index; });
        return around == outer.end() || name.empty() ? name : BoxCaption(dialog, *around) + ": " + name;
    }
    if (!CountsForRepeats(control)) return name;
    // A screen reader says the role too, so only a twin of the same kind is confused with it.
    const bool twin = AnotherIs(dialog, index, [&](int i) {
        return dialog.controls[i].kind == control.kind && GroupedName(dialog, i) == name;
    });
    if (!twin) return name;
    const auto [left, right] = BoxesBeside(dialog, control.units);
    if (left >= 0 && right >= 0) name += " between " + BoxCaption(dialog, left) + " and " + BoxCaption(dialog, right);
    return name;
}

std::string AccessibleDescription(const DialogTemplate& dialog, int index) {
    const char* opens = dialog.controls[index].opens;
    return opens ? std::string("Opens the ") + opens + " dialog" : std::string();
}

int ControlNamedBy(const DialogTemplate& dialog, int index) {
    if (dialog.controls[index].kind != ControlKind::Label) return -1;
    int named = index + 1;
    while (named < Count(dialog) && IsLabel(dialog.controls[named])) ++named;
    if (named >= Count(dialog) || !CountsForRepeats(dialog.controls[named])) return -1;
    const int first = OwnNameOf(dialog, named).fromLabel;
    return first >= 0 && first <= index ? named : -1;
}

int IndicatorAbove(const DialogTemplate& dialog, int index) {
    const Rect& below = dialog.controls[index].units;
    // Nothing but a group box's frame stands between the two.
    const auto between = [&](const Rect& above) {
        for (int i = 0; i < Count(dialog); ++i) {
            const Rect& r = dialog.controls[i].units;
            if (i == index || IsBox(dialog.controls[i])) continue;
            if (r.top < below.top && r.bottom > above.bottom && r.left < above.right && above.left < r.right) return true;
        }
        return false;
    };
    for (int i = 0; i < Count(dialog); ++i) {
        const Rect& r = dialog.controls[i].units;
        if (dialog.controls[i].kind != ControlKind::Indicator || r.bottom > below.top) continue;
        if (r.left >= below.left && r.right <= below.right && !between(r)) return i;
    }
    return -1;
}

// Finds the box for a whole radio group by growing one rectangle over all its radio buttons, so a
// smaller box around just some of them does not qualify. The result is -1 if no captioned box
// holds them all.
int RadioGroupBox(const DialogTemplate& dialog, int index) {
    Rect span = dialog.controls[index].units;
    for (const int member : GroupOf(dialog, index)) {
        const Rect& r = dialog.controls[member].units;
        if (!IsRadioKind(dialog.controls[member].kind)) continue;
        span = {std::min(span.left, r.left), std::min(span.top, r.top), std::max(span.right, r.right),
                std::max(span.bottom, r.bottom)};
    }
    const std::vector<int> boxes = BoxesHolding(dialog, span);
    return boxes.empty() ? -1 : boxes.front();
}
