#pragma once

// The catalogue: the five tables every search works from, the stone profiles and the
// organ, condition and disease lookups. The procedures write their results into whatever
// implements CatalogueView (the main window), so the catalogue knows nothing of the window.

#include "catalogue/CatalogueData.h"

#include <QPixmap>
#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace quarvel::catalogue {

// Each table has one spare slot past its last entry; it stays empty and nothing reads it.
extern std::array<QString, kStoneCount + 1> StoneTable;
extern std::array<QString, kStoneCount + 1> DescriptionTable;
extern std::array<QString, kOrganCount + 1> OrganTable;
extern std::array<QString, kIllnessCount + 1> IllnessTable;
extern std::array<QString, kDiseaseCount + 1> DiseaseTable;

// Writes every entry of the five tables from the built-in constants. Until the first call every
// slot is empty; further calls change nothing.
void FillCatalogueTables();

// The 33 stone pictures, numbered from 1 in stone order. Each is decoded on first use only.
class ImageList {
public:
    static constexpr int Count = static_cast<int>(kStoneCount);

    ImageList(); // the pictures built into the program
    explicit ImageList(std::vector<QString> files);

    // A null pixmap when the number is out of range or the picture does not load.
    QPixmap picture(int number) const;

private:
    std::vector<QString> m_files;
    mutable std::vector<std::optional<QPixmap>> m_decoded;
};

enum class ResultList { Diseases, Illness, Organs, StoneOrgan, StoneIllness, StoneDisease };
enum class StonePane { Stone, Organ, Illness, Disease };

// The panes the catalogue writes into.
class CatalogueView {
public:
    virtual void clearList(ResultList list) = 0;
    virtual void addToList(ResultList list, const QString& text) = 0;
    virtual void setDescription(StonePane pane, const QString& text) = 0;
    virtual void setPicture(StonePane pane, const QPixmap& picture) = 0;
    virtual const ImageList& IMG() const = 0;

protected:
    ~CatalogueView() = default;
};

// Shows everything known about the stone whose StoneTable entry equals stoneName exactly: its
// three lists, and its description and picture on all four result pages.
void ShowStoneProfile(CatalogueView& view, const QString& stoneName);

// Replace the page's stone list with the stones for the exactly matching table entry, or leave
// it empty when nothing matches.
void ListStonesForOrgan(CatalogueView& view, const QString& organ);
void ListStonesForIllness(CatalogueView& view, const QString& illness);
void ListStonesForDisease(CatalogueView& view, const QString& disease);

// The text of a constant as a QString that shares the constant's storage.
inline QString constantText(std::u16string_view text) {
    return QString::fromRawData(reinterpret_cast<const QChar*>(text.data()),
                                static_cast<qsizetype>(text.size()));
}

} // namespace quarvel::catalogue
