#pragma once

#include "register/exportdata.h"

class QWidget;

/// Turns one table into one output format. A producer calls, in this order:
///
///     ColumnStyle for each column, then any CellStyle    (if NeedsStylePrePass)
///     Start
///     StartHeader, [RowHeading], ColumnHeading for each column, EndHeader
///     StartData
///     StartRow, [RowHeading], Data for each column, EndRow    (for each row, until there is an error)
///     EndData, End
///
/// A controller shows its error text to the user when it is destroyed, so callers never do.
class CCmnExportTableController
{
public:
    explicit CCmnExportTableController(QWidget* parent) : m_parent(parent) {}
    virtual ~CCmnExportTableController();
    Q_DISABLE_COPY_MOVE(CCmnExportTableController)

    virtual bool NeedsStylePrePass() const { return false; }
    virtual void ColumnStyle(const CCmnExportDataStyle&) {}
    virtual void CellStyle(const CCmnExportDataStyle&) {}
    /// Neither the header row nor the row headings count among the rows and columns.
    virtual void Start(bool /*rowHeadings*/, int /*rows*/, int /*columns*/) {}
    virtual void RowHeading(const QString&) {}
    virtual void StartHeader() {}
    virtual void ColumnHeading(const CCmnExportDataStyle&, const QString&) {}
    virtual void EndHeader() {}
    virtual void StartData() {}
    virtual void StartRow() {}
    virtual void Data(const CCmnExportDataStyle&, const CCmnExportDatum&) {}
    virtual void EndRow() {}
    virtual void EndData() {}
    virtual void End() {}

    QWidget* ParentWidget() const { return m_parent; }
    /// The first failure; empty while all is well.
    const QString& Error() const { return m_error; }
    bool HasError() const { return !m_error.isEmpty(); }
    /// An empty text is no failure.
    void RecordError(const QString& error);

private:
    QWidget* m_parent;
    QString m_error;
};
