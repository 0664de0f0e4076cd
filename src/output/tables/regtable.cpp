#include "output/tables/controller.h"
#include "output/tables/exportcols.h"
#include "output/tables/regexport.h"
#include "register/reg.h"
#include "widgets/messages/progressdialog.h"

namespace {

/// The chosen fields that can be exported, with their styles.
struct SColumns
{
    QList<int> fields;
    QList<CCmnExportDataStyle> styles;
};

SColumns ExportableColumns(const CCmnReg& reg, const CCmnRegExportCols& cols)
{
    SColumns columns;
    QList<CCmnExportDataStyle> styles = reg.ExportDataStyles(cols.fields);
    for (qsizetype index = 0; index < styles.size(); ++index) {
        if (styles[index].kind == ECmnExportDataKind::NotExportable)
            continue;
        if (styles[index].kind == ECmnExportDataKind::Date)
            styles[index].pattern = cols.EffectiveDatePattern();
        columns.fields << cols.fields[index];
        columns.styles << styles[index];
    }
    return columns;
}

void WriteHeader(const CCmnReg& reg, CCmnExportTableController& controller, const SColumns& columns)
{
    controller.StartHeader();
    for (qsizetype column = 0; column < columns.fields.size(); ++column)
        controller.ColumnHeading(columns.styles[column], reg.FieldLabel(columns.fields[column]));
    controller.EndHeader();
}

void WriteRow(const CCmnReg& reg, CCmnExportTableController& controller, const SColumns& columns, int recNo)
{
    const QList<CCmnExportDatum> cells = reg.ExportDataRow(recNo, columns.fields, columns.styles);
    controller.StartRow();
    for (qsizetype column = 0; column < cells.size(); ++column)
        controller.Data(columns.styles[column], cells[column]);
    controller.EndRow();
}

void WriteRows(const CCmnReg& reg, CCmnExportTableController& controller, const SColumns& columns)
{
    const QList<int> recNos = reg.RecordIds();
    CCmnProgressDialog progress(controller.ParentWidget());
    progress.Initialize("Preparing Data");
    const std::unique_ptr<CCmnRegBatch> batch = reg.BeginBatch(columns.fields, ECmnRegBatchRecords::All, &progress);
    if (!batch)
        return controller.RecordError("Cancelled");
    progress.SetMaximumAndReset(int(recNos.size()));
    for (int row = 0; row < recNos.size() && !controller.HasError(); ++row) {
        progress.SetProgress(row);
        // Input must not reach the main window, which could close the register.
        progress.ProcessEvents();
        if (progress.WasCancelled())
            controller.RecordError("Cancelled");
        else
            WriteRow(reg, controller, columns, recNos[row]);
    }
}

} // namespace

void CmnRegWriteExportTable(const CCmnReg& reg, CCmnExportTableController& controller, const CCmnRegExportCols& cols)
{
    const SColumns columns = ExportableColumns(reg, cols);
    if (controller.NeedsStylePrePass()) {
        for (const CCmnExportDataStyle& style : columns.styles)
            controller.ColumnStyle(style);
    }
    controller.Start(false, reg.RecordCount(), int(columns.fields.size()));
    WriteHeader(reg, controller, columns);
    controller.StartData();
    WriteRows(reg, controller, columns);
    controller.EndData();
    controller.End();
}
