#pragma once

#include <QString>

class QWidget;

namespace quarvel::platform {

// Modal message boxes: the only questions and complaints the program ever puts to the user.
class MessageBoxes {
public:
    enum class Icon { Critical, Information };
    enum class Buttons { Ok, YesNo };
    enum class Answer { Ok, Yes, No };

    virtual ~MessageBoxes() = default;
    // Blocks until answered. With YesNo, Yes is the default button. A box with an owner is modal
    // to that window and stands above it; without one it is modal to the whole program.
    virtual Answer show(QWidget* owner, const QString& text, Icon icon, Buttons buttons,
                        const QString& caption) = 0;
};

} // namespace quarvel::platform
