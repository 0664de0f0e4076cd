#pragma once

#include <QPicture>
#include <QPrinter>

#include <memory>

/// Stands in for a printer, whose settings it shares, and keeps each page that is painted on it as a picture.
class CCmnPageRecorder : public QPrinter
{
public:
    explicit CCmnPageRecorder(QPrinter* printer);
    ~CCmnPageRecorder() override;

    /// In the printer's dots, from the corner of the printable area.
    const QList<QPicture>& Pages() const;

private:
    class CEngine;
    std::unique_ptr<CEngine> m_engine;
};

/// Whether painting on this printer goes to a preview.
inline bool CmnIsPreviewPrinter(const QPrinter* printer)
{
    return dynamic_cast<const CCmnPageRecorder*>(printer) != nullptr;
}
