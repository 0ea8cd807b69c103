// Stars that fly apart, slow down, twinkle and fade.
#pragma once

#include "platform/draw_list.h"
#include "platform/random.h"

#include <vector>

namespace briskamot {

struct range {
    double low;
    double high;
};

struct particle_type {
    rgb birth_colour;
    rgb death_colour;
    range life;  ///< In frames.
    range speed; ///< At birth, in pixels a frame; each frame takes 1 off.
};

struct particle_emitter {
    enum class spread { towards_centre, towards_edges };

    rect region;
    spread distribution;
};

class particle_system {
public:
    particle_system(const particle_type& type, random_generator& random) : type_{type}, random_{random} {}

    void burst(const particle_emitter& emitter, int count);
    void step();
    void draw(draw_list& list) const;

private:
    struct particle {
        point at;
        double direction; ///< In degrees.
        double speed;
        double size;
        double phase; ///< Of its wiggle.
        int life;
        int age = 0;

        double wiggle() const;
    };

    double place_between(double low, double high, particle_emitter::spread distribution);

    particle_type type_;
    random_generator& random_;
    std::vector<particle> particles_;
};

} // namespace briskamot
