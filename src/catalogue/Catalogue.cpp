#include "catalogue/Catalogue.h"

#include "catalogue/Descriptions.h"

#include <QPixmapCache>

namespace quarvel::catalogue {

namespace {

template <typename List> QStringList texts(const List& list) {
    QStringList out;
    out.reserve(static_cast<qsizetype>(list.size()));
    for (const std::u16string_view text : list)
        out.append(constantText(text));
    return out;
}

} // namespace

QStringList entries(Table table) {
    return texts(tableInfo(table).entries);
}

std::optional<std::size_t> position(Table table, QStringView name) {
    const auto list = tableInfo(table).entries;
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

QStringList stonesServing(Table table, QStringView name) {
    const std::span<const StonesServing> lookup = tableInfo(table).lookup;
    QStringList stones;
    if (const auto i = position(table, name); i && *i < lookup.size()) {
        stones.reserve(static_cast<qsizetype>(lookup[*i].stones.size()));
        for (const Stone stone : lookup[*i].stones)
            stones.append(stoneName(stone));
    }
    return stones;
}

QPixmap stonePicture(Stone stone) {
    return loadPicture(QLatin1String(":/stones/") + constantText(kPictureFiles[stone]));
}

QImage stonePrintPicture(Stone stone) {
    // Decoded anew each time: printing is rare, and a pixmap would need a display.
    return QImage(QLatin1String(":/stones/print/") + constantText(kPictureFiles[stone]));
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
