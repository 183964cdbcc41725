/*
 * Finds a shared object, loads it at the first request and hands out its function table once the
 * header matches. The outcome, good or bad, is kept under the mutex, so a failed load is not tried
 * again. A table handed in directly fills the same state and skips the library.
 */
#include "core/ProgramModule.h"

#include "core/FileLocations.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>

ProgramModule::ProgramModule(QString fileName, const char *entry, int version, int size)
    : fileName_(std::move(fileName)), entry_(entry), version_(version), size_(size)
{
}

QString ProgramModule::path() const
{
    const QString dir = ExecutableFolder();
    const QString beside = dir + QLatin1Char('/') + fileName_;
    if (QFileInfo::exists(beside))
        return beside;
    return QDir::cleanPath(dir + QStringLiteral("/../") + ModulesInstalledFolder() + QLatin1Char('/') + fileName_);
}

QString ModulesInstalledFolder()
{
    return QStringLiteral(MOREPO_MODULE_DIR);
}

void ProgramModule::load()
{
    tried_ = true;
    // Every symbol bound now: a module that does not fit this program fails
    // here, not at the first use of one of its parts.
    QLibrary module(path());
    module.setLoadHints(QLibrary::ResolveAllSymbolsHint);
    using Entry = const ModuleHeader *(*)();
    const auto entry = reinterpret_cast<Entry>(module.resolve(entry_));
    if (!entry) {
        error_ = module.errorString();
        return;
    }
    const ModuleHeader *table = entry();
    // Both must match exactly, so a table that grew without a new version number is still refused
    // by its size.
    if (!table || table->version != version_ || table->size != size_) {
        error_ = QStringLiteral("%1 is of another build").arg(module.fileName());
        return;
    }
    // The pointer stays valid after `module` goes out of scope, since destroying a QLibrary does
    // not unload the library.
    table_ = table;
}

const ModuleHeader *ProgramModule::table()
{
    std::lock_guard lock(mutex_);
    if (!tried_)
        load();
    return table_;
}

void ProgramModule::use(const ModuleHeader *table)
{
    std::lock_guard lock(mutex_);
    table_ = table;
    tried_ = true;
    error_.clear();
}

QString ProgramModule::error()
{
    // Also empty before the first load, so an empty text alone does not prove success.
    std::lock_guard lock(mutex_);
    return error_;
}
