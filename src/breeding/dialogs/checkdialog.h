#pragma once

#include "breeding/checkoptions.h"
#include "widgets/dialogs/dialog.h"

class QAbstractButton;

/// Asks which animals a pedigree check is to look at, and for what.
class CBioRegCheckDialog : public CCmnDialogEx
{
    Q_OBJECT

public:
    /// `scopeWord` names the form on show, such as "pedigree".
    CBioRegCheckDialog(QWidget* parent, const QString& scopeWord);

    const SBioPedigreeCheckOptions& Options() const { return m_options; }
    bool DoDataExchange(CCmnDataExchange* dx) override;

private:
    SBioPedigreeCheckOptions m_options;
    QAbstractButton* m_justThese;
    QAbstractButton* m_all;
    QAbstractButton* m_loops;
    QAbstractButton* m_dates;
    QAbstractButton* m_sexes;
};
