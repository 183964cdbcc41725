#pragma once
// The roads through the screens, each a list of measured steps.
#include <QString>
#include <functional>
#include <vector>

struct Step {
    QString name;                   // steps of one name are pooled: "つぎ → next problem"
    std::function<void()> setUp;    // not measured
    std::function<double()> measure;  // milliseconds to the next frame, < 0 on failure
};

// Every road starts on the menu.

// The road of a test: menu → selection → map → problem → … → marking →
// review → map → menu, with every "つぎ".
std::vector<Step> TestRoad();
// Practice: selection → practice list and its pages → problem → menu.
std::vector<Step> PracticeRoad();
// Everybody's records → one child's pages and back.
std::vector<Step> RecordsRoad();
// The settings screen and its three panels.
std::vector<Step> SettingsRoad();
// A completed lap: the map's celebration → lap-finished screen → menu.
std::vector<Step> LapRoad();
// A practice set of one kind: "はじめ" and nine "つぎ".
std::vector<Step> KindRoad(int kind);
