#pragma once

#include "ui/main/History.h"

#include <QObject>

#include <functional>

class QAction;
class QWidget;

namespace quarvel::ui {

// The way back and forward through a window, as in a web browser: the Go menu's Back and Forward,
// their keys and the mouse's back and forward buttons, over the history of the window's steps.
// The window tells where it stands and how to return to a place it has been; this keeps the steps
// and takes them.
class GoCommands : public QObject {
    Q_OBJECT
public:
    using PlaceInFront = std::function<Place()>;
    using Restore = std::function<void(const Place&)>;

    // The actions are the window's own; the place in front is the first step.
    GoCommands(QWidget* window, QAction* back, QAction* forward, PlaceInFront placeInFront,
               Restore restore);

    // Runs a move of the window's own as one step: the picks and page changes it makes on the way
    // are none of their own.
    void takeStep(const std::function<void()>& move);
    // The user moved to another place in the window by its own controls: a step, unless the
    // window is moving itself.
    void recordStep();
    // The lists of the place in front moved: the current step keeps where they stand.
    void keepCurrentStep();

    void goBack();
    void goForward();

    // For the tests.
    const History& history() const { return m_history; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void stepAlong(std::optional<Place> (History::*step)());
    void updateActions();

    QWidget* m_window;
    QAction* m_back;
    QAction* m_forward;
    PlaceInFront m_placeInFront;
    Restore m_restore;
    History m_history;
    bool m_moving = false; // the window is moving itself
};

} // namespace quarvel::ui
