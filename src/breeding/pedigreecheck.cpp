#include "breeding/animalreg.h"

#include "breeding/terminology.h"
#include "foundation/settings/systemsettings.h"
#include "foundation/text/fill.h"

#include <QSet>

namespace {

constexpr EBioSex kSides[] = {EBioSex::Male, EBioSex::Female};

class CPedigreeCheck
{
public:
    CPedigreeCheck(const CBioReg& reg, const SBioPedigreeCheckOptions& options) : m_reg(reg), m_options(options) {}

    QStringList Run(const QList<int>& subjects)
    {
        const QList<int> recNos = m_options.allAnimals ? m_reg.RecordIds() : WithAncestors(subjects);
        if (m_options.loops)
            CheckLoops(recNos);
        for (const int recNo : recNos) {
            if (m_options.dates)
                CheckDates(recNo);
            for (const EBioSex side : kSides)
                CheckSex(m_reg.FindRecord(recNo)->Parent(side), side, recNo);
        }
        return m_problems;
    }

    /// Without a child, the parent is a proposed one.
    void CheckSex(int parentRecNo, EBioSex side, int childRecNo)
    {
        const CBioRegRecord* parent = m_reg.FindRecord(parentRecNo);
        if (!m_options.sexes || !parent || parent->sex == side || parent->sex == EBioSex::Unknown)
            return;
        Report(childRecNo ? "%1 is recorded as %2, but is the %3 of %4."
                          : "%1 is recorded as %2, but is the proposed %3.",
               Named(parentRecNo), BioSexTerm(parent->sex, EBioTermFlag::LowerCase),
               BioParentTerm(side, EBioTermFlag::LowerCase), Named(childRecNo));
    }

private:
    QList<int> WithAncestors(QList<int> pending) const
    {
        QList<int> found;
        QSet<int> seen;
        while (!pending.isEmpty()) {
            const int recNo = pending.takeFirst();
            if (const CBioRegRecord* record = m_reg.FindRecord(recNo); record && !seen.contains(recNo)) {
                seen.insert(recNo);
                found.append(recNo);
                pending << record->sire << record->dam;
            }
        }
        return found;
    }

    void CheckLoops(const QList<int>& recNos)
    {
        const QSet<int> checked(recNos.begin(), recNos.end());
        const QString ancestor = BioTerm(EBioTerm::Ancestor, EBioTermFlag::LowerCase);
        for (const QList<int>& loop : m_reg.Population().Loops()) {
            if (!checked.contains(loop.first()))
                continue;
            QStringList names;
            for (const int recNo : loop)
                names.append(Named(recNo));
            const QString last = names.takeLast();
            Report(names.isEmpty() ? "%2 is recorded as its own %3."
                                   : "%1 and %2 are descended from each other, so that each is its own %3.",
                   names.join(", "), last, ancestor);
        }
    }

    /// A partial date may be any of its days: only what holds for all of them is reported.
    void CheckDates(int recNo)
    {
        const CBioRegRecord& record = *m_reg.FindRecord(recNo);
        const CCmnDate birth = record.DateOfBirth();
        if (birth.IsEmpty())
            return;
        if (const CCmnDate death = record.DateOfDeath(); !death.IsEmpty() && death.LastDay() < birth.FirstDay())
            Report("%1 was born (%2) after its death (%3).", Named(recNo), Text(birth), Text(death));
        for (const EBioSex side : kSides) {
            const int parentRecNo = record.Parent(side);
            const CBioRegRecord* parent = m_reg.FindRecord(parentRecNo);
            const bool toldAlready = parentRecNo == recNo || (side == EBioSex::Female && record.dam == record.sire);
            if (!parent || toldAlready)
                continue;
            const CCmnDate parentBirth = parent->DateOfBirth();
            if (parentBirth.IsEmpty() || parentBirth.FirstDay() < birth.LastDay())
                continue;
            // Where the days can meet, the two may have been born on the same day.
            Report(parentBirth.FirstDay() == birth.LastDay() ? "%1 was born (%2) no later than its %3 %4 (%5)."
                                                             : "%1 was born (%2) before its %3 %4 (%5).",
                   Named(recNo), Text(birth), BioParentTerm(side, EBioTermFlag::LowerCase), Named(parentRecNo),
                   Text(parentBirth));
        }
    }

    QString Named(int recNo) const
    {
        const QString name = m_reg.RecordName(recNo);
        return name.isEmpty() ? CmnFill("%1 no. %2", BioTerm(EBioTerm::Animal), recNo) : CmnFill("'%1'", name);
    }

    static QString Text(const CCmnDate& date) { return date.ToText(CmnSystemSettingsConst()->inputDateFormat); }

    template<class... Arguments>
    void Report(const QString& pattern, const Arguments&... arguments)
    {
        m_problems.append(CmnFill(pattern, arguments...));
    }

    const CBioReg& m_reg;
    SBioPedigreeCheckOptions m_options;
    QStringList m_problems;
};

} // namespace

QStringList CBioReg::PedigreeProblemsForRecord(const SBioPedigreeCheckOptions& options, int recNo) const
{
    return CPedigreeCheck(*this, options).Run({recNo});
}

QStringList CBioReg::PedigreeProblemsForParents(const SBioPedigreeCheckOptions& options, int sire, int dam) const
{
    CPedigreeCheck check(*this, options);
    check.CheckSex(sire, EBioSex::Male, 0);
    check.CheckSex(dam, EBioSex::Female, 0);
    return check.Run({sire, dam});
}
