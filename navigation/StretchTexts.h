#pragma once
// The text the island map shows for the piece's place, and the label it goes in.
#include <QString>

struct StretchText {
    bool topRight = false;  // lblNext3 instead of lblMsg
    QString text;           // empty: nothing is written
};

// spot 0..24; after: the map after a passed test, else the map before one.
StretchText StretchTextFor(int spot, bool after);
