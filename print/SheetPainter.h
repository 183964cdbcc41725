#pragma once
// Draws worksheets on a paged device, a PDF writer or a printer alike: each
// sheet's pages and then its answer key, the pictures as vector graphics.
#include "print/WorksheetSets.h"

#include <QString>

class QPagedPaintDevice;

// Paints every sheet on the device, which must be set to A4 with the whole page
// as its paint area; false when the device could not be painted on.
bool PaintWorksheets(QPagedPaintDevice &device, const QList<Sheet> &sheets);

// Writes the request's sheets as an A4 PDF to `path`, whole or not at all (a
// file already there stays as it was when the writing fails); on failure false,
// and `error` says in Japanese what was not saved and why.
bool WriteWorksheetPdf(const QString &path, const WorksheetRequest &request, QString *error);
