#pragma once

class QMdiArea;
class QMenu;

// The Window menu lists the open child windows below its fixed items, each a check mark
// that is set for the active one; picking an entry activates that window. The list is
// made afresh each time the menu opens, so it never names a closed window.
void ListOpenWindows(QMenu& menu, QMdiArea& area);
