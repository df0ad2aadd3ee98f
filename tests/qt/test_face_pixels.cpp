// The clock face drawn on the real Qt surface: incremental updates, the text
// lines' included, end in exactly the picture of a fresh full paint, and the
// components cover the rows of their bands.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <functional>
#include <iterator>
#include <memory>
#include <string>

#include "config/settings.h"
#include "config/settings_file.h"
#include "events/tick_state.h"
#include "face/analog.h"
#include "face/date_line.h"
#include "face/digital.h"
#include "face/hands.h"
#include "face/layout.h"
#include "gui_app.h"
#include "platform/qt/window/qt_surface.h"
#include "print_qt_types.h"
#include "support/face_settings.h"
#include "support/tick_driver.h"
#include "support/tm_record.h"

namespace {

QRgb ToRgb(COLORREF c) { return qRgb(RedOf(c), GreenOf(c), BlueOf(c)); }

std::tm At(int hour, int minute, int second) { return TmRecord(2026, 12, 20, 0, hour, minute, second); }

// A client area of the given size, cleared to the background as a paint does.
struct Client {
    QImage image;
    qreal dpr;
    InvertedLines lines;  // as the window keeps them
    Client(int cx, int cy, qreal ratio) : image(int(cx * ratio), int(cy * ratio), QImage::Format_RGB32), dpr(ratio) {
        image.fill(ToRgb(Settings.nColorBack));
        ComputeFaceLayout(cx, cy);
    }
    void Paint(const std::tm& time) {
        QtSurface surface(image, dpr, lines);
        PaintFace(surface, time);
    }
    // One drawing tick of the analog clock, as the tick runs it.
    void Tick(const std::tm& time) {
        QtSurface surface(image, dpr, lines);
        LogFont previous = SetupFaceMapping(surface);
        if (time.tm_min != nLastMin) {
            UpdateAnalogMinute(surface, time, nLastSec, nLastMin, nLastHour);
        } else if (Settings.fSecAnalog) {
            MoveSecondHand(surface, time.tm_sec, nLastSec);
        }
        nLastSec = time.tm_sec;
        nLastMin = time.tm_min;
        nLastHour = time.tm_hour;
        surface.SelectFont(previous);
    }
    // Image rows of the face band, logical 100..-100.
    QImage FaceBand() const {
        int top = int(yOrigin * dpr) - int(100 * (cyClient / 2) * dpr / yExtent) - 2;
        int bottom = int(yOrigin * dpr) + int(100 * (cyClient / 2) * dpr / yExtent) + 2;
        return image.copy(0, std::max(top, 0), image.width(), std::min(bottom, image.height()) - std::max(top, 0));
    }
};

class FacePixels : public ::testing::Test {
protected:
    void SetUp() override {
        EnsureGuiApp();
        ApplyDefaultSettings();
        ResetTickState();
        BuildSecondTips();
        BuildTimeFormat();
    }
};

TEST_F(FacePixels, MinuteUpdatesEndInTheFreshPaint) {
    struct Case { int handStyle, dialStyle, secWidth; qreal dpr; };
    const Case cases[] = {
        {0, 0, 0, 1}, {0, 1, 3, 1}, {1, 0, 0, 1}, {1, 1, 0, 1},
        {2, 0, 2, 1}, {2, 1, 0, 1}, {3, 0, 0, 1}, {3, 1, 5, 1},
        {1, 1, 0, 2}, {3, 0, 2, 1.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "hand style " << c.handStyle << " dial style " << c.dialStyle
                                        << " second width " << c.secWidth << " dpr " << c.dpr);
        Settings.nHandStyle = c.handStyle;
        Settings.nDialStyle = c.dialStyle;
        Settings.nSecWidth = c.secWidth;
        // Big marks and a long second hand, so the hands cross them during the run.
        Settings.nDialSize = 45;
        Settings.nPointSize = 12;
        Settings.nSecLength = 95;
        BuildSecondTips();

        Client ticked(170, 255, c.dpr);
        ticked.Paint(At(10, 58, 59));
        const QImage start = ticked.FaceBand();
        for (int t = 10 * 3600 + 59 * 60; t <= 11 * 3600 + 60; ++t) ticked.Tick(At(t / 3600, t / 60 % 60, t % 60));

        Client fresh(170, 255, c.dpr);
        fresh.Paint(At(11, 1, 0));
        EXPECT_NE(fresh.FaceBand(), start) << "the hands did move";
        EXPECT_EQ(ticked.FaceBand(), fresh.FaceBand());
    }
}

TEST_F(FacePixels, RepeatedSecondChangesNothing) {
    Client client(170, 255, 1);
    client.Paint(At(10, 8, 30));
    const QImage before = client.image;
    client.Tick(At(10, 8, 30));
    EXPECT_EQ(client.image, before);
}

TEST_F(FacePixels, SecondHandOverTheRedMinuteHandShowsCyan) {
    Settings.nDialStyle = 2;
    Settings.nMinWidth = 30;
    Settings.nMinLength = 65;
    Client client(200, 300, 1);  // one pixel per unit
    client.Paint(At(0, 0, 0));   // hands and second hand all at 12
    QtSurface surface(client.image, 1, client.lines);
    SetupFaceMapping(surface);
    Point overMinute = surface.LPtoDP({0, 40});  // the minute hand lies over the hour hand here
    Point overBack = surface.LPtoDP({0, 70});    // beyond the minute hand, short of the second's tip
    EXPECT_EQ(client.image.pixel(overMinute.x, overMinute.y), qRgb(0, 255, 255));
    EXPECT_EQ(client.image.pixel(overMinute.x + 3, overMinute.y), qRgb(255, 0, 0));
    EXPECT_EQ(client.image.pixel(overBack.x, overBack.y), qRgb(0, 0, 0));
    DrawSecondHand(surface, 0);  // inverted again: the hand is gone, the minute hand intact
    EXPECT_EQ(client.image.pixel(overMinute.x, overMinute.y), qRgb(255, 0, 0));
    EXPECT_EQ(client.image.pixel(overBack.x, overBack.y), qRgb(255, 255, 255));
}

// The face alone at 400 × 400 is two pixels per unit: a point of radius 8
// covers the 32 × 32 pixels of its box, no more.
TEST_F(FacePixels, DialPointsCoverTheirBoxesAtScaleTwo) {
    Settings.fDigitalDate = 0;
    Settings.fDigitalTime = 0;
    Settings.nHandStyle = 4;  // no hands over the marks
    Settings.fSecAnalog = 0;
    Settings.nDialStyle = 0;
    Client client(400, 400, 1);
    client.Paint(At(10, 8, 30));
    struct Mark { int hour; QRect box; };
    const Mark marks[] = {
        {1, QRect(268, 38, 32, 32)},  {2, QRect(330, 100, 32, 32)}, {3, QRect(354, 184, 32, 32)},
        {4, QRect(330, 268, 32, 32)}, {5, QRect(268, 330, 32, 32)}, {6, QRect(184, 354, 32, 32)},
        {7, QRect(100, 330, 32, 32)}, {8, QRect(38, 268, 32, 32)},  {9, QRect(14, 184, 32, 32)},
        {10, QRect(38, 100, 32, 32)}, {11, QRect(100, 38, 32, 32)}, {12, QRect(184, 14, 32, 32)},
    };
    const QRgb point = ToRgb(Settings.nColorPoint);
    QRect bounds[13];
    int stray = 0;
    for (int y = 0; y < 400; ++y) {
        for (int x = 0; x < 400; ++x) {
            if (client.image.pixel(x, y) != point) continue;
            const Mark* in = std::find_if(std::begin(marks), std::end(marks),
                                          [&](const Mark& m) { return m.box.adjusted(-4, -4, 4, 4).contains(x, y); });
            if (in == std::end(marks)) {
                ++stray;
            } else {
                bounds[in->hour] |= QRect(x, y, 1, 1);
            }
        }
    }
    for (const Mark& m : marks) EXPECT_EQ(bounds[m.hour], m.box) << "the point of " << m.hour;
    EXPECT_EQ(stray, 0);
}

TEST_F(FacePixels, AllThreeIn80By120CoverTheirBands) {
    Settings.nColorString = 0x800080;  // text apart from every other colour
    Settings.nDialStyle = 0;
    Settings.fSecAnalog = 0;
    Client client(80, 120, 1);
    client.Paint(At(10, 8, 30));
    const QRgb text = ToRgb(Settings.nColorString);
    const QRgb faceColours[] = {ToRgb(Settings.nColorHour), ToRgb(Settings.nColorMin), ToRgb(Settings.nColorPoint)};
    int dateText = 0, timeText = 0, face = 0;
    for (int y = 0; y < 120; ++y) {
        for (int x = 0; x < 80; ++x) {
            QRgb p = client.image.pixel(x, y);
            if (p == text) {
                EXPECT_TRUE(y < 20 || y >= 100) << "text at row " << y;
                (y < 20 ? dateText : timeText)++;
            }
            for (QRgb c : faceColours) {
                if (p == c) {
                    EXPECT_TRUE(y >= 20 && y < 100) << "face at row " << y;
                    face++;
                }
            }
        }
    }
    EXPECT_GT(dateText, 10);
    EXPECT_GT(timeText, 10);
    EXPECT_GT(face, 100);
    // The points of 12 and 6 sit on the circle of radius 34 pixels around (40, 60).
    EXPECT_EQ(client.image.pixel(40, 26), ToRgb(Settings.nColorPoint));
    EXPECT_EQ(client.image.pixel(40, 93), ToRgb(Settings.nColorPoint));
}

// The real tick on virtual time (UTC), drawing on a client image as the
// window's surfaces do, against a fresh paint of the instant it ticked last.
class TickedFace : public ::testing::Test {
protected:
    static constexpr int kWidth = 200, kHeight = 300;  // all three components, one pixel per unit

