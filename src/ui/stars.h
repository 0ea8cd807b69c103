// The three shows of stars: a destroyed letter's, a title tile's, and the rain over a dialog's title.
#pragma once

#include "platform/particles.h"
#include "platform/stage.h"

namespace briskamot {

class star_show : public instance {
protected:
    star_show(stage& scene, point at, int drawing_depth, const particle_type& type)
        : instance{scene, at, drawing_depth}, stars{type, scene.visual_random} {}

    /// Called in every frame, from 1 on.
    virtual void play(int v_draw_timer) = 0;

    particle_system stars;

private:
    void step() final;
    void draw(draw_list& list) const final { stars.draw(list); }

    int age_ = 0;
};

class o_particle : public star_show {
public:
    o_particle(stage& scene, point at);

private:
    void play(int v_draw_timer) override;
};

class o_particle_menu : public star_show {
public:
    o_particle_menu(stage& scene, point at, rgb colour);

private:
    void play(int v_draw_timer) override;
};

/// Rains for as long as it lives.
class o_particle_menu2 : public star_show {
public:
    o_particle_menu2(stage& scene, point at, rgb colour, point half_title);

private:
    void play(int v_draw_timer) override;

    point v_offset;
};

} // namespace briskamot
