#pragma once

#include "catalogue/Catalogue.h"

#include <QList>

#include <cstddef>
#include <deque>
#include <optional>

namespace quarvel::ui {

// One step of the way through the main window: the page in front with its pick, and where the
// page's lists stood when it was last seen.
struct Place {
    std::optional<catalogue::Entry> pick; // none: the options page
    QList<int> rows;                      // the current row of each of the page's lists, -1: none
    int focusedList = -1;                 // the list that had the keyboard; -1: none of them

    // The same page with the same pick, wherever its lists stood.
    bool showsSameAs(const Place& other) const { return pick == other.pick; }
};

// The steps taken in a session, kept as a web browser keeps them: Back and Forward move along
// them, a new step drops the ones ahead, and only the latest steps up to the limit are kept.
class History {
public:
    static constexpr std::size_t kDefaultLimit = 100;
    explicit History(std::size_t limit = kDefaultLimit);

    // A new step, unless it shows the same as the current one, which it then only updates.
    void visit(const Place& place);
    // What changed on the current step since (its rows, its focus), for when it is come back
    // to. A place that shows something else is not the current step's and changes nothing.
    void update(const Place& place);

    bool canGoBack() const;
    bool canGoForward() const;
    // Moves one step and tells where to; nothing, and no move, when there is no step to take.
    std::optional<Place> back();
    std::optional<Place> forward();

    // Nothing before the first step.
    const Place* current() const;
    std::size_t size() const { return m_steps.size(); }

private:
    std::deque<Place> m_steps;
    std::size_t m_current = 0; // meaningless while there are no steps
    std::size_t m_limit;
};

} // namespace quarvel::ui
