// A tick driver on the scripted platform with alarms and timers to set up,
// and message boxes that close at a chosen virtual instant.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "config/settings.h"
#include "events/tick.h"
#include "events/tick_state.h"
#include "support/tick_driver.h"

struct EventTest : ::testing::Test {
    ScriptedPlatform p;
    TickDriver d{p};
    // Box caption -> virtual second and millisecond at which the user closes
    // it, also under newer boxes; boxes not listed close as soon as they open.
    std::map<std::string, std::pair<std::time_t, int>> closeAt;

    void SetUp() override {
        p.modal.whileBoxOpen = [this](const ScriptedModal::Box& box) {
            const auto it = closeAt.find(box.caption);
            if (it != closeAt.end()) d.RunUntil(it->second.first, it->second.second);
        };
        d.beforeTick = [this] {
            for (std::size_t i : p.modal.OpenEventBoxes()) {
                const auto it = closeAt.find(p.modal.boxes[i].caption);
                if (it != closeAt.end() && d.NowMs() >= it->second.first * 1000 + it->second.second) p.modal.CloseBox(i);
            }
        };
    }
    static void SetAlarm(int i, int hour, int minute, std::initializer_list<int> weekdays, const char* message = "") {
        AlarmSlot& a = Settings.aAlarm[i];
        a.fAlarm = 1;
        a.nAlarmHour = hour;
        a.nAlarmMin = minute;
        for (int w : weekdays) AlarmWeekday(a, w) = 1;
        std::snprintf(a.szAlarmFile, sizeof a.szAlarmFile, "Alarm%d.wav", i);
        std::snprintf(a.szAlarmMessage, sizeof a.szAlarmMessage, "%s", message);
    }
    void StartTimer(int i, int minutes) {
        Settings.aTimer[i].nTimerMin = minutes;
        std::snprintf(Settings.aTimer[i].szTimerFile, 256, "Timer%d.wav", i);
        fTimerRunning[i] = 1;
        tTimerEnd[i] = TimerEndAfter(d.Now(), minutes);
        nTimerRemain[i] = RemainingSeconds(tTimerEnd[i], d.Now());  // as START sets it
    }
    // Every sound call from t on, as "+seconds loop|once file" or "+seconds stop".
    std::vector<std::string> SoundsSince(std::time_t t) const {
        std::vector<std::string> out;
        for (const auto& c : p.sound.calls) {
            if (c.at < t) continue;
            std::string line = "+" + std::to_string(c.at - t);
            if (c.kind == ScriptedSound::Call::Stop)
                line += " stop";
            else
                line += (c.mode == SoundMode::Loop ? " loop " : " once ") + c.file;
            out.push_back(line);
        }
        return out;
    }
    std::vector<std::string> Captions() const {
        std::vector<std::string> out;
        for (const auto& b : p.modal.boxes) out.push_back(b.caption);
        return out;
    }
};

