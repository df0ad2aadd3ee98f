#include "platform/dialog/dialog_navigation.h"

#include <cctype>

namespace {

bool StartsGroup(const ControlTemplate& control) {
    return control.kind == ControlKind::GroupBox || (control.style & kGroupStart) != 0;
}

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
        if ((control.style & kTabStop) && CanTakeFocus(control.kind)) order.push_back(i);
    }
    return order;
}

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
    int at = 0;
    while (group[at] != index) ++at;
    for (int step = 1; step < size; ++step) {
        const int candidate = group[(at + (forward ? step : size - step)) % size];
        if (CanTakeFocus(dialog.controls[candidate].kind)) return candidate;
    }
    return index;
}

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
        if (*c == '&' && c[1] != '\0') ++c;
        plain += *c;
    }
    return plain;
}

int FindMnemonic(const DialogTemplate& dialog, char letter, int from) {
    const int count = Count(dialog);
    const char wanted = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    if (wanted == 0 || count == 0) return -1;
    for (int step = 0; step < count; ++step) {
        const int i = ((from % count + count) % count + step) % count;
        if (MnemonicOf(dialog.controls[i].caption) == wanted) return i;
    }
    return -1;
}

bool IsRadioKind(ControlKind kind) { return kind == ControlKind::RadioButton || kind == ControlKind::RadioPushButton; }

int MnemonicFocusTarget(const DialogTemplate& dialog, int index, const std::function<bool(int)>& isChecked) {
    for (int i = index + 1; i < Count(dialog); ++i) {
        const ControlTemplate& control = dialog.controls[i];
        if (!CanTakeFocus(control.kind)) continue;
        // Radio buttons that are no tab stops are reached this way alone.
        if (!(control.style & kTabStop) && !IsRadioKind(control.kind)) continue;
        if (IsRadioKind(control.kind)) {
            for (const int member : GroupOf(dialog, i)) {
                if (IsRadioKind(dialog.controls[member].kind) && isChecked(member)) return member;
            }
        }
        return i;
    }
    return -1;
}

std::string AccessibleName(const DialogTemplate& dialog, int index) {
    const ControlTemplate& control = dialog.controls[index];
    if (control.caption[0] != '\0') return PlainCaption(control.caption);
    if (index > 0 && dialog.controls[index - 1].kind == ControlKind::Label)
        return PlainCaption(dialog.controls[index - 1].caption);
    for (int i = index - 1; i >= 0; --i) {
        const ControlTemplate& box = dialog.controls[i];
        if (box.kind == ControlKind::GroupBox && Holds(box.units, control.units)) return PlainCaption(box.caption);
    }
    return {};
}
