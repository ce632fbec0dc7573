#pragma once

// Keeps every dialog of the program on the screen it opens on: a dialog whose controls need
// more room than the screen has (a small screen, a large QT_SCALE_FACTOR) gets its controls
// in a scroll area and takes the room there is, with the window manager's frame; none of
// its controls is squeezed below the size it is read at, and Tab scrolls to the control it
// reaches. A dialog that fits is left as it is. Installed once for the whole program; Qt's
// own dialogs (message boxes, file and print dialogs) size themselves.
void FitDialogsToScreen();
