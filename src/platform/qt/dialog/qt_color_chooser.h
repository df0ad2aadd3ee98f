// The colour chooser on Qt's colour dialog.
#pragma once

#include <optional>

#include "platform/platform.h"

class QWidget;

// The chosen colour, or nothing when the user cancelled.
std::optional<COLORREF> RunColorChooser(QWidget* parent, const ColorRequest& request);
