#include "catalogue/Catalogue.h"

#include "catalogue/Descriptions.h"

#include <QImage>

#include <span>

namespace quarvel::catalogue {

std::array<QString, kStoneCount + 1> StoneTable;
std::array<QString, kStoneCount + 1> DescriptionTable;
std::array<QString, kOrganCount + 1> OrganTable;
std::array<QString, kIllnessCount + 1> IllnessTable;
std::array<QString, kDiseaseCount + 1> DiseaseTable;

namespace {

template <std::size_t N, std::size_t Slots>
void fill(std::array<QString, Slots>& table, const std::array<std::u16string_view, N>& texts) {
    static_assert(Slots == N + 1);
    for (std::size_t i = 0; i < N; ++i)
        table[i] = constantText(texts[i]);
}

// Position of the first filled entry equal to name; only positions 0 to count - 1 are compared,
// and a slot not filled yet matches nothing, not even an empty name.
template <std::size_t Slots>
std::optional<std::size_t> find(const std::array<QString, Slots>& table, const QString& name) {
    for (std::size_t i = 0; i + 1 < Slots; ++i)
        if (!table[i].isEmpty() && table[i] == name)
            return i;
    return std::nullopt;
}

template <std::size_t Slots, std::size_t N>
void listStones(CatalogueView& view, ResultList target, const std::array<QString, Slots>& table,
                const std::array<StoneRefs, N>& relation, const QString& name) {
    static_assert(Slots == N + 1);
    view.clearList(target);
    if (const auto i = find(table, name))
        for (const Stone stone : relation[*i])
            view.addToList(target, constantText(kStoneNames[stone]));
}

template <typename List> void addAll(CatalogueView& view, ResultList target, const List& texts) {
    for (const std::u16string_view text : texts)
        view.addToList(target, constantText(text));
}

} // namespace

void FillCatalogueTables() {
    fill(StoneTable, kStoneNames);
    fill(DescriptionTable, kDescriptions);
    fill(OrganTable, kOrganNames);
    fill(IllnessTable, kIllnessNames);
    fill(DiseaseTable, kDiseaseNames);
}

void ShowStoneProfile(CatalogueView& view, const QString& stoneName) {
    view.clearList(ResultList::Diseases);
    view.clearList(ResultList::Organs);
    view.clearList(ResultList::Illness);
    const auto k = find(StoneTable, stoneName);
    if (!k)
        return;
    const StoneProfile& profile = kStoneProfiles[*k];
    addAll(view, ResultList::Diseases, profile.diseases);
    addAll(view, ResultList::Illness, profile.illnesses);
    addAll(view, ResultList::Organs, profile.organs);

    const QString& description = DescriptionTable[*k];
    const int number = static_cast<int>(*k) + 1;
    // A picture that does not load leaves that control as it was; the rest still shows.
    const auto showPicture = [&](StonePane pane) {
        const QPixmap picture = view.IMG().picture(number);
        if (!picture.isNull())
            view.setPicture(pane, picture);
    };
    view.setDescription(StonePane::Stone, description);
    showPicture(StonePane::Stone);
    for (const StonePane pane : {StonePane::Organ, StonePane::Illness, StonePane::Disease}) {
        view.setDescription(pane, description);
        showPicture(pane);
    }
}

void ListStonesForOrgan(CatalogueView& view, const QString& organ) {
    listStones(view, ResultList::StoneOrgan, OrganTable, kOrganStones, organ);
}

void ListStonesForIllness(CatalogueView& view, const QString& illness) {
    listStones(view, ResultList::StoneIllness, IllnessTable, kIllnessStones, illness);
}

void ListStonesForDisease(CatalogueView& view, const QString& disease) {
    listStones(view, ResultList::StoneDisease, DiseaseTable, kDiseaseStones, disease);
}

ImageList::ImageList()
    : ImageList([] {
        std::vector<QString> files;
        files.reserve(kStoneCount);
        for (const std::u16string_view name : kPictureFiles)
            files.push_back(QLatin1String(":/stones/") + constantText(name));
        return files;
    }()) {}

ImageList::ImageList(std::vector<QString> files)
    : m_files(std::move(files))
    , m_decoded(m_files.size()) {}

QPixmap ImageList::picture(int number) const {
    if (number < 1 || number > static_cast<int>(m_files.size()))
        return {};
    auto& slot = m_decoded[static_cast<std::size_t>(number - 1)];
    if (!slot)
        slot = QPixmap(m_files[static_cast<std::size_t>(number - 1)]);
    return *slot;
}

} // namespace quarvel::catalogue
