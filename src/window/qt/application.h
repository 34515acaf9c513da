// SPDX-License-Identifier: MIT
#ifndef VELMORA_WINDOW_QT_APPLICATION_H_
#define VELMORA_WINDOW_QT_APPLICATION_H_

namespace window::qt {

// What holds for the whole application, set once by each program's main after it made the
// QApplication and before any window: Qt's own texts in the window (the boxes' edit menu, the
// message box's buttons) in Chinese whatever the desktop's language, from Qt's translation
// built into the program; and the faces that stand in for the design's Song face, which no
// Linux has.
void SetUpApplication();

}  // namespace window::qt

#endif  // VELMORA_WINDOW_QT_APPLICATION_H_
