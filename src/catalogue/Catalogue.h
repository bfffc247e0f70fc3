#pragma once

// The catalogue's questions: a table's entries, everything known about one stone, the stones that
// serve an organ, condition or disease, and a stone's picture. Every answer is computed from the
// compile-time data; the only state is Qt's cache of decoded pictures.

#include "catalogue/CatalogueData.h"

#include <QPixmap>
#include <QString>
#include <QStringList>

#include <optional>

namespace quarvel::catalogue {

// The four tables a search runs over.
enum class Table { Stones, Diseases, Illnesses, Organs };

// Every entry of a table, in table order. Entries are matched letter for letter, misspellings and
// all, and two tables may hold the same text ("Stress").
QStringList entries(Table table);

// The position of the entry that equals name exactly: case-sensitive, nothing trimmed.
std::optional<std::size_t> position(Table table, QStringView name);

QString stoneName(Stone stone);

// What the stone page shows of one stone. The three lists are the profile's own texts, a few of
// them spelled otherwise than the catalogue entry of the same meaning ("Hearts" for "Heart").
struct Profile {
    Stone stone;
    QString description;
    QStringList diseases;
    QStringList illnesses;
    QStringList organs;
};

// The profile of the stone whose name equals stoneName exactly; nothing for any other text.
std::optional<Profile> stoneProfile(QStringView stoneName);

// The stones that serve the entry equal to name, in stone order; empty for any other text.
QStringList ListStonesForOrgan(QStringView organ);
QStringList ListStonesForIllness(QStringView illness);
QStringList ListStonesForDisease(QStringView disease);

// The stone's picture, decoded on first use; a null pixmap when it does not load.
QPixmap stonePicture(Stone stone);
// Decodes a picture file once and keeps it in Qt's pixmap cache.
QPixmap loadPicture(const QString& file);

// The text of a constant as a QString that shares the constant's storage.
inline QString constantText(std::u16string_view text) {
    return QString::fromRawData(reinterpret_cast<const QChar*>(text.data()),
                                static_cast<qsizetype>(text.size()));
}

} // namespace quarvel::catalogue
