#include "formfixture.h"

#include <QDir>

namespace {

CCmnPic Photo()
{
    QImage image(1600, 1200, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient sky(0, 0, 0, image.height());
    sky.setStops({{0, QColor("#9cc4e8")}, {0.6, QColor("#eef3e2")}, {1, QColor("#5d8a48")}});
    painter.fillRect(image.rect(), sky);
    painter.setBrush(QColor("#8a5a2b"));
    painter.drawEllipse(image.rect().center(), 300, 300);
    return EmbeddedPic(image);
}

/// Six generations of show dogs, each with three males and three females to choose parents from.
void AddKennel(CBioReg& reg)
{
    const QStringList names = {"Ch. Wintersweet Midnight Troubadour at Ashcombe",
                               "Larkhill Bramble",
                               "Sh. Ch. Fenwarden Gentleman's Relish JW",
                               "Moss",
                               "Int. Ch. Élan vom Hohen Eschenwald",
                               "Ashcombe Lady of the Silver Birches"};
    CCmnRegFieldsSettings fields = reg.FieldsSettings();
    CCmnRegUserFields userFields = fields.UserFields();
    const CCmnRegUsageMask usage = userFields.DefaultItem().usage | BioRegFieldContextMask(EBioUsageGroup::Details) |
                                   BioRegFieldContextMask(EBioUsageGroup::NearAncestors);
    userFields.Add("Registration No.", {1, {}, usage});
    userFields.Add("Color", {2, {}, usage});
    fields.SetUserFields(userFields);
    reg.SetFieldsSettings(fields, false);

    const int count = int(names.size());
    const CCmnPic photo = Photo();
    for (int n = 0; n < 7 * count; ++n) {
        const int firstParent = n / count * count - count + 1;
        const auto parent = [&](int choice) { return n < count ? 0 : firstParent + choice % count; };
        const int recNo = AddAnimal(reg, names[(n + n / count) % count], n % 2 ? EBioSex::Female : EBioSex::Male,
                                    parent(n * 2), parent(n / 2 * 2 + 3));
        EditAnimal(reg, recNo, [&](CBioRegRecord& record) { record.photo = photo; });
        SetAnimalValue(reg, recNo, kBioBirthField, DateValue(n % 28 + 1, n % 12 + 1, 2000 + n / 2));
        SetAnimalValue(reg, recNo, 1, QString("AK%1").arg(7041200 + n * 137));
        SetAnimalValue(reg, recNo, 2, n % 3 ? "Liver and white" : "Black roan");
    }
}

/// With TARVIX_SNAPSHOT_DIR set, also saves the page there for a person to look at.
void ExpectNoTextCutOff(CFormScene& scene, const QString& name)
{
    int texts = 0;
    for (QGraphicsItem* item : scene.items()) {
        const auto* text = qgraphicsitem_cast<QGraphicsTextItem*>(item);
        if (!text || !text->isVisible())
            continue;
        ++texts;
        EXPECT_TRUE(text->parentItem()->sceneBoundingRect().contains(text->sceneBoundingRect()))
            << qPrintable(name + ": " + text->toPlainText());
    }
    EXPECT_GT(texts, 0);

    const QString folder = qEnvironmentVariable("TARVIX_SNAPSHOT_DIR");
    if (!folder.isEmpty() && QDir().mkpath(folder))
        scene.Picture(0.6).save(QDir(folder).filePath(name + ".png"));
}

TEST_F(PedigreeChart, LongNamesFitInEveryGenerationCount)
{
    AddKennel(*reg);
    sticky->subjectRecNo = reg->RecordCount() - 5;
    for (int count = 1; count <= 6; ++count) {
        settings->SetGenerationCount(count);
        settings->HasDetails = settings->HasOrnament[ECmnOrnament::LeftFooter] = count == 3;
        Build();
        ExpectNoTextCutOff(*scene, QString("pedigree-%1").arg(count));
    }
}

TEST_F(TrialMating, LongNamesFit)
{
    AddKennel(*reg);
    sticky->sireRecNo = reg->RecordCount() - 5;
    sticky->damRecNo = reg->RecordCount();
    sticky->highlightMode = EBioAncestorHighlight::Common;
    settings->HasOrnament[ECmnOrnament::LeftHeader] = false;
    settings->HasSirePic = settings->HasDamPic = settings->HasSireDetails = settings->HasDamDetails = true;
    Build();
    ExpectNoTextCutOff(*scene, "trialmating");
}

TEST_F(CoverSheet, LongNamesFit)
{
    AddKennel(*reg);
    sticky->subjectRecNo = reg->RecordCount() - 5;
    Build();
    ExpectNoTextCutOff(*scene, "coversheet");
}

} // namespace
