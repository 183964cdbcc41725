/*
 * Fills sheets kind by kind from one seed, handing each problem's draws to the next call.
 */
#include "print/WorksheetSets.h"

#include "core/SeededRandom.h"
#include "study/Kinds.h"

QList<Sheet> DrawSheets(const WorksheetRequest &request)
{
    QList<Sheet> sheets;
    for (const int kind : request.kinds) {
        if (!HasGenerator(kind))
            continue;
        // Made anew inside the kind loop, so adding or reordering kinds leaves the other kinds'
        // problems unchanged; made per sheet, it would restart the sequence on sheet 2.
        SeededRandom random(request.seed);
        Draws last{};
        for (int s = 1; s <= request.sheets; ++s) {
            Sheet sheet;
            sheet.kind = kind;
            sheet.number = s;
            sheet.seed = request.seed;
            for (int n = 1; n <= 10; ++n) {
                const std::optional<Drawn> drawn = DrawProblem(kind, n, last, random);
                last = drawn->draws;
                sheet.problems[std::size_t(n - 1)] = drawn->problem;
            }
            sheets.append(sheet);
        }
    }
    return sheets;
}
