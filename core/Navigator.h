#pragma once
// Screens open one another by name through here, so no screen folder needs
// another's headers; the program registers every screen's factory at start.
#include <QString>
#include <functional>

class Form;

using ScreenFactory = std::function<Form *()>;

void RegisterScreen(const QString &name, ScreenFactory factory);
// A new screen of that name; null when no screen has the name or the program is ending.
Form *BuildScreen(const QString &name);

// Shows the next screen, then unloads the current one. A screen that is
// already closed, or a program that is ending, opens nothing.
void ShowScreen(const QString &next, Form *current);
