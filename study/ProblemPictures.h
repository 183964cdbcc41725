#pragma once
// The pictures of a problem: which object, how many, and where, decided once
// from the problem and its kind's row. The problem screen loads them at these
// places; a worksheet draws the same groups, rows and columns at its own size.
#include "study/Problem.h"

#include <QList>
#include <QString>

// Every picture of a problem is this wide and high on the problem screen.
constexpr int PictureTwips = 465;
// From one row of pictures to the next.
constexpr int PictureRowTwips = 500;

// How the groups of pictures stand to one another.
enum class PictureArrangement {
    None,           // no pictures
    Row,            // one group in one row of up to ten (counting, which place, make ten)
    RowsToCompare,  // apples in a row over mandarins in a row
    WholeOverPart,  // a teen number in rows of ten over its part
    GroupsOfFive,   // two groups in rows of five side by side (picture sums, stories)
};

struct PicturePlace {
    QString picture;  // the object's picture (ObjectPicture)
    int left = 0;     // the picture's top left on the problem screen, in twips
    int top = 0;
    int row = 0;      // its row and column in its group, from 0
    int column = 0;
};

struct PictureGroup {
    QString picture;  // the group's object; one place may show another (the one to find in kind 7)
    int perRow = 0;   // pictures in a full row
    QList<PicturePlace> places;  // row by row, left to right
};

struct ProblemPictures {
    PictureArrangement arrangement = PictureArrangement::None;
    QList<PictureGroup> groups;  // none, one, or two (the second under or beside the first)
};

ProblemPictures PicturesOf(const Problem &problem);
