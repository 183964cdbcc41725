#pragma once
// A part of the program that lives in a module of its own (a shared object
// loaded with dlopen), so a start loads none of its libraries. The module is
// found beside the executable (a build or program folder) or, installed, in
// <prefix>/ModulesInstalledFolder() beside <prefix>/bin/. Its one C entry
// returns a table of functions that begins with a ModuleHeader.
#include <QString>

#include <mutex>

struct ModuleHeader {
    int version;  // raised whenever the table changes
    int size;     // sizeof the table where the module was built
};

class ProgramModule {
public:
    ProgramModule(QString fileName, const char *entry, int version, int size);
    // The table, the module loaded on the first call (a caller during a load
    // waits for it); null when it cannot be loaded, and error() says why.
    const ModuleHeader *table();
    // A build that links the part in hands its table over before any use.
    void use(const ModuleHeader *table);
    QString error();
    QString fileName() const { return fileName_; }
    QString path() const;

private:
    void load();

    const QString fileName_;
    const char *const entry_;
    const int version_;
    const int size_;
    std::mutex mutex_;  // held through a load
    const ModuleHeader *table_ = nullptr;
    bool tried_ = false;
    QString error_;
};

QString ModulesInstalledFolder();  // lib/<architecture>/morepo1
