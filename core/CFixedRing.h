#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <utility>

// A first-in, first-out ring of at most N values, stored in place: pushing and popping never
// allocate. Not thread-safe: the owner guards it (one mutex, or one producer and one consumer that
// take turns under a lock).
template <class T, std::size_t N> class CFixedRing {
  static_assert(N > 0, "a ring holds at least one value");

public:
  // Appends value; false (and nothing changes) when the ring is full.
  bool TryPush(T value)
  {
    if (m_nCount == N)
      return false;
    m_aSlots[(m_nHead + m_nCount) % N] = std::move(value);
    ++m_nCount;
    return true;
  }

  // Takes the oldest value out; nullopt when the ring is empty.
  std::optional<T> TryPop()
  {
    if (m_nCount == 0)
      return std::nullopt;
    std::optional<T> value(std::move(m_aSlots[m_nHead]));
    m_nHead = (m_nHead + 1) % N;
    --m_nCount;
    return value;
  }

  // The oldest value (the ring must not be empty), and the value nFromOldest places after it.
  T& Front() { return At(0); }
  T& At(std::size_t nFromOldest) { return m_aSlots[(m_nHead + nFromOldest) % N]; }
  const T& At(std::size_t nFromOldest) const { return m_aSlots[(m_nHead + nFromOldest) % N]; }
  // The newest value (the ring must not be empty).
  T& Back() { return At(m_nCount - 1); }

  // Removes every value for which pred is true, keeping the others in order. Returns how many went.
  template <class Pred> std::size_t RemoveIf(Pred pred)
  {
    std::size_t nKept = 0;
    for (std::size_t i = 0; i < m_nCount; ++i) {
      T& value = At(i);
      if (!pred(value)) {
        if (nKept != i)
          At(nKept) = std::move(value);
        ++nKept;
      }
    }
    const std::size_t nRemoved = m_nCount - nKept;
    m_nCount = nKept;
    return nRemoved;
  }

  void Clear()
  {
    m_nHead = 0;
    m_nCount = 0;
  }
  std::size_t Size() const { return m_nCount; }
  bool Empty() const { return m_nCount == 0; }
  bool Full() const { return m_nCount == N; }
  static constexpr std::size_t Capacity() { return N; }

private:
  std::array<T, N> m_aSlots{};
  std::size_t m_nHead = 0;
  std::size_t m_nCount = 0;
};
