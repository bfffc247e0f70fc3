#include "ui/common/WebLinks.h"

#include "platform/Browser.h"

#include "QuarvelConfig.h"

namespace quarvel::ui {

QString webAddress(WebLink link) {
    const QString main = QLatin1String("http://") + config::mainHost();
    const QString help = QLatin1String("http://") + config::helpHost();
    switch (link) {
    case WebLink::OnlineHelpLink:
        return main + QLatin1String("/quarvel/quarvel-help.html");
    case WebLink::DownloadPageLink:
        return main + QLatin1String("/quarvel/download-quarvel.html");
    case WebLink::HomePageLink:
        return main;
    case WebLink::DonationPageLink:
        return help + QLatin1String("/donate.html");
    case WebLink::FullBrandLink:
        return help + QLatin1String("/fully-branded.html");
    case WebLink::CoBrandLink:
        return help + QLatin1String("/co-brand.html");
    case WebLink::SoftwareCatalogueLink:
        return main + QLatin1String("/orvantasoftwares");
    }
    return {};
}

void OpenWebLink(platform::Browser& browser, WebLink link) {
    // The result only says whether an opener took the address; nothing follows from it.
    static_cast<void>(browser.open(webAddress(link)));
}

} // namespace quarvel::ui
