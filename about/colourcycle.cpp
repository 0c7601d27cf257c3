#include "about/colourcycle.h"

void ColourCycle::initialise(const Draw& draw) {
    for (int i = 0; i < 3; ++i) {
        const int a = draw(2);
        const int b = draw(10);
        m_c[i] = b == 0 ? float(a) : float(a) / float(b);
        m_d[i] = +1;
    }
}

ColourCycle::Colours ColourCycle::step(const Draw& draw) {
    // The ends are tested before the step, so a value may pass 0 or 1 by less
    // than one step before it turns.
    for (int i = 0; i < 3; ++i) {
        if (m_c[i] >= 1.0f)
            m_d[i] = -1;
        if (m_c[i] <= 0.0f)
            m_d[i] = +1;
    }
    static constexpr std::array<float, 3> divisors{500.0f, 400.0f, 300.0f};
    for (int i = 0; i < 3; ++i)
        m_c[i] += float(draw(2) * m_d[i]) / divisors[i];

    Colours colours{};
    colours.diffuse = {m_c[0], m_c[1], m_c[2], 1.0f};
    const int r0 = draw(2);
    const int r1 = draw(2);
    const int r2 = draw(2);
    colours.emission = {m_c[1] + float(r1 * m_d[1]) / 500.0f, m_c[2] + float(r2 * m_d[2]) / 400.0f,
                        m_c[0] + float(r0 * m_d[0]) / 600.0f, 1.0f};
    return colours;
}
