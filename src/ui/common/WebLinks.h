#pragma once

#include <QString>

namespace quarvel::platform {
class Browser;
}

namespace quarvel::ui {

// The maker's pages the program offers.
enum class WebLink {
    OnlineHelp,
    DownloadPage,
    HomePage,
    DonationPage,
    FullBrand,
    CoBrand,
    SoftwareCatalogue,
};

// The full address of a link: plain http, one of the maker's two hosts (fixed when the program is
// built), and the page's path.
QString webAddress(WebLink link);

// Hands the link to the default browser and returns at once. A browser that cannot be started
// is not the user's problem here: nothing is shown and nothing changes.
void openWebLink(platform::Browser& browser, WebLink link);

} // namespace quarvel::ui
