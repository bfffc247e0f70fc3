#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>

namespace quarvel::catalogue {

// A short constant list with a fixed capacity, so relation tables can be written as plain
// compile-time data.
template <typename T, std::size_t Capacity> class SmallList {
public:
    constexpr SmallList() = default;
    // More items than Capacity fail to compile only where the list is a constant, as all of ours
    // are; elsewhere they would write past the end.
    constexpr SmallList(std::initializer_list<T> items) {
        for (const T& item : items)
            m_items[m_size++] = item;
    }
    constexpr std::size_t size() const { return m_size; }
    constexpr bool empty() const { return m_size == 0; }
    constexpr const T& operator[](std::size_t i) const { return m_items[i]; }
    constexpr const T* begin() const { return m_items.data(); }
    constexpr const T* end() const { return m_items.data() + m_size; }

private:
    std::array<T, Capacity> m_items{};
    std::size_t m_size = 0;
};

} // namespace quarvel::catalogue
