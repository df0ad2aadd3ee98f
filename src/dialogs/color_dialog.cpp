/*
 * Lets the user colour five parts of the clock by three scroll bars or the system's colour
 * chooser, with each change visible at once. nColorObject says which part the controls act on. A
 * change goes into the components and into Settings, then Refresh updates the clock window; CANCEL
 * puts back the colours saved at opening. OpenColorDialog must set clockWindow before the dialog
 * runs, because the handlers use it unchecked.
 */
#include "dialogs/color_dialog.h"

#include <algorithm>
#include <array>

#include "config/settings.h"
#include "platform/platform.h"
#include "res/dialog_templates.h"

// Index into kColorObjects. It outlives the dialog, so the next opening starts with the part
// chosen last.
std::int32_t nColorObject = 0;

namespace {

// The bars and the value fields each have three consecutive IDs, red first; code adds the
// component index, so 1067 is the green bar and 1122 its value.
enum : int { IDC_RED_BAR = 1066, IDC_RED_VALUE = 1121, IDC_COLOR_SETTING = 1124 };
constexpr int kObjects = 5;
constexpr int kComponents = 3;  // red, green, blue
constexpr int kLineStep = 1;
constexpr int kPageStep = 16;

struct ColorObject {
    int radio;
    COLORREF SettingsRecord::*setting;
};
// The radio IDs of the dial and the digital text are not in screen order; this binds them.
constexpr ColorObject kColorObjects[kObjects] = {
    {1027, &SettingsRecord::nColorHour},  {1028, &SettingsRecord::nColorMin},
    {1062, &SettingsRecord::nColorPoint}, {1061, &SettingsRecord::nColorString},
    {1063, &SettingsRecord::nColorBack},
};

// What CANCEL writes back, and the components the scroll bars show; both taken at opening.
std::array<COLORREF, kObjects> savedColors;
std::array<std::array<int, kComponents>, kObjects> components;

Window* clockWindow = nullptr;

COLORREF& ObjectColor(int object) { return Settings.*kColorObjects[object].setting; }

// Keeps the index inside the tables even if nColorObject was set out of range elsewhere.
int CurrentObject() { return std::clamp<std::int32_t>(nColorObject, 0, kObjects - 1); }

std::array<int, kComponents> ComponentsOf(COLORREF color) { return {RedOf(color), GreenOf(color), BlueOf(color)}; }

void ShowComponent(Dialog& dialog, int component) {
    const int value = components[CurrentObject()][component];
    dialog.SetScrollPos(IDC_RED_BAR + component, value);
    SetDlgItemInt(dialog, IDC_RED_VALUE + component, value, false);
}

void ShowComponents(Dialog& dialog) {
    for (int c = 0; c < kComponents; ++c) ShowComponent(dialog, c);
}

// After every adjustment: the background as the display can show it, the
// window's background brush of it, and the whole clock painted again.
void Refresh() {
    Window& clock = *clockWindow;
    // Done whichever part was changed; the brush must get the colour after this step, not before.
    Settings.nColorBack = clock.GetNearestColor(Settings.nColorBack);
    clock.SetBackgroundColor(Settings.nColorBack);
    clock.InvalidateRect();
}

void OnInit(Dialog& dialog) {
    for (int i = 0; i < kObjects; ++i) dialog.CheckItem(kColorObjects[i].radio, i == nColorObject);
    for (int i = 0; i < kObjects; ++i) {
        // All five parts are saved, because the user can switch between them before pressing
        // CANCEL.
        savedColors[i] = ObjectColor(i);
        components[i] = ComponentsOf(savedColors[i]);
    }
    for (int c = 0; c < kComponents; ++c) dialog.SetScrollRange(IDC_RED_BAR + c, 0, 255);
    ShowComponents(dialog);
    clockWindow->InvalidateRect();
}

void OnScroll(Dialog& dialog, int code, int thumb, int bar) {
    const int c = bar - IDC_RED_BAR;
    // Ignores scroll messages from any control that is not one of the three bars.
    if (c < 0 || c >= kComponents) return;
    int& value = components[CurrentObject()][c];
    switch (code) {
    case SB_LINELEFT: value = std::max(value - kLineStep, 0); break;
    case SB_LINERIGHT: value = std::min(value + kLineStep, 255); break;
    // Steps stop at the ends: a page left from 10 gives 0, a page right from 250 gives 255.
    case SB_PAGELEFT: value = std::max(value - kPageStep, 0); break;
    case SB_PAGERIGHT: value = std::min(value + kPageStep, 255); break;
    case SB_THUMBTRACK:
    // The thumb position is taken as it comes; OnInit has set the bars' range to 0 to 255.
    case SB_THUMBPOSITION: value = thumb; break;
    case SB_LEFT: value = 0; break;
    case SB_RIGHT: value = 255; break;
    default: return;  // SB_ENDSCROLL: the last step is shown already
    }
    ShowComponent(dialog, c);
    // The colour is rebuilt from the components, not from the setting, which Refresh may have
    // snapped for the background. Single steps thus add up even where the display rounds each of
    // them back.
    const std::array<int, kComponents>& rgb = components[CurrentObject()];
    ObjectColor(CurrentObject()) = Rgb(rgb[0], rgb[1], rgb[2]);
    Refresh();
}

void OnColorSetting(Dialog& dialog) {
    ColorRequest request;
    request.initial = ObjectColor(CurrentObject());
    // A ramp of greys made anew for each request: entry 3, for example, is 0x303030.
    for (std::size_t n = 0; n < request.customColors.size(); ++n)
        request.customColors[n] = static_cast<COLORREF>(n * 0x101010);
    const std::optional<COLORREF> chosen = TheModal().ChooseColor(&dialog, request);
    // No choice was made: setting, components and clock stay as they are.
    if (!chosen) return;
    ObjectColor(CurrentObject()) = *chosen;
    // Keeps the bars in step with the choice; otherwise the next scroll would start from the old
    // components.
    components[CurrentObject()] = ComponentsOf(*chosen);
    ShowComponents(dialog);
    Refresh();
}

void OnCancel(Dialog& dialog) {
    for (int i = 0; i < kObjects; ++i) ObjectColor(i) = savedColors[i];
    // As it was saved: no nearest colour here.
    clockWindow->SetBackgroundColor(Settings.nColorBack);
    clockWindow->InvalidateRect();
    dialog.EndDialog(0);
}

void OnCommand(Dialog& dialog, WPARAM command) {
    // The whole word: only plain clicks (notification 0) act.
    for (int i = 0; i < kObjects; ++i) {
        if (command != static_cast<WPARAM>(kColorObjects[i].radio)) continue;
        nColorObject = i;
        ShowComponents(dialog);
        return;
    }
    switch (command) {
    // Settings already holds the colours, so there is nothing to copy.
    case IDOK:
        clockWindow->InvalidateRect();
        dialog.EndDialog(0);
        break;
    case IDCANCEL: OnCancel(dialog); break;
    case IDC_COLOR_SETTING: OnColorSetting(dialog); break;
    default: break;
    }
}

}  // namespace

void OpenColorDialog(Window& clock) {
    clockWindow = &clock;
    DialogBoxParam(kColorDialog, &clock, ColorDialog, 0);
}

LRESULT ColorDialog(Dialog& dialog, unsigned message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG:
        OnInit(dialog);
        return 1;  // the focus goes to the first tab stop
    case WM_COMMAND:
        OnCommand(dialog, wParam);
        return 1;
    case WM_HSCROLL:
        // The low word of wParam is the scroll code, the high word the thumb position. lParam
        // carries the bar's control ID here, which OnScroll turns into a component index.
        OnScroll(dialog, LoWord(static_cast<LPARAM>(wParam)), HiWord(static_cast<LPARAM>(wParam)),
                 static_cast<int>(lParam));
        return 1;
    default: return 0;
    }
}
