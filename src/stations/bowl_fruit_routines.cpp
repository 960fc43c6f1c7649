// The bowl family's fruit routines: juice, coconut cream, syrup and powder,
// and the spoon handed straight to the bowl.

#include "platform/tween/tween.h"
#include "stations/bowl_station.h"
#include "stations/station_kit.h"

namespace game {

namespace {
engine::TweenHandle fade(engine::Image& image, float alpha) {
    return engine::DOFade(image, alpha, 1.0f).SetEase(engine::Ease::Linear);
}

void play(const engine::Ref<engine::ParticleSystem>& p, bool on) {
    if (!p) return;
    if (on)
        p->play();
    else
        p->stop();
}

auto sendOut(engine::GameObject& ob) {
    return [tool = engine::Ref<engine::GameObject>(&ob)] { kit::restart(tool.get(), "Out"); };
}
}  // namespace

// 1. Tilt; the jug empties into the stream as it starts. 2. The bowl fills,
// the stream drains. 3. Tilt back, the pouring stops. 4. The jug leaves.
BowlStation::Routine BowlStation::juice(JuiceParts parts) {
    return [parts](engine::Sequence s, engine::GameObject& ob) {
        s.Append(kit::tiltTo(ob, parts.place.get(), 1.0f));
        for (const auto& layer : {parts.lowerLayer, parts.upperLayer})
            if (layer) s.Join(fade(*layer, 0.0f));
        if (parts.stream) s.Join(fade(*parts.stream, 1.0f));
        s.AppendCallback([parts] {
            kit::toolSound(1, true);
            play(parts.particles, true);
        });
        if (parts.bowlLayer) s.Append(kit::scaleTo(*parts.bowlLayer, 1.0f, 1.0f));
        if (parts.stream)
            s.Join(engine::DOFillAmount(*parts.stream, 0.0f, 1.0f).SetEase(engine::Ease::Linear));
        s.AppendCallback([parts] {
             kit::toolSound(1, false);
             play(parts.particles, false);
         })
            .Append(kit::upright(ob, 1.0f))
            .AppendCallback(sendOut(ob));
    };
}

// 1. Tilt. 2. The cream slides off the scoop into the bowl. 3. It stays
// there; tilt back. 4. The scoop leaves.
BowlStation::Routine BowlStation::coconutCream(CreamParts parts) {
    return [parts](engine::Sequence s, engine::GameObject& ob) {
        s.Append(kit::tiltTo(ob, parts.place.get(), 1.0f)).AppendCallback([] { kit::sound(1); });
        if (parts.onScoop && parts.inBowl) {
            engine::Transform* target = &parts.inBowl->transform();
            s.Append(kit::tiltTo(*parts.onScoop, target, 1.0f))
                .Join(kit::moveTo(*parts.onScoop, target, 1.0f));
        }
        s.AppendCallback([parts] {
             kit::setImageEnabled(parts.inBowl.get(), true);
             if (parts.onScoop && parts.inBowl)
                 parts.onScoop->transform().setParent(&parts.inBowl->transform(), true);
         })
            .Append(kit::upright(ob, 1.0f))
            .AppendCallback(sendOut(ob));
    };
}

// 1. Tilt. 2. The bottle turns to its pouring look. 3. The syrup grows in
// the bowl. 4. The pouring stops; tilt back to the still look. 5. It leaves.
BowlStation::Routine BowlStation::syrup(SyrupParts parts) {
    return [parts](engine::Sequence s, engine::GameObject& ob) {
        s.Append(kit::tiltTo(ob, parts.place.get(), 1.0f)).AppendCallback([parts] {
            kit::toolSound(1, true);
            play(parts.particles, true);
        });
        if (parts.still) s.Append(fade(*parts.still, 0.0f));
        if (parts.pouring) s.Join(fade(*parts.pouring, 1.0f));
        if (parts.bowlLayer) s.Append(kit::scaleTo(*parts.bowlLayer, 1.0f, 1.0f));
        s.AppendCallback([parts] {
             kit::toolSound(1, false);
             play(parts.particles, false);
         }).Append(kit::upright(ob, 1.0f));
        if (parts.still) s.Join(fade(*parts.still, 1.0f));
        if (parts.pouring) s.Join(fade(*parts.pouring, 0.0f));
        s.AppendCallback(sendOut(ob));
    };
}

// 1. Tilt. 2. The cup empties as the powder shows in the bowl. 3. Tilt
// back. 4. The cup leaves.
BowlStation::Routine BowlStation::powder(PowderParts parts) {
    return [parts](engine::Sequence s, engine::GameObject& ob) {
        s.Append(kit::tiltTo(ob, parts.place.get(), 1.0f)).AppendCallback([parts] {
            kit::toolSound(2, true);
            play(parts.particles, true);
        });
        if (parts.inCup)
            s.Append(engine::DOFillAmount(*parts.inCup, 0.0f, 1.0f).SetEase(engine::Ease::Linear));
        if (parts.inBowl) s.Join(fade(*parts.inBowl, 1.0f));
        s.AppendCallback([parts] {
             kit::toolSound(2, false);
             play(parts.particles, false);
         })
            .Append(kit::upright(ob, 1.0f))
            .AppendCallback(sendOut(ob));
    };
}

BowlStation::Routine BowlStation::spoonHandOver(SpoonParts parts) {
    engine::Ref<engine::GameObject> bowl(&gameObject());
    return [parts, bowl](engine::Sequence s, engine::GameObject& ob) {
        ob.setActive(false);
        kit::spark();
        kit::setActive(parts.spoon.get(), true);
        if (bowl) s.Append(kit::moveTo(*bowl, parts.bowlPlace.get(), 0.5f));
    };
}

}  // namespace game
