#pragma once

#include <array>
#include <functional>

// The cube's slowly changing colour: three components that each drift back
// and forth between 0 and 1 at their own speed, one random step per tick.
class ColourCycle {
public:
    // Returns a whole number from 0 to count - 1, each equally likely.
    using Draw = std::function<int(int count)>;

    struct Colours {
        std::array<float, 4> diffuse;
        std::array<float, 4> emission;
    };

    // At every showing: each component starts at a / b (a from 0..1, b from
    // 0..9) and rises. When b is 0 the quotient is no value from 0 to 1 (an
    // infinity or NaN that the stepping would never bring back), so the
    // component starts at a itself.
    void initialise(const Draw& draw);

    // One tick: turn each component that has reached an end, then move it by
    // a random 0 or 1 step. The emission follows the diffuse colour rotated
    // (green, blue, red) with a small jitter that is not kept.
    Colours step(const Draw& draw);

    float value(int i) const { return m_c[i]; }
    int direction(int i) const { return m_d[i]; }
    void set(int i, float value, int direction) {
        m_c[i] = value;
        m_d[i] = direction;
    }

private:
    // Program start: all zero until the first showing initialises them.
    std::array<float, 3> m_c{0.0f, 0.0f, 0.0f};
    std::array<int, 3> m_d{0, 0, 0};
};
