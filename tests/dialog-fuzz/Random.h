#pragma once

#include <cstdint>
#include <random>
#include <span>

// The fuzzer's one source of chance: the same seed gives the same events.
class Random {
public:
    explicit Random(std::uint64_t seed)
        : m_engine(seed)
    {
    }

    // 0 to count - 1.
    int Below(int count) { return std::uniform_int_distribution<int>(0, count - 1)(m_engine); }
    int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_engine); }
    bool Chance(double probability) { return std::bernoulli_distribution(probability)(m_engine); }
    double Real(double low, double high) { return std::uniform_real_distribution<double>(low, high)(m_engine); }

    template <typename T>
    const T& Pick(std::span<const T> items)
    {
        return items[static_cast<std::size_t>(Below(static_cast<int>(items.size())))];
    }

    // An index into weights, each chosen in proportion to its weight.
    int Weighted(std::span<const int> weights)
    {
        return std::discrete_distribution<int>(weights.begin(), weights.end())(m_engine);
    }

private:
    std::mt19937_64 m_engine;
};
