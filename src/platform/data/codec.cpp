#include "platform/data/codec.h"

#include "platform/core/engine.h"
#include "platform/core/scene.h"
#include "platform/data/reflection.h"

namespace engine {

void BindContext::error(const std::string& message) {
    std::string text = file.empty() ? std::string("scene data") : file;
    if (!objectPath.empty()) text += ": object '" + objectPath + "'";
    if (!field.empty()) text += ", field '" + field + "'";
    text += ": " + message;
    errors.push_back(text);
}

GameObject* BindContext::resolve(const std::string& path) {
    GameObject* found = scene ? scene->find(path) : nullptr;
    if (!found && Engine::exists()) found = Engine::current().scenes().persistentScene().find(path);
    if (!found) error("no object at path '" + path + "'");
    return found;
}

namespace detail {

void typeError(BindContext& ctx, const char* expected, const nlohmann::json& got) {
    ctx.error(std::string("expected ") + expected + ", found " + got.dump());
}

nlohmann::json pathOf(const Object* o) {
    if (!o) return nullptr;
    if (auto* go = dynamic_cast<const GameObject*>(o)) return go->path();
    if (auto* c = dynamic_cast<const Component*>(o)) return c->gameObject().path();
    return nullptr;
}

void readRecord(const TypeInfo& info, void* record, const nlohmann::json& j, BindContext& ctx) {
    if (!j.is_object()) return typeError(ctx, "a record (JSON object)", j);
    const std::string outer = ctx.field;
    for (auto& [key, value] : j.items()) {
        ctx.field = outer + "." + key;
        if (const FieldInfo* f = info.field(key))
            f->read(record, value, ctx);
        else
            ctx.error("unknown field");
    }
    ctx.field = outer;
}

nlohmann::json writeRecord(const TypeInfo& info, const void* record) {
    nlohmann::json out = nlohmann::json::object();
    for (auto& f : info.fields) out[f.name] = f.write(record);
    return out;
}

void remapRecord(const TypeInfo& info, void* record, const RefRemap& map) {
    for (auto& f : info.fields) f.remap(record, map);
}

}  // namespace detail

void Codec<Sprite>::read(const nlohmann::json& j, Sprite& v, BindContext& ctx) {
    if (j.is_null()) {
        v = nullptr;
        return;
    }
    if (!j.is_string()) return detail::typeError(ctx, "a sprite file name", j);
    v = Assets::instance().sprite(j.get<std::string>());
    if (v->missing) ctx.error("sprite '" + v->name + "' not found");
}

void Codec<AudioClip>::read(const nlohmann::json& j, AudioClip& v, BindContext& ctx) {
    if (j.is_null()) {
        v = nullptr;
        return;
    }
    if (!j.is_string()) return detail::typeError(ctx, "a sound clip name", j);
    v = Assets::instance().clip(j.get<std::string>());
    if (v->missing) ctx.error("sound clip '" + v->name + "' not found");
}

}  // namespace engine
