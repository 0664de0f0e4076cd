#pragma once

#include <QString>

#include <functional>

class QPrinter;
class QWidget;

// These run a print job, check its outcome and tell the user of a failure. They return whether it succeeded.

/// Paints all pages on the printer.
using CmnPaintPages = std::function<void(QPrinter*)>;
/// Why the pages just painted are not the whole; empty when they are.
using CmnCheckPages = std::function<QString()>;

/// Writes PostScript for a name that ends in ".ps", otherwise PDF, with the printer's page layout. The printer stays
/// set to that file. After a failure there is no partial file.
bool CmnPrintToFile(QPrinter* printer, const QString& path, QWidget* parent, const CmnPaintPages& paint,
                    const CmnCheckPages& check = {});

/// Prints to wherever the printer is set to. When that is a file without a name, as it is while no printer is
/// installed, asks for the name and then offers to open the file.
bool CmnPrint(QPrinter* printer, QWidget* parent, const CmnPaintPages& paint);

/// Asks for the name of the file that the printer is to write; empty when the user cancels.
QString CmnAskPrintFileName(const QPrinter* printer, QWidget* parent);

bool CmnIsPostScriptFileName(const QString& path);
