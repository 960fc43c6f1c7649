/*
 * Turns the tween settings a scene gives a component into a live tween and keeps track of its one
 * run. Restart kills the current run and has build() make the next, choosing the tween call by
 * kind; widget kinds go through buildWidgetTween, which may report an error and return an inactive
 * handle. The state in run_ decides what a later Play does, and onRunComplete settles it before
 * the event list fires. The static calls and the ById operations reach the same member methods
 * through forEach.
 */
#include "platform/tween/designer_tween.h"

#include <array>
#include <utility>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/data/reflection.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"

namespace engine {

namespace {

// Reading and writing both use this table, so a new kind needs a row here and a larger array size.
// The name list in the read error and the switch in build() are separate and have to be extended
// too.
constexpr std::array<std::pair<DesignerTweenKind, std::string_view>, 9> kKindNames = {{
    {DesignerTweenKind::Move, "move"},
    {DesignerTweenKind::LocalMove, "localMove"},
    {DesignerTweenKind::Rotate, "rotate"},
    {DesignerTweenKind::Scale, "scale"},
    {DesignerTweenKind::Fade, "fade"},
    {DesignerTweenKind::Color, "color"},
    {DesignerTweenKind::Fill, "fill"},
    {DesignerTweenKind::Jump, "jump"},
    {DesignerTweenKind::Shake, "shake"},
}};

std::string_view kindName(DesignerTweenKind kind) {
    for (auto& [k, name] : kKindNames)
        if (k == kind) return name;
    // Reached only for a value without a row in the table; the result is still a name that read()
    // accepts.
    return "move";
}

}  // namespace

void Codec<DesignerTweenKind>::read(const nlohmann::json& j, DesignerTweenKind& v,
                                    BindContext& ctx) {
    // On a wrong type or an unknown name, v keeps the value it had.
    if (!j.is_string()) return detail::typeError(ctx, "a tween kind such as \"move\"", j);
    for (auto& [k, name] : kKindNames)
        if (name == j.get<std::string>()) {
            v = k;
            return;
        }
    ctx.error("unknown tween kind '" + j.get<std::string>() +
              "' (move, localMove, rotate, scale, fade, color, fill, jump, shake)");
}

nlohmann::json Codec<DesignerTweenKind>::write(const DesignerTweenKind& v) {
    return std::string(kindName(v));
}

void DesignerTween::reflect(Reflector<DesignerTween>& r) {
    r.field("id", &DesignerTween::id);
    r.field("kind", &DesignerTween::kind);
    r.field("from", &DesignerTween::from);
    r.field("to", &DesignerTween::to);
    r.field("relative", &DesignerTween::relative);
    r.field("useFrom", &DesignerTween::useFrom);
    r.field("duration", &DesignerTween::duration);
    r.field("ease", &DesignerTween::ease);
    r.field("delay", &DesignerTween::delay);
    r.field("loops", &DesignerTween::loops);
    r.field("loopType", &DesignerTween::loopType);
    r.field("autoplay", &DesignerTween::autoplay);
    r.field("autoKill", &DesignerTween::autoKill);
    r.field("jumps", &DesignerTween::jumps);
    r.field("vibrato", &DesignerTween::vibrato);
    r.field("randomness", &DesignerTween::randomness);
    r.field("fadeOut", &DesignerTween::fadeOut);
    r.field("onComplete", &DesignerTween::onComplete);
    // These four names also have static overloads that take an object and an id, so the cast
    // selects the member without arguments.
    r.operation("Restart", static_cast<void (DesignerTween::*)()>(&DesignerTween::Restart));
    r.operation("Play", static_cast<void (DesignerTween::*)()>(&DesignerTween::Play));
    r.operation("Pause", static_cast<void (DesignerTween::*)()>(&DesignerTween::Pause));
    r.operation("Kill", static_cast<void (DesignerTween::*)()>(&DesignerTween::Kill));
    r.operation("RestartById", &DesignerTween::RestartById);
    r.operation("PlayById", &DesignerTween::PlayById);
    r.operation("PauseById", &DesignerTween::PauseById);
}
ATELIER_REGISTER(DesignerTween)

void DesignerTween::OnEnable() {
    // Autoplay happens once per component: disabling and enabling the object again does not start
    // another run. A copied component has a fresh Run with the flag off, so it autoplays for
    // itself.
    if (!autoplay || run_.autoplayed) return;
    run_.autoplayed = true;
    Restart();
}

void DesignerTween::OnDestroy() {
    Kill();
}

void DesignerTween::Restart() {
    // The old tween goes first, so that two runs do not drive the same object. If build() returns
    // an inactive handle, no run is under way and a later Play tries to build again.
    run_.tween.Kill();
    run_.finished = false;
    run_.tween = build();
}

void DesignerTween::Play() {
    // An active tween is resumed. Otherwise a new run starts, unless the last one ended with
    // autoKill off: then `finished` blocks Play until Restart or Kill clears it.
    if (run_.tween.IsActive()) return run_.tween.Play();
    if (!run_.finished) Restart();
}

void DesignerTween::Pause() {
    run_.tween.Pause();
}

void DesignerTween::Kill() {
    run_.tween.Kill();
    // Clearing both the handle and `finished` lets a later Play start a new run. `autoplayed`
    // stays set, so enabling the object again does not.
    run_.tween = {};
    run_.finished = false;
}

void DesignerTween::Complete() {
    if (run_.tween.IsActive()) run_.tween.Complete();
}

// Reads the fields as they are now, so a changed target or duration takes effect at the next
// Restart. autoKill and onComplete are the exceptions: they are read when the run ends.
TweenHandle DesignerTween::build() {
    Transform& t = transform();
    const glm::vec3 end(to);
    TweenHandle h;
    switch (kind) {
        case DesignerTweenKind::Move:
            h = DOMove(t, end, duration);
            break;
        case DesignerTweenKind::LocalMove:
            h = DOLocalMove(t, end, duration);
            break;
        case DesignerTweenKind::Rotate:
            h = DORotate(t, end, duration);
            break;
        case DesignerTweenKind::Scale:
            h = DOScale(t, end, duration);
            break;
        case DesignerTweenKind::Jump:
            h = DOJump(t, end, to.w, jumps, duration);
            break;
        case DesignerTweenKind::Shake:
            h = DOShakePosition(t, duration, end, vibrato, randomness, false, fadeOut);
            break;
        case DesignerTweenKind::Fade:
        case DesignerTweenKind::Color:
        case DesignerTweenKind::Fill:
            h = buildWidgetTween();
            break;
    }
    // A widget tween that could not be built is returned as it is, without settings or a
    // completion callback.
    if (!h.IsActive()) return h;
    // Unset is not passed on, which leaves the tween with the ease it was created with.
    if (ease != Ease::Unset) h.SetEase(ease);
    h.SetDelay(delay).SetLoops(loops, loopType).SetId(id);
    // A shake's `to` is a strength and not an end value, so `relative` and `from` are ignored for
    // it.
    if (kind != DesignerTweenKind::Shake) {
        h.SetRelative(relative);
        if (useFrom) {
            // The argument given to From must match what the tween animates: one number, a colour
            // or a vector. A `from` of (0, 0, 1, 1) starts a fade at 0, a colour at opaque blue
            // and a scale at (0, 0, 1).
            const bool single = kind == DesignerTweenKind::Fade || kind == DesignerTweenKind::Fill;
            if (single)
                h.From(from.x, relative);
            else if (kind == DesignerTweenKind::Color)
                h.From(from, relative);
            else
                h.From(glm::vec3(from), relative);
        }
    }
    // The callback tests a Ref instead of holding a bare `this`, so it does nothing if the
    // component is gone by then.
    Ref<DesignerTween> self(this);
    h.OnComplete([self] {
        if (self) self->onRunComplete();
    });
    return h;
}

// Fill needs an Image, while fade and colour work on any Graphic. A missing widget is reported
// with the tween's id and the object's path, and the empty handle returned makes build() stop
// early.
TweenHandle DesignerTween::buildWidgetTween() {
    const std::string where = "DesignerTween '" + id + "' on '" + gameObject().path() + "': ";
    if (kind == DesignerTweenKind::Fill) {
        if (auto* image = gameObject().getComponent<Image>())
            return DOFillAmount(*image, to.x, duration);
        log().designerError(where + "a fill tween needs an image widget on the object");
        return {};
    }
    auto* graphic = gameObject().getComponent<Graphic>();
    if (!graphic) {
        log().designerError(where + "a " + std::string(kindName(kind)) +
                            " tween needs an image or text widget on the object");
        return {};
    }
    return kind == DesignerTweenKind::Fade ? DOFade(*graphic, to.x, duration)
                                           : DOColor(*graphic, to, duration);
}

// The state is settled before the listeners run, because one of them may call Play or Restart on
// this tween. A run started there is then not overwritten, and Play already sees whether autoKill
// allows a new one.
void DesignerTween::onRunComplete() {
    run_.tween = {};
    run_.finished = !autoKill;
    onComplete.invoke();
}

template <class Fn>
void DesignerTween::forEach(GameObject& object, std::string_view* tweenId, Fn fn) {
    // Matches are collected as Refs before the first call, since a call may destroy a component or
    // change the object's list; the second loop skips those that are gone. A null tweenId matches
    // every tween, and an id shared by several reaches them all.
    std::vector<Ref<DesignerTween>> tweens;
    for (auto* t : object.getComponents<DesignerTween>())
        if (!tweenId || t->id == *tweenId) tweens.emplace_back(t);
    for (auto& t : tweens)
        if (t) fn(*t);
}

void DesignerTween::Restart(GameObject& object, std::string_view tweenId) {
    forEach(object, &tweenId, [](DesignerTween& t) { t.Restart(); });
}
void DesignerTween::Play(GameObject& object, std::string_view tweenId) {
    forEach(object, &tweenId, [](DesignerTween& t) { t.Play(); });
}
void DesignerTween::Pause(GameObject& object, std::string_view tweenId) {
    forEach(object, &tweenId, [](DesignerTween& t) { t.Pause(); });
}
void DesignerTween::Kill(GameObject& object, std::string_view tweenId) {
    forEach(object, &tweenId, [](DesignerTween& t) { t.Kill(); });
}
void DesignerTween::Complete(GameObject& object, std::string_view tweenId) {
    forEach(object, &tweenId, [](DesignerTween& t) { t.Complete(); });
}
void DesignerTween::RestartAll(GameObject& object) {
    forEach(object, nullptr, [](DesignerTween& t) { t.Restart(); });
}
void DesignerTween::PlayAll(GameObject& object) {
    forEach(object, nullptr, [](DesignerTween& t) { t.Play(); });
}
void DesignerTween::PauseAll(GameObject& object) {
    forEach(object, nullptr, [](DesignerTween& t) { t.Pause(); });
}
void DesignerTween::KillAll(GameObject& object) {
    forEach(object, nullptr, [](DesignerTween& t) { t.Kill(); });
}

}  // namespace engine
