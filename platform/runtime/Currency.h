#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

// A number with N decimal places, kept as a whole number of its smallest unit, so that sums and
// roundings of prices carry no binary fractions. SetValue brings a double to N places (a tie
// away from zero).
template <int N> class T_FixPointNbr {
public:
    static constexpr int64_t Scale() {
        int64_t s = 1;
        for (int i = 0; i < N; ++i) s *= 10;
        return s;
    }
    void SetValue(double v) { m_units = std::llround(v * static_cast<double>(Scale())); }
    double GetValue() const { return static_cast<double>(m_units) / static_cast<double>(Scale()); }
    int64_t GetUnits() const { return m_units; }
    void SetUnits(int64_t units) { m_units = units; }

private:
    int64_t m_units = 0;
};

// A price: four decimal places.
using T_Currency = T_FixPointNbr<4>;

// Rounds a price to a number of decimals (0 to 4), a tie away from zero.
class T_RunderAufNkStellen {
public:
    explicit T_RunderAufNkStellen(int stellen) : m_stellen(std::clamp(stellen, 0, 4)) {}
    void Runde(T_Currency& wert) const {
        int64_t teiler = 1;
        for (int i = m_stellen; i < 4; ++i) teiler *= 10;
        const int64_t units = wert.GetUnits();
        int64_t n = units / teiler;
        if (2 * std::llabs(units % teiler) >= teiler) n += units < 0 ? -1 : 1;
        wert.SetUnits(n * teiler);
    }
    int GetStellen() const { return m_stellen; }

private:
    int m_stellen;
};
