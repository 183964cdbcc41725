#pragma once
// The text the island map shows for the piece's place, and the label it goes in.
#include <QString>

struct StretchText {
    bool topRight = false;  // lblNext3 instead of lblMsg
    QString text;           // empty: nothing is written
};

// spot 0..24; phase 2 is the map after a passed test, any other the map before one.
StretchText StretchTextFor(int spot, int phase);
