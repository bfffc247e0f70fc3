#include "catalogue/Catalogue.h"

#include "catalogue/Descriptions.h"

#include <QPixmapCache>

#include <span>

namespace quarvel::catalogue {

namespace {

std::span<const std::u16string_view> names(Table table) {
    switch (table) {
    case Table::Stones:
        return kStoneNames;
    case Table::Diseases:
        return kDiseaseNames;
    case Table::Illnesses:
        return kIllnessNames;
    case Table::Organs:
        return kOrganNames;
    }
    return {};
}

template <typename List> QStringList texts(const List& list) {
    QStringList out;
    out.reserve(static_cast<qsizetype>(list.size()));
    for (const std::u16string_view text : list)
        out.append(constantText(text));
    return out;
}

template <std::size_t N>
QStringList stonesFor(Table table, const std::array<StoneRefs, N>& relation, QStringView name) {
    QStringList stones;
    if (const auto i = position(table, name)) {
        stones.reserve(static_cast<qsizetype>(relation[*i].size()));
        for (const Stone stone : relation[*i])
            stones.append(stoneName(stone));
    }
    return stones;
}

} // namespace

QStringList entries(Table table) {
    return texts(names(table));
}

std::optional<std::size_t> position(Table table, QStringView name) {
    const auto list = names(table);
    for (std::size_t i = 0; i < list.size(); ++i)
        if (QStringView(list[i]) == name)
            return i;
    return std::nullopt;
}

QString stoneName(Stone stone) {
    return constantText(kStoneNames[stone]);
}

std::optional<Profile> stoneProfile(QStringView name) {
    const auto k = position(Table::Stones, name);
    if (!k)
        return std::nullopt;
    const StoneProfile& profile = kStoneProfiles[*k];
    return Profile{static_cast<Stone>(*k), constantText(kDescriptions[*k]), texts(profile.diseases),
                   texts(profile.illnesses), texts(profile.organs)};
}

QStringList ListStonesForOrgan(QStringView organ) {
    return stonesFor(Table::Organs, kOrganStones, organ);
}

QStringList ListStonesForIllness(QStringView illness) {
    return stonesFor(Table::Illnesses, kIllnessStones, illness);
}

QStringList ListStonesForDisease(QStringView disease) {
    return stonesFor(Table::Diseases, kDiseaseStones, disease);
}

QPixmap stonePicture(Stone stone) {
    return loadPicture(QLatin1String(":/stones/") + constantText(kPictureFiles[stone]));
}

QPixmap loadPicture(const QString& file) {
    QPixmap picture;
    if (QPixmapCache::find(file, &picture))
        return picture;
    if (picture.load(file))
        QPixmapCache::insert(file, picture);
    return picture;
}

} // namespace quarvel::catalogue
