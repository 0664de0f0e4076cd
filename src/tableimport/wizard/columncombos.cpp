#include "tableimport/wizard/columncombos.h"

#include "widgets/exchange/numberexchange.h"

namespace {

template<class Enum>
CCmnComboBox* NewBox(const QList<Enum>* wanted, int last, QString (*text)(Enum), const QString& prefix, QWidget* parent)
{
    QList<int> values;
    for (int i = 0; i < (wanted ? wanted->size() : last); ++i) {
        if (const Enum value = wanted ? wanted->at(i) : Enum(i + 1); !text(value).isEmpty())
            values << int(value);
    }
    return CmnNewIntComboBox(
        &values, last, [&](int value) { return text(Enum(value)); }, prefix, parent);
}

} // namespace

CCmnComboBox* BioNewImportColKindComboBox(const QList<EBioImportColKind>* kinds, const QString& prefix, QWidget* parent)
{
    return NewBox(kinds, kBioLastImportColKind, BioImportColKindText, prefix, parent);
}

CCmnComboBox* BioNewImportColDataTypeComboBox(const QList<EBioImportColDataType>* types, const QString& prefix,
                                              QWidget* parent)
{
    return NewBox(types, kBioLastImportColDataType, BioImportColDataTypeText, prefix, parent);
}

EBioImportColKind BioCurrentImportColKind(const QComboBox* box)
{
    return EBioImportColKind(std::clamp(CmnComboBoxCurrentInt(box), 1, kBioLastImportColKind));
}

EBioImportColDataType BioCurrentImportColDataType(const QComboBox* box)
{
    return EBioImportColDataType(std::clamp(CmnComboBoxCurrentInt(box), 1, kBioLastImportColDataType));
}

bool BioExchangeImportColKindComboBox(CCmnDataExchange* dx, EBioImportColKind& kind, QComboBox* box)
{
    return CmnExchangeEnumComboBox(dx, kind, box);
}

bool BioExchangeImportColDataTypeComboBox(CCmnDataExchange* dx, EBioImportColDataType& type, QComboBox* box)
{
    return CmnExchangeEnumComboBox(dx, type, box);
}
