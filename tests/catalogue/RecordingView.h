/*
 * A test double for the catalogue's view that stores each call in public maps keyed by list or
 * pane, so a test can read what each pane was given. Lists grow until cleared. Descriptions and
 * pictures keep only the latest value, and pictures are kept as pixmap cache keys so that identity
 * can be compared.
 */
#pragma once

#include "catalogue/Catalogue.h"

#include <QMap>
#include <QStringList>

namespace quarvel::testing {

// A CatalogueView that keeps what the catalogue wrote, pane by pane.
class RecordingView final : public catalogue::CatalogueView {
public:
    explicit RecordingView(catalogue::ImageList imageList = {})
        : images(std::move(imageList)) {}

    QMap<catalogue::ResultList, QStringList> lists;
    QMap<catalogue::StonePane, QString> descriptions;
    QMap<catalogue::StonePane, qint64> pictures; // cache keys of the pixmaps shown
    catalogue::ImageList images;

    void clearList(catalogue::ResultList list) override { lists[list].clear(); }
    void addToList(catalogue::ResultList list, const QString& text) override {
        lists[list].append(text);
    }
    void setDescription(catalogue::StonePane pane, const QString& text) override {
        descriptions[pane] = text;
    }
    void setPicture(catalogue::StonePane pane, const QPixmap& picture) override {
        pictures[pane] = picture.cacheKey();
    }
    const catalogue::ImageList& IMG() const override { return images; }
};

} // namespace quarvel::testing