    void SetUp() override { EnsureGuiApp(); }
    void Start(std::time_t t) {
        BuildSecondTips();
        BuildTimeFormat();
        client = std::make_unique<Client>(kWidth, kHeight, 1);
        driver.window.surfaces = [this] { return std::make_unique<QtSurface>(client->image, 1.0, client->lines); };
        driver.Start(t);
        client->Paint(*ptmNow);
    }
    // Ticks through the first half second of t, so the last tick draws t.
    void RunThrough(std::time_t t) { driver.RunUntil(t, 500); }
    QImage FreshPaint() const {
        Client fresh(kWidth, kHeight, 1);
        fresh.Paint(*ptmNow);
        return fresh.image;
    }

    ScriptedPlatform platform;
    TickDriver driver{platform};  // face defaults, no event set up
    std::unique_ptr<Client> client;
};

// Where two pictures differ: the smallest rectangle holding every differing pixel.
QRect Differences(const QImage& a, const QImage& b) {
    QRect bounds;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) bounds |= QRect(x, y, 1, 1);
    return bounds;
}

enum class Line { Date, Time, Countdown };

std::string TextOf(Line line, const std::tm& t) {
    char date[256];
    switch (line) {
        case Line::Date: FormatDate(date, t); return date;
        case Line::Time: return FormatTime(t);
        case Line::Countdown: return FormatCountdown(nTimerRemain[nTimerShown]);
    }
    return {};
}

