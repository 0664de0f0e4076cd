#pragma once

#include "breeding/fieldids.h"
#include "breeding/sex.h"
#include "foundation/dates/date.h"
#include "register/record.h"
#include "widgets/pictures/pic.h"

/// One animal. Its dates, title and name suffix are field values like those of the user's fields.
class CBioRegRecord : public CCmnRegRecord
{
public:
    /// The sire for the male side, the dam for the female side.
    int Parent(EBioSex side) const { return side == EBioSex::Male ? sire : dam; }
    void SetParent(EBioSex side, int recNo) { (side == EBioSex::Male ? sire : dam) = recNo; }
    CCmnDate DateOfBirth() const { return Value(kBioBirthField, ECmnDataType::Date).value<CCmnDate>(); }
    CCmnDate DateOfDeath() const { return Value(kBioDeathField, ECmnDataType::Date).value<CCmnDate>(); }

    QString NameForIndex() const override { return name; }
    std::optional<SCmnRegTooLongText> TextTooLongToStore() const override;
    void WriteToStream(QDataStream& stream) const override;
    bool ReadFromStream(QDataStream& stream) override;
    bool operator==(const CBioRegRecord&) const = default;

    int sire = 0; ///< A record number; 0 for unknown.
    int dam = 0;
    EBioSex sex = EBioSex::Unknown;
    QString name;
    CCmnOptionalPic photo;
};
