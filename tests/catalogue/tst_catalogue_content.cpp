// The descriptions and the pictures built into the program.

#include "catalogue/Catalogue.h"
#include "catalogue/Descriptions.h"

#include <QCryptographicHash>
#include <QImage>
#include <QtTest>

using namespace quarvel::catalogue;

// Checks the built-in stone content: the shape and exact wording of the descriptions, and that
// each built-in picture decodes at a bounded size with pixels no other stone shares.
class CatalogueContentTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void descriptionsAreSingleParagraphsNamingTheirStone() {
        // Starts above the allowed maximum, so the first stone always replaces it. Only a strictly
        // shorter or longer text replaces a record, so on a tie the stone reached first keeps it.
        qsizetype shortest = 10000;
        qsizetype longest = 0;
        QString shortestStone;
        QString longestStone;
        for (const QString& stone : entries(Table::Stones)) {
            const QString text = stoneProfile(stone)->description;
            // Every description must be 289 to 565 characters long. The checks after the loop pin
            // which stones sit at those two ends.
            QVERIFY2(text.size() >= 289 && text.size() <= 565, qPrintable(stone));
            QVERIFY2(!text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')) &&
                         !text.contains(QLatin1Char('\t')),
                     qPrintable(stone));
            // The stone's name must appear as the table spells it, case included.
            QVERIFY2(text.contains(stone), qPrintable(stone));
            QCOMPARE(text.trimmed(), text);
            // Together with the trimmed check above, this leaves single blanks as the only
            // separators between words.
            QVERIFY2(!text.contains(QLatin1String("  ")), qPrintable(stone));
            // Double quotes stand only around the Latin words of two paragraphs.
            const bool quoted = text.contains(QLatin1Char('"'));
            // Exactly these two stones may have a double quote, so a quote added to any other
            // description, or removed from either of these, fails here.
            QCOMPARE(quoted,
                     stone == QLatin1String("Garnet") || stone == QLatin1String("Celestite"));
            if (text.size() < shortest) {
                shortest = text.size();
                shortestStone = stone;
            }
            if (text.size() > longest) {
                longest = text.size();
                longestStone = stone;
            }
        }
        QCOMPARE(shortestStone, QStringLiteral("Selenite"));
        QCOMPARE(shortest, qsizetype{289});
        QCOMPARE(longestStone, QStringLiteral("Emerald"));
        QCOMPARE(longest, qsizetype{565});
    }

    // Position is the stone's index in the stones table, so reordering that table breaks these
    // rows even if the texts stay the same.
    void quotedDescriptionsVerbatim_data() {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("text");
        QTest::newRow("Sodalite")
            << 2
            << "Sodalite is one of the most common minerals of the Sodalite mineral group. It is a "
               "dark-blue gemstone containing white calcite that makes it all the more attractive. "
               "Sodalite gemstone is known to stimulate courage, release fears and provide "
               "endurance. It is considered to be a unique gem that helps to soothe and heal your "
               "nervous system.";
        QTest::newRow("Malachite")
            << 25
            << "A 'stone of transformation', Malachite is associated with spiritual evolution. It "
               "is the stone that acts as the connecting link between the energy of the heart and "
               "the root chakra. The radioactive energy of Malachite makes the stone useful for "
               "healing of stomach, kidney, liver and lungs problem.";
        QTest::newRow("Selenite")
            << 27
            << "It is a stone of 'organic origin'. This colorless and transparent stone can as "
               "well be used as an excellent healing gem at all levels. A metabolic energy that is "
               "radiated from Selenite is known to promote the wearer's physical stamina, body "
               "balance, blood circulation and kidney disorders.";
    }
    void quotedDescriptionsVerbatim() {
        QFETCH(int, position);
        QFETCH(QString, text);
        QCOMPARE(stoneProfile(entries(Table::Stones).at(position))->description, text);
    }

    void everyPictureDecodesSmallAndDistinct() {
        QSet<QByteArray> seen;
        // Walks the stones by enumerator index, 0 to kStoneCount - 1, not by table names.
        for (std::size_t k = 0; k < kStoneCount; ++k) {
            const Stone stone = static_cast<Stone>(k);
            const QPixmap picture = stonePicture(stone);
            QVERIFY2(!picture.isNull(), qPrintable(stoneName(stone)));
            // Each side of each picture must be between 80 and 120 pixels.
            QVERIFY(picture.width() <= 120 && picture.height() <= 120);
            QVERIFY(picture.width() >= 80 && picture.height() >= 80);
            // Decoded once: asking again gives the very same pixmap.
            QCOMPARE(stonePicture(stone).cacheKey(), picture.cacheKey());
            // Converting to one pixel format first makes the hash depend on the pixels alone, so
            // the same picture stored in two formats still gives the same digest.
            const QImage image = picture.toImage().convertToFormat(QImage::Format_RGB32);
            const QByteArray digest = QCryptographicHash::hash(
                QByteArrayView(image.constBits(), image.sizeInBytes()), QCryptographicHash::Sha1);
            // A digest seen before means two stones show the very same pixels.
            QVERIFY2(!seen.contains(digest), qPrintable(stoneName(stone)));
            seen.insert(digest);
        }
    }
};

QTEST_MAIN(CatalogueContentTest)
#include "tst_catalogue_content.moc"