// A new text narrower than the old one: the old one's ends must not stay.
TEST_F(TickedFace, TextLinesAfterTicksEqualAFreshPaint) {
    struct Case {
        const char* name;
        std::function<void(std::time_t from)> setUp;
        std::time_t from, to;
        Line line;
        const char *before, *after;
    };
    const auto defaults = [](std::time_t) {};
    const Case cases[] = {
        {"midnight", defaults, TickDriver::At(2026, 1, 5, 23, 59, 58), TickDriver::At(2026, 1, 6, 0, 0, 1), Line::Date,
         "1-05 Mo", "1-06 Tu"},
        {"noon, 12-hour form", [](std::time_t) { Settings.f12h = 1; Settings.fSecDigital = 0; },
         TickDriver::At(2026, 1, 5, 11, 59, 58), TickDriver::At(2026, 1, 5, 12, 0, 1), Line::Time, "11:59 AM",
         "0:00 PM"},
        {"month names", [](std::time_t) {
             Settings.nDateFormatMonth = 2;
             Settings.nDateFormatDay = 1;
             std::strcpy(Settings.szDateSeparater12, " ");
         },
         TickDriver::At(2026, 9, 30, 23, 59, 58), TickDriver::At(2026, 10, 1, 0, 0, 1), Line::Date, "Sep 30 We",
         "Oct 1 Th"},
        {"countdown", [](std::time_t from) {
             fTimerRunning[0] = 1;
             tTimerEnd[0] = from + 36001;
             nTimerRemain[0] = 36001;
         },
         TickDriver::At(2026, 1, 5, 10, 0, 0), TickDriver::At(2026, 1, 5, 10, 0, 3), Line::Countdown, " -10:00:01 ",
         " -9:59:58 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetFaceDefaults();
        ResetTickState();
        c.setUp(c.from);
        Start(c.from);
        EXPECT_EQ(TextOf(c.line, *ptmNow), c.before);
        const QImage before = client->image;
        RunThrough(c.to);
        EXPECT_EQ(TextOf(c.line, *ptmNow), c.after);
        const QImage fresh = FreshPaint();
        EXPECT_NE(fresh, before) << "the line did change";
        EXPECT_EQ(Differences(client->image, fresh), QRect());
    }
}

// Days, months and 12-hour times of every width, over two days and a half:
// each minute's first seconds tick, the rest of the minute is skipped.
TEST_F(TickedFace, HoursOfTicksEqualAFreshPaintEveryHour) {
    Settings.f12h = 1;  // "11:59:59" is followed by the narrower "0:00:00"
    driver.next = [](std::int64_t ms) {
        const std::int64_t inMinute = ms % 60000;
        return inMinute < 2500 ? ms + TickDriver::kPeriodMs : ms - inMinute + 60000 + 2;
    };
    const std::time_t from = TickDriver::At(2026, 2, 27, 22, 0, 0);
    Start(from);
    for (std::time_t hour = from + 3600; hour <= TickDriver::At(2026, 3, 2, 1, 0, 0); hour += 3600) {
        RunThrough(hour);
        const QRect differences = Differences(client->image, FreshPaint());
        EXPECT_EQ(differences, QRect()) << "at " << (hour - from) / 3600 << " hours";
        if (!differences.isNull()) break;
    }
    char date[256];
    FormatDate(date, *ptmNow);
    EXPECT_STREQ(date, "3-02 Mo") << "the run got through the month's end";
}

}  // namespace
