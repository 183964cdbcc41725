#include "core/Extras.h"

#include <future>
#include <mutex>

namespace {

ProgramModule &Module()
{
    static ProgramModule module(QStringLiteral("libmorepo1-extras.so"), "morepo1_extras", ExtrasVersion,
                                int(sizeof(ExtrasTable)));
    return module;
}

std::future<void> &Background()
{
    static std::future<void> background;  // joined at the program's end
    return background;
}

}  // namespace

const ExtrasTable *Extras()
{
    return reinterpret_cast<const ExtrasTable *>(Module().table());
}

void LoadExtrasInBackground()
{
    // Only the window thread starts it, once; a load under way is waited for on
    // the background thread. A table already given (tests, the bench) still has
    // its voice started here, as the program's does, not at the first problem.
    if (Background().valid())
        return;
    Background() = std::async(std::launch::async, [] {
        if (const ExtrasTable *extras = Extras())
            extras->voiceStart();
    });
}

QString ExtrasError()
{
    return Module().error();
}

void UseExtras(const ExtrasTable *table)
{
    Module().use(&table->header);
}

QString ExtrasMissingText()
{
    return QStringLiteral("グラフ・プリント・よみあげの部品（%1）を読み込めませんでした。"
                          "もれぽ１をインストールしなおしてください。\n%2")
        .arg(Module().fileName(), ExtrasError());
}
