#include "study/ProblemPictures.h"

#include "core/Pictures.h"
#include "study/Kinds.h"

namespace {

// Where the groups begin on the problem screen, and the steps between pictures.
constexpr int FirstLeft = 240;
constexpr int SecondLeft = 3240;  // the second group beside the first
constexpr int TopRow = 2640;
constexpr int RowLower = TopRow + PictureRowTwips;  // make ten and part of begin a row lower
constexpr int CountingStep = 480;  // a row to count: a little room between pictures
constexpr int SumStep = 465;       // the picture sums: the pictures touch

// `count` pictures in rows of `perRow`, the first at (left, top).
PictureGroup Group(const QString &picture, int count, int left, int top, int step, int perRow)
{
    PictureGroup group{picture, perRow, {}};
    for (int k = 0; k < count; ++k) {
        const int row = k / perRow;
        const int column = k % perRow;
        group.places.append({picture, left + column * step, top + row * PictureRowTwips, row, column});
    }
    return group;
}

// Two groups of one object side by side, in rows of five.
ProblemPictures GroupsOfFive(const QString &picture, int first, int second, int top, int step)
{
    return {PictureArrangement::GroupsOfFive,
            {Group(picture, first, FirstLeft, top, step, 5), Group(picture, second, SecondLeft, top, step, 5)}};
}

}  // namespace

ProblemPictures PicturesOf(const Problem &problem)
{
    const KindTraits &traits = Traits(problem.kind);
    const int first = problem.number(1);
    const int second = problem.number(2);

    switch (traits.group) {
    case KindGroup::Counting:
        return {PictureArrangement::Row,
                {Group(ObjectPicture(problem.number(2) - 1), first, FirstLeft, TopRow, CountingStep, 10)}};
    case KindGroup::Fruit:
        return {PictureArrangement::RowsToCompare,
                {Group(ObjectPicture(0), first, FirstLeft, TopRow, CountingStep, 10),
                 Group(ObjectPicture(1), second, FirstLeft, 3640, CountingStep, 10)}};
    case KindGroup::WhichPlace: {
        // Ten of one object; the apple or mandarin stands n-th from the chosen side.
        PictureGroup row = Group(ObjectPicture(problem.number(4) - 1), 10, FirstLeft, TopRow, CountingStep, 10);
        const int place = problem.number(3) == 0 ? first : 11 - first;
        row.places[qBound(1, place, 10) - 1].picture = ObjectPicture(problem.number(2));
        return {PictureArrangement::Row, {row}};
    }
    case KindGroup::PictureAnswer:
        switch (traits.ownLayout) {
        case OwnLayout::MakeTen:
            return {PictureArrangement::Row,
                    {Group(ObjectPicture(problem.number(4)), first, FirstLeft, RowLower, CountingStep, 10)}};
        case OwnLayout::PartOf:
            return GroupsOfFive(ObjectPicture(problem.number(3)), first, second, RowLower, SumStep);
        case OwnLayout::None:
            return GroupsOfFive(ObjectPicture(problem.number(3)), first, second, TopRow, SumStep);
        }
        break;
    case KindGroup::TeenParts: {
        const QString picture = ObjectPicture(problem.number(3) - 1);
        return {PictureArrangement::WholeOverPart,
                {Group(picture, first, FirstLeft, TopRow, SumStep, 10),
                 Group(picture, second, FirstLeft, 4040, SumStep, 10)}};
    }
    case KindGroup::Story:
        return GroupsOfFive(ObjectPicture(problem.number(3)), first, second, TopRow, CountingStep);
    case KindGroup::None:
    case KindGroup::NumberButtons:
    case KindGroup::OrderCells:
    case KindGroup::GapBoxes:
    case KindGroup::TwoStep:
        break;
    }
    return {};
}
