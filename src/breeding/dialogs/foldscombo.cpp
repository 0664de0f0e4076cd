#include "breeding/dialogs/foldscombo.h"

#include "widgets/choosers/enumcombos.h"

using CFoldsCombo = TCmnEnumComboBox<2>;

CCmnComboBox* BioFoldsComboCreate(const QList<int>* folds, const QString& prefix, QWidget* parent)
{
    const QStringList texts{"Unfolded", "1 Fold", "2 Folds"};
    return CFoldsCombo::New(
        folds, [&](int count) { return texts.value(count); }, prefix, parent);
}

void BioFoldsComboSet(QComboBox* box, int folds)
{
    CmnSetComboBoxPosition(box, folds);
}

int BioFoldsComboCurrent(const QComboBox* box)
{
    return CFoldsCombo::Value(box);
}
