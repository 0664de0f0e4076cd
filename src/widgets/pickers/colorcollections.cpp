#include "widgets/pickers/colorcollections.h"

namespace {

struct SNamedColor
{
    const char* code;
    const char* name;
};

constexpr SNamedColor kNamedColors[] = {
    {"#00FFFF", "Aqua"},   {"#000000", "Black"},  {"#0000FF", "Blue"},   {"#FF00FF", "Fuchsia"}, {"#808080", "Gray"},
    {"#008000", "Green"},  {"#00FF00", "Lime"},   {"#800000", "Maroon"}, {"#000080", "Navy"},    {"#808000", "Olive"},
    {"#FFA500", "Orange"}, {"#800080", "Purple"}, {"#FF0000", "Red"},    {"#C0C0C0", "Silver"},  {"#008080", "Teal"},
    {"#FFFFFF", "White"},  {"#FFFF00", "Yellow"},
};

constexpr const char* kTints[] = {
    "#FEECEC", "#FEEEFB", "#FEECF5", "#FEEEFD", "#FCF2FF", "#F9ECFF", "#F0ECFF", "#FEECFF", "#F3D2F4", "#F8EEFF",
    "#F4EEFD", "#EEEDFC", "#E9F1FB", "#DAF0F7", "#EDEEFF", "#EBF4FF", "#F8FDFF", "#E5FCFF", "#F1FFFE", "#CEFEF0",
    "#E9FFEF", "#E2FBE9", "#F2F8F4", "#F0FEED", "#E6FFDF", "#F1FFEA", "#FEFFE3", "#FBFCE9", "#FAFBE8", "#FEFBDF",
    "#FEFAEA", "#FEF9EA", "#FEF7E6", "#FEF4EA", "#FEF1E6", "#F4F5E2", "#F8F5EC", "#F8F3EC", "#F8EFEC", "#F4E8E2",
    "#F9F2EF", "#F7F1F1", "#FEEAEA", "#F9E7EC", "#FEE3FF", "#F7E9FC", "#EDEEFF", "#EEF9FC", "#F1F9F8", "#FEF2F2",
    "#FEFEFB", "#FEF9FC", "#FEF9FE", "#FEFDFF", "#FCF9FF", "#FAF9FF", "#FEF9FF", "#FCF9FD", "#FDFDFF", "#FDFDFF",
    "#F6F5FE", "#F7FBFE", "#E9F7FB", "#F8F9FF", "#F8FCFF", "#FCFEFF", "#F8FEFF", "#FCFFFF", "#F6FFFD", "#F8FFFB",
    "#F9FEFB", "#FAFDFB", "#FCFFFD", "#F4FFF2", "#F9FFF7", "#FEFFFD", "#FCFDF0", "#FDFEFA", "#FEFEF7", "#FEFDF7",
    "#FEFDF9", "#FEFDF9", "#FEFEFD", "#FEF9F4", "#FCFDF9", "#FCFCF9", "#FBF9F5", "#FCFAF9", "#FCFAF9", "#FBF7F5",
    "#FCFBFB", "#FEFDFD", "#FDFAFB", "#FEFDFF", "#FEFFFF", "#FCFDFF", "#F9FDFE", "#F6FBFA",
};

enum class EContents { Named, TintsAndNamed, TintsNamedAndTransparent };

CCmnColorCollection MakeCollection(EContents contents)
{
    CCmnColorCollection collection;
    collection.defaultValue = Qt::black;
    if (contents != EContents::Named)
        for (const char* tint : kTints)
            collection.AddNamedItem(QColor(tint), tint);
    for (const auto& [code, name] : kNamedColors)
        collection.AddNamedItem(QColor(code), name);
    if (contents == EContents::TintsNamedAndTransparent)
        collection.AddNamedItem(QColor(0, 0, 0, 0), "Transparent");
    return collection;
}

template<EContents kContents>
CCmnColorCollection* SharedCollection()
{
    static CCmnColorCollection collection = MakeCollection(kContents);
    return &collection;
}

} // namespace

CCmnColorCollection* CmnNamedColorList()
{
    return SharedCollection<EContents::Named>();
}

CCmnColorCollection* CmnTintColorList()
{
    return SharedCollection<EContents::TintsAndNamed>();
}

CCmnColorCollection* CmnTintColorListWithTransparent()
{
    return SharedCollection<EContents::TintsNamedAndTransparent>();
}
