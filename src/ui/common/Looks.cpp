/*
 * Applies a table of named looks, each a font with an optional colour painted on text or
 * background. applyLooks matches each child's "look" property and hands it to give, which sets the
 * font and a colour readable on the widget's window. dressFixedWindow applies looks before fixing
 * size, title and icon.
 */
#include "ui/common/Looks.h"

#include "ui/common/AppIcon.h"
#include "ui/common/Colours.h"
#include "ui/common/Fonts.h"

#include "QuarvelConfig.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QVariant>
#include <QWidget>

#include <optional>
#include <string_view>

namespace quarvel::ui {

namespace {

enum class Paint { Text, Fill };

struct Look {
    std::string_view name;
    double points;
    bool bold;
    bool underline;
    std::optional<QRgb> colour; // none: the desktop's own text colour
    // Fill paints the widget's background with the colour instead of its text, as the rule look
    // does.
    Paint paint = Paint::Text;
};

constexpr QRgb kTeal = 0x008080;
constexpr QRgb kDarkGreen = 0x008000;
constexpr QRgb kPurple = 0x800080;
constexpr QRgb kBlue = 0x0000ff;
constexpr QRgb kBrown = 0x804000;
constexpr QRgb kOrange = 0xc04000;
constexpr QRgb kDarkRed = 0x800000;
constexpr QRgb kNavy = 0x000080;

// clang-format off
constexpr Look kLooks[] = {
    // main window
    {"title",             15.75, true,  false, kTeal},
    {"note",              8.25,  false, false, kDarkGreen},
    {"heading",           8.25,  true,  false, kPurple},
    {"headingUnderlined", 8.25,  true,  true,  kPurple},
    {"link",              8.25,  true,  true,  std::nullopt},
    {"promotion",         8.25,  true,  true,  kBlue},
    {"pick",              9.0,   false, false, std::nullopt},
    // About and exit windows
    {"windowTitle",       14.25, true,  false, kBrown},
    {"aboutText",         8.25,  false, false, kOrange},
    {"aboutOffer",        8.25,  true,  false, kOrange},
    {"aboutLink",         8.25,  false, true,  kBrown},
    {"rule",              8.25,  false, false, kBrown, Paint::Fill},
    {"support",           8.25,  true,  false, kDarkRed},
    {"forum",             8.25,  true,  false, kNavy},
    {"catalogue",         8.25,  false, false, kBrown},
    {"catalogueLink",     8.25,  true,  true,  kNavy},
};
// clang-format on

const Look* lookNamed(const QByteArray& name) {
    // This is a linear search. The byte array is compared as a string view of its own length, so
    // no terminator is relied upon, and an unknown name gives null.
    for (const Look& look : kLooks)
        if (look.name == std::string_view(name.constData(), static_cast<std::size_t>(name.size())))
            return &look;
    return nullptr;
}

void give(QWidget* widget, const Look& look) {
    QFont font = verdana(look.points, look.bold);
    font.setUnderline(look.underline);
    widget->setFont(font);
    // Looks without a colour keep the desktop's text colour and change only the font.
    if (!look.colour)
        return;
    QPalette palette = widget->palette();
    // The colour is checked against this widget's own window colour, so a dark theme gets it
    // lightened.
    const QColor colour = readableOn(QColor(*look.colour), palette.color(QPalette::Window));
    if (look.paint == Paint::Fill) {
        palette.setColor(QPalette::Window, colour);
        // Without auto-fill the widget would not paint its Window colour.
        widget->setAutoFillBackground(true);
    } else {
        palette.setColor(QPalette::WindowText, colour);
    }
    widget->setPalette(palette);
}

} // namespace

void applyLooks(QWidget* form) {
    // The base face is set first, and children inherit it unless their look sets a font.
    form->setFont(verdana(8.25));
    for (QWidget* widget : form->findChildren<QWidget*>()) {
        const QVariant name = widget->property("look");
        if (!name.isValid())
            continue;
        const Look* look = lookNamed(name.toByteArray());
        // Debug builds stop on an unknown name, and release builds skip the widget.
        Q_ASSERT_X(look, "applyLooks", "a form names a look that does not exist");
        if (look)
            give(widget, *look);
    }
}

void dressFixedWindow(QWidget* window, QLabel* icon, QLabel* title) {
    applyLooks(window);
    // The size fixed here is the one the window has after its looks were applied.
    window->setFixedSize(window->size());
    window->setWindowTitle(config::windowTitle());
    window->setWindowIcon(programIcon());
    icon->setPixmap(programIcon().pixmap(32, 32));
    title->setText(config::windowTitle());
}

void centreOnScreen(QWidget* window) {
    // With no primary screen the window stays where it is.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window->move(screen->availableGeometry().center() - window->rect().center());
}

} // namespace quarvel::ui
