#pragma once

#include "forms/themedform/settings.h"

class CBioReg;
enum class EBioIndex;

/// Base of what the document stores about a breeding form.
class CBioRegThemedFormSettings : public CCmnRegThemedFormSettings
{
public:
    /// Breeding forms start in landscape.
    CBioRegThemedFormSettings(double headerProportion, double footerProportion);

    void WriteToStream(QDataStream& stream) const override;
    bool ReadFromStream(QDataStream& stream) override;

protected:
    // A group of switches that a stream may leave out, behind a byte that tells whether it is there.
    static void WriteOptionalSwitches(QDataStream& stream, std::initializer_list<bool> switches);
    static void ReadOptionalSwitches(QDataStream& stream, std::initializer_list<bool*> switches, bool valueIfAbsent);
};

/// The record number of an animal that was never chosen, as opposed to 0, which is the choice of no animal.
constexpr int kBioNotChosen = -1;

/// Base of what is remembered about a breeding form outside the document: the animals that it shows.
class CBioRegThemedFormStickyState : public CCmnRegThemedFormStickyState
{
public:
    // `other` is of the same class.
    virtual bool IsEqualTo(const CBioRegThemedFormStickyState& other) const;
    virtual void CopyFrom(const CBioRegThemedFormStickyState& other);

    virtual void Clear();
    /// Chooses the animals with the lowest record numbers.
    void SetToFirstRecord();
    /// An animal never chosen becomes the first of its index, and a number that names no animal becomes 0.
    void InitFromReg(const CBioReg& reg);
    virtual void HiddenPreferencesExchange(bool load, const QString& prefix);

protected:
    /// Makes a member of the derived class the number of an animal chosen from that index.
    void AddAnimal(int& recNo, const QString& keySuffix, EBioIndex index);

private:
    struct SAnimal
    {
        int* recNo;
        QString keySuffix;
        EBioIndex index;
    };

    std::vector<SAnimal> m_animals;
};
