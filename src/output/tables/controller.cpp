#include "output/tables/controller.h"

#include "widgets/messages/messagebox.h"

CCmnExportTableController::~CCmnExportTableController()
{
    if (HasError())
        CmnShowMessage(QMessageBox::Warning, m_parent, {}, m_error);
}

void CCmnExportTableController::RecordError(const QString& error)
{
    if (!HasError())
        m_error = error;
}
