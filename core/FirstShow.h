#pragma once
// Work that must not hold the first window: done once that window has been
// exposed and painted.
#include <QObject>

#include <functional>

// Calls `shown` once, after the first window of the program has been exposed,
// after that paint, not inside it. Deleting the returned watch (or its
// parent) before then cancels the call.
QObject *AfterFirstShow(std::function<void()> shown, QObject *parent = nullptr);
