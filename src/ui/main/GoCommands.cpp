#include "ui/main/GoCommands.h"

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QWidget>
#include <QWindow>

namespace quarvel::ui {

namespace {

bool isMouseButtonEvent(const QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        return true;
    default:
        return false;
    }
}

} // namespace

GoCommands::GoCommands(QWidget* window, QAction* back, QAction* forward, PlaceInFront placeInFront,
                       Restore restore)
    : QObject(window)
    , m_window(window)
    , m_back(back)
    , m_forward(forward)
    , m_placeInFront(std::move(placeInFront))
    , m_restore(std::move(restore)) {
    // The keys of keyboards that have browser keys too.
    m_back->setShortcuts({QKeySequence(Qt::ALT | Qt::Key_Left), QKeySequence(Qt::Key_Back)});
    m_forward->setShortcuts({QKeySequence(Qt::ALT | Qt::Key_Right), QKeySequence(Qt::Key_Forward)});
    connect(m_back, &QAction::triggered, this, &GoCommands::goBack);
    connect(m_forward, &QAction::triggered, this, &GoCommands::goForward);
    // The window has no handle until it is first shown: the application's events are watched
    // for the presses that reach it.
    qApp->installEventFilter(this);
    recordStep();
}

void GoCommands::takeStep(const std::function<void()>& move) {
    keepCurrentStep();
    {
        const QScopedValueRollback<bool> moving(m_moving, true);
        move();
    }
    recordStep();
}

void GoCommands::recordStep() {
    if (m_moving)
        return;
    m_history.visit(m_placeInFront());
    updateActions();
}

void GoCommands::keepCurrentStep() {
    if (!m_moving)
        m_history.update(m_placeInFront());
}

void GoCommands::goBack() {
    stepAlong(&History::back);
}

void GoCommands::goForward() {
    stepAlong(&History::forward);
}

void GoCommands::stepAlong(std::optional<Place> (History::*step)()) {
    if (m_moving)
        return;
    keepCurrentStep();
    if (const std::optional<Place> place = (m_history.*step)()) {
        const QScopedValueRollback<bool> moving(m_moving, true);
        m_restore(*place);
    }
    updateActions();
}

void GoCommands::updateActions() {
    m_back->setEnabled(m_history.canGoBack());
    m_forward->setEnabled(m_history.canGoForward());
}

// Taken as the window system hands the press to the window, before a control under the pointer
// takes the keyboard or selects anything.
bool GoCommands::eventFilter(QObject* watched, QEvent* event) {
    if (!isMouseButtonEvent(event) || watched != m_window->windowHandle())
        return QObject::eventFilter(watched, event);
    const Qt::MouseButton button = static_cast<QMouseEvent*>(event)->button();
    if (button != Qt::BackButton && button != Qt::ForwardButton)
        return QObject::eventFilter(watched, event);
    // The press steps; its release and a second press's double click are the same gesture.
    if (event->type() == QEvent::MouseButtonPress)
        button == Qt::BackButton ? goBack() : goForward();
    event->accept();
    return true;
}

} // namespace quarvel::ui
