#pragma once

#include "output/tables/exportcols.h"
#include "output/wizards/wizardbase.h"

/// A check list of the register's fields, and the date format. It owns neither the register nor the choice.
class CCmnRegExportColsPanel : public CCmnPanel
{
public:
    CCmnRegExportColsPanel(const CCmnReg& reg, const QString& helpPage, CCmnRegExportCols* cols,
                           QBoxLayout* hostLayout);

    bool DoDataExchange(CCmnDataExchange* dx) override;

private:
    QWidget* NewTickAllButton(const QString& caption, const QString& helpId, Qt::CheckState state);
    void LoadControls();
    void SaveControls();

    const CCmnReg& m_reg;
    CCmnRegExportCols* m_cols;
    QList<int> m_candidates;
    QListWidget* m_list;
    QComboBox* m_dateBox;
};

class CCmnRegExportColsPage : public TCmnValuePage<CCmnRegExportCols>
{
public:
    CCmnRegExportColsPage(const CCmnReg& reg, CCmnRegExportCols* cols, QWidget* parent = nullptr);
};

class CCmnRegExportColsDialog : public CCmnPanelDialog
{
public:
    CCmnRegExportColsDialog(const CCmnReg& reg, const QString& helpPage, CCmnRegExportCols* cols, QWidget* parent);
};
