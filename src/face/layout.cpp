/*
 * Maps the logical face plane onto the client area and paints the shown components on it. The
 * display switches decide the plane's height, its origin and the text bands together, so
 * ComputeFaceLayout must run again after a switch or the client size changes, before the mapping
 * is next set up. A full paint also records the time it drew.
 */
#include "face/layout.h"

#include "config/settings.h"
#include "events/tick_state.h"
#include "face/analog.h"
#include "face/date_line.h"
#include "face/digital.h"

int cxClient, cyClient;
int xExtent, yExtent;
int xOrigin, yOrigin;

namespace {
// Any nonzero switch becomes 1, so switches can be compared and multiplied.
int On(int flag) { return flag != 0 ? 1 : 0; }
}  // namespace

int PlaneHalfHeight() {
    return 25 * On(Settings.fDigitalTime) + 25 * On(Settings.fDigitalDate) + 100 * On(Settings.fAnalogTime);
}

void ComputeFaceLayout(int cx, int cy) {
    cxClient = cx;
    cyClient = cy;
    xExtent = 100;
    yExtent = PlaneHalfHeight();
    xOrigin = cxClient / 2;
    bool dateEqualsTime = On(Settings.fDigitalTime) == On(Settings.fDigitalDate);
    if (dateEqualsTime || !Settings.fAnalogTime) {
        yOrigin = cyClient / 2;
    } else if (Settings.fDigitalDate) {
        // The date line alone needs room above the face. With a client height of 250 and a
        // half-height of 125 the origin lands at 150, leaving 150 units above and 100 below.
        yOrigin = (cyClient * 3) / 5;
    } else {
        // The mirror case: the time line sits below the face, so the origin moves up.
        yOrigin = (cyClient * 2) / 5;
    }
}

LogFont SetupFaceMapping(Surface& surface) {
    // With nothing shown there is no plane to map, and nothing will be drawn.
    if (yExtent != 0) {
        // The negative height makes logical y grow upward.
        surface.SetIsotropicMapping(xExtent, yExtent, cxClient / 2, -(cyClient / 2), xOrigin, yOrigin);
    }
    surface.SetBkColor(Settings.nColorBack);
    LogFont previous = surface.SelectFont(Settings.lf);
    surface.SetTextColor(Settings.nColorString);
    return previous;
}

void PaintFace(Surface& surface, const std::tm& time) {
    LogFont previous = SetupFaceMapping(surface);
    if (Settings.fDigitalDate) {
        if (fTimerRunning[nTimerShown] == 0) {
            DrawDateLine(surface, time);
        } else {
            DrawCountdown(surface, nTimerRemain[nTimerShown]);
        }
    }
    if (Settings.fDigitalTime) DrawDigitalTime(surface, time);
    if (Settings.fAnalogTime) PaintAnalog(surface, time);
    nLastSec = time.tm_sec;
    nLastMin = time.tm_min;
    nLastHour = time.tm_hour;
    surface.SelectFont(previous);
}

Point MinTrackSize() { return {30, (30 * PlaneHalfHeight()) / 100}; }

Rect DateBand() {
    // Without the analog face, two lines share the plane, the date from 50 to 0 and the time from
    // 0 to -50; a single line is centred from 25 to -25.
    int top = Settings.fAnalogTime ? 150 : (On(Settings.fDigitalDate) != On(Settings.fDigitalTime) ? 25 : 50);
    return {-100, top, 100, top - 50};
}

Rect TimeBand() {
    int top = Settings.fAnalogTime ? -100 : (On(Settings.fDigitalTime) != On(Settings.fDigitalDate) ? 25 : 0);
    return {-100, top, 100, top - 50};
}

void DrawBandText(Surface& surface, std::string_view text, const Rect& band) {
    constexpr unsigned kLineFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOCLIP;
    surface.EraseTextLine(band, kLineFormat);
    surface.DrawText(text, band, kLineFormat);
}
