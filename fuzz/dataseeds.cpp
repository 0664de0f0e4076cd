#include "fuzz/dataseeds.h"

#include "fuzz/exercise.h"
#include "fuzz/targets.h"
#include "pedigreeforms/ancestry/celltheme.h"
#include "support/formscene.h"

namespace {

using CLayout = CCmnThemedFormBoxGenericLayout;
using CData = CCmnThemedFormBoxGenericData;

constexpr int kContextCount = 128;
constexpr int kDayIn2004 = 2453072;

void AddAnimals(CBioReg& reg)
{
    using enum EBioSex;
    const std::tuple<const char*, EBioSex, int, int> animals[] = {
        {"Ace", Male, 2, 3}, {"Bo", Male, 4, 0}, {"Cleo", Female, 4, 0}, {"Duke", Male, 0, 0}};
    for (const auto& [name, sex, sire, dam] : animals) {
        const auto animal = std::make_shared<CBioRegRecord>();
        std::tie(animal->name, animal->sex, animal->sire, animal->dam) = std::tie(name, sex, sire, dam);
        const int born = kDayIn2004 - reg.RecordCount() * 400;
        animal->SetValue(kBioBirthField, ECmnDataType::Date,
                         QVariant::fromValue(CCmnDate(born, born + sire, ECmnCalendar(reg.RecordCount() + 1))));
        animal->SetValue(kBioTitleField, ECmnDataType::String, "Ch.");
        reg.AddRecord(animal, false);
    }
}

void AddFieldOfEveryType(SSeedDocument& seed)
{
    const QVariant date = QVariant::fromValue(CCmnDate(kDayIn2004, kDayIn2004, ECmnCalendar::Gregorian));
    const QVariant values[] = {"Red & tan", true, "Long", 42, 31.5, 0.25, date, "One\n\ntwo"};
    for (int type = 0; type < std::ssize(values); ++type) {
        CCmnRegFieldConf conf{ECmnRegFieldType(type)};
        if (conf.type == ECmnRegFieldType::Choice)
            conf.choices = {"Long", "Short"};
        if (conf.type == ECmnRegFieldType::Number) {
            conf.precision = 2;
            conf.maximum = 100;
            conf.defaultValue = {conf.ValueKind(), values[type]};
        }
        seed.AddField(QChar('A' + type), conf, values[type]);
    }
}

CLayout EveryProperty(ECmnBoxPicMode pictureMode)
{
    CLayout layout;
    layout.Set(CCmnFormBoxPropPadding::Preset_StdAllRound());
    layout.Set(CCmnFormBoxPropBordercolor(QColor(Qt::darkBlue)));
    layout.Set(CCmnFormBoxPropBorderstyle(CmnInches(0.02), ECmnBoxRoundness::Medium, int(Qt::DashDotLine)));
    layout.Set(CCmnFormBoxPropFillcolor(QColor(Qt::yellow)));
    layout.Set(CCmnFormBoxPropFillstyle(int(Qt::CrossPattern), 50));
    layout.Set(CCmnFormBoxPropTextface(QString("DejaVu Sans;;Bold")));
    layout.Set(CCmnFormBoxPropTextsize(QString(";000010;")));
    layout.Set(CCmnFormBoxPropTextcolor(QColor(Qt::darkRed)));
    layout.Set(CCmnFormBoxPropTextalign(ECmnBoxVAlign::Bottom, ECmnBoxHAlign::Left));
    layout.Set(CCmnFormBoxPropTextscale(0.25));
    layout.Set(CCmnFormBoxPropPicpos(pictureMode, ECmnBoxPicAlign::Left, 40, CmnInches(0.1)));
    layout.Set(CCmnFormBoxPropSinglemetric(CmnInches(0.05)));
    return layout;
}

/// In a format without checksums, so that a changed byte makes another picture.
CCmnPic AdjustedPic(const char* format)
{
    QImage image(3, 2, QImage::Format_RGB32);
    image.fill(Qt::green);
    CCmnPic pic;
    QBuffer buffer(&pic.m_bytes);
    image.save(&buffer, format);
    pic.m_gamma = pic.m_contrast = 120;
    pic.m_brightness = pic.m_rotation = 1;
    return pic;
}

QByteArray WithStyledBoxes()
{
    SSeedDocument seed;
    seed.Edit<CLayout>(kCmnDefaultKey) = EveryProperty(ECmnBoxPicMode::Normal);
    seed.Edit<CLayout>(kBioPedigreeRootBox.layoutKey) = EveryProperty(ECmnBoxPicMode::Bleed);
    seed.Edit<CData>(kBioPedigreeRootBox.dataKey).picture.pic = AdjustedPic("BMP");
    seed.Edit<CData>(kBioLeftLogoBox.dataKey).picture.pic.m_fileName = "/no/logo.png";
    seed.Subject().photo = AdjustedPic("PPM");
    seed.settings.printParams->useDefaultPaperSize = false;
    seed.settings.coverSheet->Style = EBioCoverSheetStyle::TwoFolds;
    return seed.Input();
}

QByteArray WithMarkup()
{
    SSeedDocument seed;
    seed.Edit<CData>(kBioPedigreeTitleBox.dataKey).text.text =
        "{S 0000120}{B}[#Name]{/B}{/S} {I}{U}[A]{/U}{/I}\n[$Ub A,H TB 000070]\n[@L !B,C OL][$ D,G \" - \"]";
    seed.Edit<CData>(kBioCoverSheetTitleBox.dataKey).text = {
        .text = "<table border=001 width=0090%><tr><td colspan=002 style='padding:0004px'>[E]<ol start=001><li>[F]"
                "</ol></table><img src=x width=00010><hr>",
        .isHtml = true};
    return seed.Input();
}

QByteArray WithStyledCells()
{
    SSeedDocument seed;
    seed.settings.pedigree->SetGenerationCount(2);
    seed.settings.pedigree->SetPanelSplit(0, CCmnThemedFormSettings::ResizableSplit(true, {0.6, 0.4}));
    seed.settings.pedigree->HasDetails = seed.settings.trialMating->HasDamPic = true;
    auto& cells =
        seed.Edit<CBioThemedFormWithAncestryPanelsCellLayout>(SBioPanelKeys(kBioPedigreePanelKey).cellLayoutKey);
    cells.Gens(2) = cells.Gen(2, 1) = EveryProperty(ECmnBoxPicMode::Stretch);
    seed.settings.fields.SetSelectLayout(QList{1, 2});
    seed.settings.fields.SetDetailsLayout(seed.settings.fields.DetailsLayout());
    const auto split = CCmnThemedFormSettings::ResizableSplit(false, {0.3, 0.7});
    seed.settings.pedigree->SetPageSplit({}, split);
    return seed.Input();
}

} // namespace

SSeedDocument::SSeedDocument()
{
    AddAnimals(*document.Reg());
    AddFieldOfEveryType(*this);
    settings.themes->SetDefaultItem({});
    settings.pedigree->SetGenerationCount(1);
    settings.trialMating->SetGenerationCount(1);
}

void SSeedDocument::AddField(const QString& name, const CCmnRegFieldConf& conf, const QVariant& value)
{
    CCmnRegUserFields fields = settings.fields.UserFields();
    const int id = fields.Count() + 1;
    CCmnRegUsageMask everywhere;
    for (int context = 0; context < kContextCount; ++context)
        everywhere.Set(context);
    fields.Add(name, {id, conf, everywhere});
    settings.fields.SetUserFields(fields);
    Subject().SetValue(id, conf.ValueKind(), value);
}

QByteArray SSeedDocument::Input()
{
    settings.themes->Add("Own", theme);
    settings.themes->SetCurrentName("Own");
    return InflatedFile(document, settings);
}

QByteArrayList DataFileSeeds()
{
    return {WithStyledBoxes(), WithMarkup(), WithStyledCells()};
}
