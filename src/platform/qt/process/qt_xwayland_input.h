// Qt's X11 platform (6.4 and 6.8 alike) crashes when Xwayland gives a pointer
// device that it announces only by a change of an existing one: the
// compositor's first pointer after the clock started (a headless session that
// a remote viewer joins later, a compositor started without a mouse). Without
// XInput 2 Qt takes the core pointer and keyboard events, which are all the
// clock and its dialogs read (touch and tablet presses still come as the
// pointer's); what goes is smooth scrolling and the devices' own names, which
// nothing here uses. So on Xwayland the clock asks Qt for the core events;
// a real X server keeps XInput 2, and the user's own QT_XCB_NO_XI2 stands.
#pragma once

// True when the X server on display (null: DISPLAY) says it is Xwayland.
bool X11ServerIsXwayland(const char* display);

// Before the QApplication exists: sets QT_XCB_NO_XI2 when Qt is to start on
// its xcb platform (asked for, or its default) in a Wayland session or on an
// X server that says it is Xwayland, unless set; the display is the -display
// argument's, else DISPLAY.
void TakeCoreInputOnXwayland(int argc, char** argv);
