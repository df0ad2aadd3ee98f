/*
 * Works a dialog's edits, check boxes and radio buttons through the scripted dialog, in template
 * order. It notes which radio buttons are checked, makes two passes over the controls, and then
 * moves on the groups that ended where they began. That last step needs the note taken before the
 * first click.
 */
#include "support/dialog_workout.h"

#include <string>
#include <vector>

namespace {
bool Workable(const ControlTemplate& c) {
    switch (c.kind) {
    case ControlKind::Edit: return (c.style & kReadOnly) == 0;
    case ControlKind::CheckBox:
    case ControlKind::RadioButton: return true;
    default: return false;
    }
}

// The radio buttons of the group that index belongs to, in template order.
std::vector<int> RadioGroupOf(const DialogTemplate& t, std::size_t index) {
    std::size_t first = index;
    // Walks back to the button that starts the group, or to the first of an unbroken run of radio
    // buttons.
    while (first > 0 && t.controls[first - 1].kind == ControlKind::RadioButton &&
           (t.controls[first].style & kGroupStart) == 0)
        --first;
    std::vector<int> ids;
    for (std::size_t i = first; i < t.controls.size() && t.controls[i].kind == ControlKind::RadioButton; ++i) {
        if (i > first && (t.controls[i].style & kGroupStart) != 0) break;
        ids.push_back(t.controls[i].id);
    }
    return ids;
}
}  // namespace

void ChangeEveryControl(ScriptedDialog& dialog, int seed, const std::set<int>& skip) {
    const DialogTemplate& t = dialog.dialogTemplate;
    std::set<int> checkedAtFirst;
    for (const ControlTemplate& c : t.controls)
        if (c.kind == ControlKind::RadioButton && dialog.IsItemChecked(c.id)) checkedAtFirst.insert(c.id);
    // Keeps the second pass from clicking a check box again, which would undo the first click.
    std::set<int> worked;
    // A second pass for what the first one enabled.
    for (int pass = 0; pass < 2; ++pass) {
        for (const ControlTemplate& c : t.controls) {
            if (!Workable(c) || skip.count(c.id) != 0 || worked.count(c.id) != 0 || !dialog.item(c.id).enabled)
                continue;
            worked.insert(c.id);
            if (c.kind == ControlKind::Edit)
                dialog.Type(c.id, std::to_string(seed));
            else
                dialog.Click(c.id);
        }
    }
    // A group that ended on the button it started on moves to the next one.
    for (std::size_t i = 0; i < t.controls.size(); ++i) {
        const int id = t.controls[i].id;
        // With A, B and C clicked in turn, a group that started on C ends on C again; A, the first
        // other enabled button not skipped, is then clicked.
        if (checkedAtFirst.count(id) == 0 || !dialog.IsItemChecked(id) || skip.count(id) != 0) continue;
        for (const int other : RadioGroupOf(t, i)) {
            if (other != id && dialog.item(other).enabled && skip.count(other) == 0) {
                dialog.Click(other);
                break;
            }
        }
    }
}
