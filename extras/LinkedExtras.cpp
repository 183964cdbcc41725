/*
 * Hands out pointers to the graph, worksheet and voice code in one constant table, built on the
 * first call.
 */
#include "extras/LinkedExtras.h"

#include "extras/EspeakVoice.h"
#include "print/WorksheetCommand.h"
#include "records/frmGraph.h"
#include "settings/WorksheetDialog.h"

const ExtrasTable *LinkedExtras()
{
    // Entries are positional and must follow ExtrasTable's order; its version and size in this
    // build come first.
    static const ExtrasTable table{
        {ExtrasVersion, int(sizeof(ExtrasTable))},
        []() -> Form * { return new frmGraph(); },
        [](QWidget *parent) {
            // A child of the screen, so a screen closed meanwhile closes it too.
            WorksheetDialog dialog(parent);
            dialog.exec();
        },
        &RunWorksheetCommand,
        &EspeakVoice::start,
        &EspeakVoice::available,
        &EspeakVoice::request,
        &EspeakVoice::cancel,
        &EspeakVoice::synthesise,
    };
    return &table;
}
