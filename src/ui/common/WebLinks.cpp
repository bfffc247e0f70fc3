/*
 * Maps each WebLink to a full http address on one of two configured hosts, and opens one through
 * the given browser service.
 */
#include "ui/common/WebLinks.h"

#include "platform/Browser.h"

#include "QuarvelConfig.h"

namespace quarvel::ui {

QString webAddress(WebLink link) {
    const QString main = QLatin1String("http://") + config::mainHost();
    const QString help = QLatin1String("http://") + config::helpHost();
    // The help, download, home and catalogue pages are on the main host, and the donation and
    // branding pages are on the help host.
    switch (link) {
    case WebLink::OnlineHelp:
        return main + QLatin1String("/quarvel/quarvel-help.html");
    case WebLink::DownloadPage:
        return main + QLatin1String("/quarvel/download-quarvel.html");
    case WebLink::HomePage:
        return main;
    case WebLink::DonationPage:
        return help + QLatin1String("/donate.html");
    case WebLink::FullBrand:
        return help + QLatin1String("/fully-branded.html");
    case WebLink::CoBrand:
        return help + QLatin1String("/co-brand.html");
    case WebLink::SoftwareCatalogue:
        return main + QLatin1String("/orvantasoftwares");
    }
    // Reached only for a value outside the enumeration, and gives an empty address.
    return {};
}

void openWebLink(platform::Browser& browser, WebLink link) {
    // The result only says whether an opener took the address; nothing follows from it.
    static_cast<void>(browser.open(webAddress(link)));
}

} // namespace quarvel::ui
