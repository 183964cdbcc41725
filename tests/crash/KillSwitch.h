#pragma once
// Kills the process with SIGKILL just before its n-th change to the file system
// (a write, rename, link, unlink, truncate or sync, from the program's code or
// Qt's), so a kill can fall between any two of them, not only where a timer
// happens to land. The calls themselves go through to the C library unchanged.
void ArmKillSwitch(long fileChanges);
// A write to the parent's pipe that is not counted.
long UncountedWrite(int fd, const void *bytes, unsigned long size);
