/*
 * Turns failures of the settings file into box texts and holds them until they are collected. Each
 * text is composed when the failure is noted, then waits in a queue, oldest first. Taking it
 * empties its place in the queue but leaves its errno in the set, so the same reason stays quiet
 * until a reset. The set and the queue are globals without a lock, so calls must not overlap.
 */
#include "config/settings_trouble.h"

#include <cerrno>
#include <cstring>
#include <deque>
#include <set>

#include "platform/profile/profile.h"

namespace {
std::set<int> noted;
std::deque<std::string> untold;

// The reasons the profile functions give of their own, in a person's words;
// any other is the system's.
std::string Reason(int error) {
    switch (error) {
    case EFBIG:
        return "It is larger than " + std::to_string(kProfileMaxBytes / (1024 * 1024)) +
               " MiB. A settings file is a few kB: this one is damaged or not the clock's.";
    case EINVAL: return "It is not a regular file (a folder, a FIFO or a device is in its place).";
    case EILSEQ: return "It is UTF-16 text that does not decode.";
    default: return std::string(std::strerror(error)) + ".";
    }
}

std::string NoticeText(SettingsAccess access, const std::string& path, int error) {
    if (access == SettingsAccess::Read)
        return "The settings file cannot be read:\n" + path + "\n" + Reason(error) +
               "\n\nThe clock runs with its default settings and leaves that file as it is: nothing is saved "
               "to it until it can be read again.";
    return "The settings cannot be saved to:\n" + path + "\n" + Reason(error) +
           "\n\nThe clock keeps your changes while it runs and tries again each time its window moves and when "
           "it ends. What is not saved by then is lost.";
}
}  // namespace

void NoteSettingsFailure(SettingsAccess access, const std::string& path, int error) {
    // second is true only for an errno new to the set: a read and then a save both failing with
    // EACCES queue one text, the read's.
    if (noted.insert(error).second) untold.push_back(NoticeText(access, path, error));
}

std::optional<std::string> TakeSettingsNotice() {
    if (untold.empty()) return std::nullopt;
    // Moved out first, because pop_front destroys the element.
    std::string text = std::move(untold.front());
    untold.pop_front();
    return text;
}

bool SettingsNoticeWaiting() { return !untold.empty(); }

void ResetSettingsNotices() {
    noted.clear();
    untold.clear();
}
