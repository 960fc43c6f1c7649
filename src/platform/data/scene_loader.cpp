#include "platform/data/scene_loader.h"

#include <fstream>
#include <iterator>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/data/reflection.h"

namespace engine {

namespace {

using nlohmann::json;

struct PendingComponent {
    Component* component;
    const TypeInfo* type;
    const json* data;
    std::string objectPath;
};

class Builder {
  public:
    Builder(Scene& scene, std::string label) : scene_(scene) {
        ctx_.file = std::move(label);
        ctx_.scene = &scene;
    }

    void build(const json& data) {
        if (!data.is_object() || !data.contains("objects") || !data["objects"].is_array()) {
            ctx_.error("a scene file needs an \"objects\" list");
            return;
        }
        for (const auto& o : data["objects"]) createObject(o, nullptr);
        for (auto& p : pending_) bindFields(p);
    }

    std::vector<std::string>& errors() { return ctx_.errors; }

  private:
    template <class V>
    bool readVec(const json& o, const char* key, V& out) {
        if (!o.contains(key)) return false;
        ctx_.field = key;
        Codec<V>::read(o[key], out, ctx_);
        ctx_.field.clear();
        return true;
    }

    void createObject(const json& o, Transform* parent) {
        if (!o.is_object()) {
            ctx_.objectPath = parent ? parent->gameObject().path() : "";
            ctx_.error("an object must be a JSON object");
            return;
        }
        std::string name = o.value("name", std::string("GameObject"));
        if (!o.value("name", json()).is_string()) name = "GameObject";
        GameObject& go = GameObject::create(scene_, name, parent);
        ctx_.objectPath = go.path();
        if (o.contains("tag") && o["tag"].is_string()) go.setTag(o["tag"].get<std::string>());
        if (o.contains("active")) {
            bool active = true;
            ctx_.field = "active";
            Codec<bool>::read(o["active"], active, ctx_);
            ctx_.field.clear();
            go.setActive(active);
        }
        applyTransform(o, go.transform());
        if (o.contains("components")) {
            if (!o["components"].is_array()) {
                ctx_.error("\"components\" must be a list");
            } else {
                for (const auto& c : o["components"]) addComponent(go, c);
            }
        }
        if (o.contains("children")) {
            if (!o["children"].is_array()) {
                ctx_.error("\"children\" must be a list");
            } else {
                for (const auto& c : o["children"]) createObject(c, &go.transform());
            }
        }
    }

    void applyTransform(const json& o, Transform& t) {
        glm::vec2 v2;
        glm::vec3 v3;
        if (readVec(o, "anchorMin", v2)) t.setAnchorMin(v2);
        if (readVec(o, "anchorMax", v2)) t.setAnchorMax(v2);
        if (readVec(o, "pivot", v2)) t.setPivot(v2);
        if (readVec(o, "size", v2)) t.setSizeDelta(v2);
        if (readVec(o, "position", v3)) t.setLocalPosition(v3);
        if (readVec(o, "anchored", v2)) t.setAnchoredPosition(v2);
        if (readVec(o, "rotation", v3)) t.setLocalEulerAngles(v3);
        if (o.contains("scale") && o["scale"].is_number()) {
            t.setLocalScale(glm::vec3(o["scale"].get<float>()));
        } else if (readVec(o, "scale", v3)) {
            t.setLocalScale(v3);
        }
    }

    void addComponent(GameObject& go, const json& c) {
        if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) {
            ctx_.error("a component needs a \"type\"");
            return;
        }
        const std::string typeName = c["type"].get<std::string>();
        const TypeInfo* type = TypeRegistry::instance().find(typeName);
        if (!type || !type->create) {
            ctx_.field.clear();
            ctx_.error("unknown component class '" + typeName + "'");
            return;
        }
        Component& component = go.attach(type->create());
        pending_.push_back({&component, type, &c, go.path()});
    }

    void bindFields(const PendingComponent& p) {
        ctx_.objectPath = p.objectPath;
        for (auto& [key, value] : p.data->items()) {
            if (key == "type") continue;
            ctx_.field = p.type->name + "." + key;
            if (key == "enabled") {
                bool on = true;
                Codec<bool>::read(value, on, ctx_);
                p.component->setEnabled(on);
                continue;
            }
            if (const FieldInfo* f = p.type->field(key))
                f->read(p.component, value, ctx_);
            else
                ctx_.error("unknown field");
        }
        ctx_.field.clear();
    }

    Scene& scene_;
    BindContext ctx_;
    std::vector<PendingComponent> pending_;
};

}  // namespace

SceneLoader::Result SceneLoader::loadJson(Scene& scene, const json& data,
                                          const std::string& label) {
    Builder builder(scene, label);
    builder.build(data);
    Result r;
    r.errors = std::move(builder.errors());
    if (Engine::exists())
        for (auto& e : r.errors) log().designerError(e);
    return r;
}

SceneLoader::Result SceneLoader::loadFile(Scene& scene, const std::filesystem::path& file) {
    Result r;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        r.readable = false;
        r.errors.push_back(file.string() + ": cannot be opened");
    } else {
        // Parsing from memory is several times faster than from the stream.
        const std::string text{std::istreambuf_iterator<char>(in),
                               std::istreambuf_iterator<char>()};
        json data = json::parse(text, nullptr, false);
        if (data.is_discarded()) {
            r.readable = false;
            r.errors.push_back(file.string() + ": malformed JSON");
        } else {
            return loadJson(scene, data, file.filename().string());
        }
    }
    if (Engine::exists())
        for (auto& e : r.errors) log().designerError(e);
    return r;
}

std::vector<SceneEntry> SceneLoader::readBuildList(const std::filesystem::path& file,
                                                   std::string* error) {
    std::vector<SceneEntry> out;
    auto fail = [&](const std::string& msg) {
        if (error) *error = file.string() + ": " + msg;
        return std::vector<SceneEntry>{};
    };
    std::ifstream in(file);
    if (!in) return fail("cannot be opened");
    json data = json::parse(in, nullptr, false);
    if (data.is_discarded()) return fail("malformed JSON");
    if (!data.contains("scenes") || !data["scenes"].is_array())
        return fail("needs a \"scenes\" list");
    for (const auto& s : data["scenes"]) {
        if (!s.is_object() || !s.value("name", json()).is_string() ||
            !s.value("file", json()).is_string())
            return fail("each scene needs a \"name\" and a \"file\"");
        out.push_back(
            {s["name"].get<std::string>(), file.parent_path() / s["file"].get<std::string>()});
    }
    return out;
}

std::vector<std::string> SceneLoader::checkAll(const std::vector<SceneEntry>& entries) {
    std::vector<std::string> errors;
    for (auto& entry : entries) {
        Scene scratch(entry.name, -1);
        Result r = loadFile(scratch, entry.file);
        errors.insert(errors.end(), r.errors.begin(), r.errors.end());
    }
    return errors;
}

SceneManager::Loader SceneLoader::managerLoader() {
    return
        [](Scene& scene, const SceneEntry& entry) { return loadFile(scene, entry.file).readable; };
}

}  // namespace engine
