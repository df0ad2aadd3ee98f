// What the person is told when the settings file cannot be read or saved. A
// clock started from a menu or at log-in has nobody reading standard error,
// so each kind of failure (the reason, errno) is told once in a box over the
// clock with the file's path and the reason; standard error keeps its line.
#pragma once

#include <optional>
#include <string>

enum class SettingsAccess { Read, Save };

// Notes a failure of the settings file at path; errno-style reason. A kind
// already noted (in either access) is not noted again.
void NoteSettingsFailure(SettingsAccess access, const std::string& path, int error);

// The box text of the oldest failure not yet told; none when all are.
std::optional<std::string> TakeSettingsNotice();
bool SettingsNoticeWaiting();

// The box's caption.
inline constexpr const char* kSettingsNoticeCaption = "Zentil - Settings";

// Nothing noted, as at program start.
void ResetSettingsNotices();
