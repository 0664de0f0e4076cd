#include "pedigreeforms/breedingform.h"

#include "breeding/animalreg.h"
#include "breeding/fieldids.h"
#include "breeding/terminology.h"
#include "foundation/text/fill.h"

CBioRegThemedForm::CBioRegThemedForm(const QPointF& origin, const QSizeF& pageSize, const QSizeF& resolution,
                                     std::shared_ptr<CBioReg> reg, std::shared_ptr<CBioRegThemedFormSettings> settings,
                                     std::shared_ptr<CBioRegThemedFormStickyState> stickyState, QWidget* sidePage)
    : CCmnRegThemedForm(origin, pageSize, resolution, std::move(settings), std::move(stickyState), sidePage),
      m_reg(std::move(reg))
{}

int CBioRegThemedForm::Existing(int recNo) const
{
    return m_reg->HasRecord(recNo) ? recNo : 0;
}

void CBioRegThemedForm::SetTitlePrompt(const QString& text)
{
    if (CCmnFormBox* title = Box(m_titleBoxId))
        title->SetPromptText(CCmnHtml::FromText(text).ToString());
}

int CBioRegThemedForm::AddPicBox(int parentId, const SCmnThemedBox& keys, int context, const int& recNo, EBioTerm owner)
{
    const QString prompt = CmnFill("Click to set %1's %2", BioTerm(owner, EBioTermFlag::LowerCase), QString("photo"));
    return AddAnimalBox<CBioRegThemedFormIndividualPicBoxGrab>(parentId, keys, context, recNo, prompt);
}

void CBioRegThemedForm::FollowAnimal(CCmnFormBox& box, CBioRegThemedFormIndividualBoxGrab& grab, const int& recNo,
                                     const QString& prompt)
{
    box.SetPromptText(CCmnHtml::FromText(prompt).ToString());
    AddFill([this, &box, &grab, &recNo, needsAnimal = !prompt.isEmpty()] {
        box.SetPromptEnabled(!needsAnimal || Existing(recNo) != 0);
        grab.FillFromRecord(Reg(), recNo);
        grab.ApplyToForm(*this, box.Id());
    });
}

void CBioRegThemedForm::RunFills()
{
    const std::unique_ptr<CCmnRegBatch> batch = BeginFill();
    for (const auto& fill : m_fills)
        fill();
}

std::unique_ptr<CCmnRegBatch> CBioRegThemedForm::BeginFill() const
{
    return m_reg->BeginBatch({kBioInbreedingField}, ECmnRegBatchRecords::Few, nullptr);
}

void CBioRegThemedForm::Refill()
{
    RunFills();
}

void CBioRegThemedForm::ApplyGrabs()
{
    // A new template may name other fields.
    RunFills();
    CCmnRegThemedForm::ApplyGrabs();
}

void CBioRegThemedForm::ReapplyGrabs(int hint)
{
    Refill();
    CCmnRegThemedForm::ReapplyGrabs(hint);
}

void CBioRegThemedForm::RecordNotification(int, ECmnRegNotification notification)
{
    if (notification != ECmnRegNotification::Added)
        Refill();
}
