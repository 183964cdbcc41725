#pragma once
// The teacher's window and one child's window with made-up rows, no server.
class QWidget;

// `tab`: 0 the class, 1 its settings, 2 its roster (shown empty: they come from the server).
QWidget *PreviewTeacherWindow(bool lost, int tab);
QWidget *PreviewChildWindow();
