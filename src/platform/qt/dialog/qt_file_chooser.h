// The file-open chooser on Qt's file dialog.
#pragma once

#include <optional>
#include <string>

#include "platform/platform.h"

class QWidget;

// The chosen file's full path, or nothing when the user cancelled.
std::optional<std::string> RunFileChooser(QWidget* parent, const OpenFileRequest& request);
