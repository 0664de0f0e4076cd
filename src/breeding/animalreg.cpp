#include "breeding/animalreg.h"

#include "analysis/inbreedingpass.h"
#include "foundation/streams/datastream.h"

#include <QSet>

namespace {

constexpr int kIndexCount = 4;

const CBioRegRecord& AsAnimal(const CCmnRegRecord& record)
{
    return static_cast<const CBioRegRecord&>(record);
}

} // namespace

CBioReg::CDummyParentRecord::CDummyParentRecord(const CBioReg& reg, int sire, int dam)
    : m_reg(const_cast<CBioReg&>(reg)) // which ends up as it was
{
    auto record = std::make_shared<CBioRegRecord>();
    record->sire = reg.HasRecord(sire) ? sire : 0;
    record->dam = reg.HasRecord(dam) ? dam : 0;
    m_id = m_reg.InsertUnindexedRecord(std::move(record));
}

/// Owns the pass that the register uses while the batch lives.
class CBioReg::CInbreedingBatch : public CCmnRegBatch
{
public:
    explicit CInbreedingBatch(std::shared_ptr<CBioInbreedingPass> pass) : m_pass(std::move(pass)) {}

private:
    std::shared_ptr<CBioInbreedingPass> m_pass;
};

CBioReg::CBioReg(const CCmnRegFieldsSettings& settings)
    : CCmnReg(settings, kIndexCount), m_initialFieldsSettings(settings)
{}

void CBioReg::Reset()
{
    ClearRecords();
    ClearMetadata();
    RebuildPopulation();
    ClearIndexes();
    m_inbreedingSettings = {};
    m_nameFormat = {};
}

void CBioReg::Write(QDataStream& stream) const
{
    CmnWriteHeader(stream, ECmnStreamTag::AnimalRegister, 0);
    WriteRecords(stream);
}

void CBioReg::Read(QDataStream& stream)
{
    ClearRecords();
    ClearMetadata();
    if (CmnReadHeader(stream, ECmnStreamTag::AnimalRegister, 0))
        ReadRecords(stream);
    RebuildPopulation();
    RebuildIndexes();
}

bool CBioReg::SetRecordParent(int childRecNo, EBioSex side, int parentRecNo)
{
    const CBioRegRecord* child = FindRecord(childRecNo);
    if (!child || side == EBioSex::Unknown || child->Parent(side) == parentRecNo ||
        (parentRecNo != 0 && !HasRecord(parentRecNo)))
        return false;
    auto changed = std::make_shared<CBioRegRecord>(*child);
    changed->SetParent(side, parentRecNo);
    StoreRecord(childRecNo, std::move(changed));
    Announce(childRecNo, {side == EBioSex::Male ? ECmnRegNotification::SireChanged : ECmnRegNotification::DamChanged});
    return true;
}

void CBioReg::RebuildPopulation()
{
    m_population.Pop_Reset();
    m_childrenByParent.reset();
    ForEachRecord(
        [this](int recNo, CCmnRegRecord& record) { LinkParents(recNo, static_cast<CBioRegRecord&>(record)); });
}

QList<int> CBioReg::Children(int recNo) const
{
    QList<int> children;
    for (const int child : m_population.AnimalsWithParents()) {
        if (const auto [sire, dam] = m_population.Parents(child); recNo > 0 && (sire == recNo || dam == recNo))
            children.append(child);
    }
    return children;
}

QList<int> CBioReg::Offspring(int recNo, bool includeSelf) const
{
    if (recNo <= 0)
        return {};
    if (!m_childrenByParent)
        m_childrenByParent = m_population.ChildrenByParent();
    QList<int> found{recNo};
    QSet<int> seen{recNo};
    for (qsizetype next = 0; next < found.size(); ++next) {
        for (const int child : m_childrenByParent->values(found[next])) {
            if (!seen.contains(child)) {
                seen.insert(child);
                found.append(child);
            }
        }
    }
    return includeSelf ? found : found.mid(1);
}

double CBioReg::Inbreeding(const CBioRegRecord& record) const
{
    const int generations = m_inbreedingSettings.generations;
    for (const std::weak_ptr<CBioInbreedingPass>& each : m_inbreedingPasses) {
        if (const auto pass = each.lock(); pass && pass->Fits(m_population, generations))
            return pass->Coefficient(record.sire, record.dam);
    }
    return m_population.Pop_ComputeInbreeding(record.sire, record.dam, generations);
}

std::unique_ptr<CCmnRegBatch> CBioReg::BeginBatch(const QList<int>& fieldIds, ECmnRegBatchRecords records,
                                                  CCmnProgressDialog* progress) const
{
    if (!fieldIds.contains(kBioInbreedingField))
        return CCmnReg::BeginBatch(fieldIds, records, progress);
    auto pass = std::make_shared<CBioInbreedingPass>(m_population, m_inbreedingSettings.generations);
    if (records == ECmnRegBatchRecords::All && !pass->ComputeAll(progress))
        return nullptr;
    std::erase_if(m_inbreedingPasses, [](const auto& each) { return each.expired(); });
    m_inbreedingPasses.push_back(pass);
    return std::make_unique<CInbreedingBatch>(std::move(pass));
}

bool CBioReg::IsInIndex(int number, const CCmnRegRecord& record) const
{
    switch (EBioIndex(number)) {
    case EBioIndex::Males: return AsAnimal(record).sex == EBioSex::Male;
    case EBioIndex::Females: return AsAnimal(record).sex == EBioSex::Female;
    case EBioIndex::UnknownSex: return AsAnimal(record).sex == EBioSex::Unknown;
    default: return true;
    }
}

void CBioReg::OnRecordStored(int recNo, const CCmnRegRecord* after)
{
    m_childrenByParent.reset();
    if (after) {
        LinkParents(recNo, *FindRecord(recNo));
    } else {
        m_population.Pop_SetParents(recNo, 0, 0);
        for (const int child : Children(recNo))
            LinkParents(child, *FindRecord(child));
    }
}

QList<ECmnRegNotification> CBioReg::ChangesBetween(const CCmnRegRecord& before, const CCmnRegRecord& after) const
{
    QList<ECmnRegNotification> changes = CCmnReg::ChangesBetween(before, after);
    if (AsAnimal(before).sire != AsAnimal(after).sire)
        changes.append(ECmnRegNotification::SireChanged);
    if (AsAnimal(before).dam != AsAnimal(after).dam)
        changes.append(ECmnRegNotification::DamChanged);
    return changes;
}

/// Forgets a parent that does not exist, and enters the others into the population.
void CBioReg::LinkParents(int recNo, CBioRegRecord& record)
{
    for (int* parent : {&record.sire, &record.dam}) {
        if (*parent != 0 && !HasRecord(*parent))
            *parent = 0;
    }
    m_population.Pop_SetParents(recNo, record.sire, record.dam);
}
