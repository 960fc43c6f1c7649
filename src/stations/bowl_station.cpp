#include "stations/bowl_station.h"

#include "platform/physics/collider_2d.h"
#include "platform/tween/tween.h"
#include "stations/station_kit.h"

namespace game {

namespace {
engine::GameObject* childObject(engine::GameObject& ob, int i) {
    engine::Transform* child = ob.transform().child(i);
    return child ? &child->gameObject() : nullptr;
}

engine::TweenHandle shake(engine::GameObject& ob) {
    return engine::DOShakePosition(ob.transform(), 1.0f, 5.0f, 10, 90.0f, false, true);
}

// Appends `tween` when its target exists.
void then(engine::Sequence s, engine::GameObject* target,
          const std::function<engine::TweenHandle(engine::GameObject&)>& tween) {
    if (target) s.Append(tween(*target));
}
void with(engine::Sequence s, engine::GameObject* target,
          const std::function<engine::TweenHandle(engine::GameObject&)>& tween) {
    if (target) s.Join(tween(*target));
}
}  // namespace

const BowlStation::Row* BowlStation::rowFor(const std::vector<Row>& rows, const std::string& tag) {
    for (const Row& row : rows)
        if (tag == row.tag) return &row;
    return nullptr;
}

void BowlStation::OnTriggerEnter2D(engine::Collider2D& other) {
    const std::vector<Row> table = rows();
    const Row* row = rowFor(table, other.gameObject().tag());
    if (!row) return;
    engine::GameObject& ob = other.gameObject();
    kit::setToolInPlay(ob, false, false);
    if (row->hint) hideHint(*row->hint);
    if (row->prepare) row->prepare();

    engine::Sequence s = engine::DOSequence(gameObject());
    if (row->fliesToPlace) s.Append(kit::moveTo(ob, row->place, 1.0f));
    if (row->routine) row->routine(s, ob);
    s.OnComplete(row->end);
}

// 1. Tilt to the pouring place. 2. Pour: the pan's layer drains while the
// bowl's grows after 0.2 s. 3. Stop the stream, tilt back with the library's
// own ease. 4. The pan leaves.
BowlStation::Routine BowlStation::pan(PanParts parts) {
    return [parts](engine::Sequence s, engine::GameObject& ob) {
        engine::Ref<engine::GameObject> pan(&ob);
        s.Append(kit::tiltTo(ob, parts.place.get(), 1.0f)).AppendCallback([parts] {
            kit::toolSound(1, true);
            if (parts.particles) parts.particles->play();
        });
        if (parts.layerPan)
            s.Append(engine::DOFillAmount(*parts.layerPan, 0, 1.0f).SetEase(engine::Ease::Linear));
        if (parts.layerBowl) {
            engine::TweenHandle grow =
                kit::scaleTo(parts.layerBowl->gameObject(), 1.0f, 1.0f).SetDelay(0.2f);
            if (parts.layerPan)
                s.Join(grow);
            else
                s.Append(grow);
        }
        s.AppendCallback([parts] {
             kit::toolSound(1, false);
             if (parts.particles) parts.particles->stop();
         })
            .Append(engine::DORotateQuaternion(ob.transform(), glm::quat(1, 0, 0, 0), 1.0f))
            .AppendCallback([pan] { kit::restart(pan.get(), "Out"); });
    };
}

// 1. Tilt to the pouring place. 2. Shake; the first drop swells. 3. It falls.
// 4. The layer grows to half; the first drop goes, the dropper shakes, the
// second swells. 5. It falls. 6. The layer grows full; the second drop goes
// and the dropper tilts back. 7. The dropper leaves.
BowlStation::Routine BowlStation::dropper(DropperParts parts) {
    return [parts](engine::Sequence s, engine::GameObject& ob) {
        engine::Ref<engine::GameObject> dropper(&ob);
        engine::Ref<engine::GameObject> drop0(childObject(ob, 0)), drop1(childObject(ob, 1));
        engine::GameObject* layer = parts.layer.get() ? &parts.layer->gameObject() : nullptr;
        auto dropSound = [](bool now) {
            return [now] {
                if (now) kit::sound(1);
            };
        };
        auto hide = [](engine::Ref<engine::GameObject> drop) {
            return [drop] { kit::setActive(drop.get(), false); };
        };
        const bool onArrival = parts.soundOnArrival;

        s.Append(kit::tiltTo(ob, parts.place.get(), 1.0f)).Append(shake(ob));
        with(s, drop0.get(), [](engine::GameObject& d) { return kit::scaleTo(d, 1.0f, 1.0f); });
        s.AppendCallback(dropSound(!onArrival));
        then(s, drop0.get(),
             [&](engine::GameObject& d) { return kit::moveTo(d, parts.dropTarget.get(), 0.5f); });
        s.AppendCallback(dropSound(onArrival)).AppendCallback(hide(drop0));
        then(s, layer, [](engine::GameObject& l) { return kit::scaleTo(l, 0.5f, 1.0f); });
        s.Join(shake(ob));
        with(s, drop1.get(), [](engine::GameObject& d) { return kit::scaleTo(d, 1.0f, 1.0f); });
        s.AppendCallback(dropSound(!onArrival));
        then(s, drop1.get(), [&](engine::GameObject& d) {
            return kit::moveTo(d, parts.dropTarget.get(), parts.secondDropSeconds);
        });
        s.AppendCallback(dropSound(onArrival)).AppendCallback(hide(drop1));
        then(s, layer, [](engine::GameObject& l) { return kit::scaleTo(l, 1.0f, 1.0f); });
        s.Join(kit::upright(ob, 1.0f)).AppendCallback([dropper] {
            kit::restart(dropper.get(), "Out");
        });
    };
}

// 1. Tilt to the pouring place. 2. The honey leaves the dipper at once and
// flows into the bowl. 3. Tilt back. 4, 5. Back into the pot in two moves.
// 6. The pot leaves with its dipper.
BowlStation::Routine BowlStation::honey(HoneyParts parts) {
    return [parts](engine::Sequence s, engine::GameObject& ob) {
        engine::Ref<engine::GameObject> dipper(&ob);
        engine::Ref<engine::GameObject> onDipper(childObject(ob, 1));
        s.Append(kit::tiltTo(ob, parts.place.get(), 1.0f)).AppendCallback([onDipper] {
            if (onDipper) kit::scaleTo(*onDipper, 0.0f, 0.0f);
            kit::toolSound(2, true);
        });
        then(s, parts.layer.get() ? &parts.layer->gameObject() : nullptr,
             [](engine::GameObject& l) { return kit::scaleTo(l, 1.0f, 1.0f); });
        s.AppendCallback([] { kit::toolSound(2, false); })
            .Append(kit::upright(ob, 1.0f))
            .Append(kit::moveTo(ob, parts.back.get(), 1.0f))
            .Append(kit::moveTo(ob, parts.back1.get(), 0.2f))
            .AppendCallback([dipper] {
                if (dipper && dipper->transform().parent())
                    kit::restart(&dipper->transform().parent()->gameObject(), "Out");
            });
    };
}

// 1. Tilt to the pouring place. 2. Shake the glitter out: sparkles fly and
// the glitter layer fades in. 3. Tilt back as the sparkles stop. 4. The
// shaker leaves.
BowlStation::Routine BowlStation::glitter(GlitterParts parts) {
    return [parts](engine::Sequence s, engine::GameObject& ob) {
        engine::Ref<engine::GameObject> shaker(&ob);
        s.Append(kit::tiltTo(ob, parts.place.get(), 1.0f)).AppendCallback([parts] {
            kit::toolSound(2, true);
            if (parts.particles) parts.particles->play();
        });
        if (parts.layer) {
            s.Append(engine::DOFade(*parts.layer, 1.0f, 1.0f).SetEase(engine::Ease::Linear))
                .Join(shake(ob));
        } else {
            s.Append(shake(ob));
        }
        s.AppendCallback([parts] {
             kit::toolSound(2, false);
             if (parts.particles) parts.particles->stop();
         })
            .Append(kit::upright(ob, 1.0f))
            .AppendCallback([shaker] { kit::restart(shaker.get(), "Out"); });
    };
}

}  // namespace game
