/*
 * Keeps places in a deque with an index of the current one: visit drops the steps ahead of it,
 * appends, and trims the oldest past the limit, while back and forward only move the index.
 */
#include "ui/main/History.h"

#include <algorithm>

namespace quarvel::ui {

// A limit of zero is taken as one, so a visit always keeps the step just taken.
History::History(std::size_t limit)
    : m_limit(std::max<std::size_t>(limit, 1)) {}

void History::visit(const Place& place) {
    if (const Place* now = current(); now && now->showsSameAs(place)) {
        update(place);
        return;
    }
    // With steps 0 to 4 and step 2 current, steps 3 and 4 go and the new place becomes step 3.
    if (!m_steps.empty())
        m_steps.erase(m_steps.begin() + static_cast<std::ptrdiff_t>(m_current) + 1, m_steps.end());
    m_steps.push_back(place);
    while (m_steps.size() > m_limit)
        m_steps.pop_front();
    m_current = m_steps.size() - 1;
}

void History::update(const Place& place) {
    if (m_steps.empty()) {
        visit(place);
        return;
    }
    if (m_steps[m_current].showsSameAs(place))
        m_steps[m_current] = place;
}

bool History::canGoBack() const {
    return !m_steps.empty() && m_current > 0;
}

bool History::canGoForward() const {
    return !m_steps.empty() && m_current + 1 < m_steps.size();
}

std::optional<Place> History::back() {
    if (!canGoBack())
        return std::nullopt;
    return m_steps[--m_current];
}

std::optional<Place> History::forward() {
    if (!canGoForward())
        return std::nullopt;
    return m_steps[++m_current];
}

const Place* History::current() const {
    return m_steps.empty() ? nullptr : &m_steps[m_current];
}

} // namespace quarvel::ui
