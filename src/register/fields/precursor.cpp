#include "register/fields/precursor.h"

CCmnRegUserFieldPrecursor& CCmnRegUserFieldPrecursor::SetStringEditorSharedLookupListName(const QString& name)
{
    sharedListName = name.trimmed();
    flags.setFlag(ECmnRegPrecursorFlag::SharedDropdownList, !sharedListName.isEmpty());
    if (!sharedListName.isEmpty())
        flags.setFlag(ECmnRegPrecursorFlag::PrivateDropdownList, false);
    return *this;
}

CCmnRegFieldConf CmnRegMakeFieldConf(const CCmnRegUserFieldPrecursor& precursor)
{
    using EFrom = ECmnRegPrecursorFlag;
    using ETo = ECmnRegFieldConfFlag;
    CCmnRegFieldConf conf;
    const auto copyFlag = [&](EFrom from, ETo to) { conf.flags.setFlag(to, precursor.flags.testFlag(from)); };
    const auto copySize = [](int from, int& to) { to = from > 0 ? from : to; };

    copyFlag(EFrom::SelectWindow, ETo::KeyField);
    if (precursor.flags & EFrom::Boolean) {
        conf.type = ECmnRegFieldType::Boolean;
    } else if (precursor.flags & EFrom::Integer) {
        conf.type = ECmnRegFieldType::Integer;
    } else if (precursor.flags & EFrom::Date) {
        conf.type = ECmnRegFieldType::Date;
    } else if (precursor.flags & EFrom::Multiline) {
        conf.type = ECmnRegFieldType::MultilineText;
        conf.flags.setFlag(ETo::KeyField, false).setFlag(ETo::LabelAbove);
        copyFlag(EFrom::FormatParagraphs, ETo::FormatParagraphs);
        copySize(precursor.multilineWidth, conf.width);
        copySize(precursor.multilineLines, conf.lines);
    } else {
        copyFlag(EFrom::PrivateDropdownList, ETo::PrivateDropdownList);
        copyFlag(EFrom::SharedDropdownList, ETo::SharedDropdownList);
        copyFlag(EFrom::WordWrap, ETo::WordWrap);
        copySize(precursor.textWidth, conf.width);
        if (conf.Has(ETo::SharedDropdownList))
            conf.sharedListName = precursor.sharedListName;
    }
    return conf;
}
