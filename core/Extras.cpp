#include "core/Extras.h"

#include "core/FileLocations.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>

#include <future>
#include <mutex>

namespace {

const QString ModuleName = QStringLiteral("libmorepo1-extras.so");

struct Loaded {
    std::mutex mutex;  // held through a load, so a second caller waits for the first
    const ExtrasTable *table = nullptr;
    bool tried = false;
    QString error;
    std::future<void> background;  // joined at the program's end
};

Loaded &State()
{
    static Loaded loaded;
    return loaded;
}

}  // namespace

QString ExtrasModulePath()
{
    const QString dir = ExecutableFolder();
    const QString beside = dir + QLatin1Char('/') + ModuleName;
    if (QFileInfo::exists(beside))
        return beside;
    return QDir::cleanPath(dir + QStringLiteral("/../") + ExtrasInstalledFolder() + QLatin1Char('/') + ModuleName);
}

QString ExtrasInstalledFolder()
{
    return QStringLiteral(MOREPO_MODULE_DIR);
}

namespace {

void Load(Loaded &state)
{
    state.tried = true;
    // Every symbol bound now: a module that does not fit this program fails
    // here, not at the first click on one of its parts.
    QLibrary module(ExtrasModulePath());
    module.setLoadHints(QLibrary::ResolveAllSymbolsHint);
    using Entry = const ExtrasTable *(*)();
    const auto entry = reinterpret_cast<Entry>(module.resolve("morepo1_extras"));
    if (!entry) {
        state.error = module.errorString();
        return;
    }
    const ExtrasTable *table = entry();
    if (!table || table->version != ExtrasVersion || table->size != int(sizeof(ExtrasTable))) {
        state.error = QStringLiteral("%1 is of another build").arg(module.fileName());
        return;
    }
    state.table = table;
}

}  // namespace

const ExtrasTable *Extras()
{
    Loaded &state = State();
    std::lock_guard lock(state.mutex);
    if (!state.tried)
        Load(state);
    return state.table;
}

void LoadExtrasInBackground()
{
    Loaded &state = State();
    // Held means the load is under way: a screen change never waits for it.
    std::unique_lock lock(state.mutex, std::try_to_lock);
    if (!lock.owns_lock() || state.tried || state.background.valid())
        return;
    state.background = std::async(std::launch::async, [] {
        if (const ExtrasTable *extras = Extras())
            extras->voiceStart();
    });
}

QString ExtrasError()
{
    Loaded &state = State();
    std::lock_guard lock(state.mutex);
    return state.error;
}

void UseExtras(const ExtrasTable *table)
{
    Loaded &state = State();
    std::lock_guard lock(state.mutex);
    state.table = table;
    state.tried = true;
    state.error.clear();
}

QString ExtrasMissingText()
{
    return QStringLiteral("グラフ・プリント・よみあげの部品（%1）を読み込めませんでした。"
                          "もれぽ１をインストールしなおしてください。\n%2")
        .arg(ModuleName, ExtrasError());
}
