// A caption that its control's rectangle cannot hold is widened to hold it.
// The templates are measured for the dialog font; where that font is missing,
// the fallback's letters are in other proportions than its average width
// says, and a label such as "Wave" lost its last letter. The control grows
// away from where its text is anchored, by the few pixels it lacks.
#pragma once

class QWidget;

// For a label, push button, check box or radio button placed at its
// rectangle; other widgets are left alone.
void FitCaption(QWidget& control);

// The pixels by which the ink of the control's caption overruns the room its
// style lays the text out in (a wrapping label: its longest word); 0 or less
// where it fits, and for a widget without a caption.
int CaptionShortfall(QWidget& control);
