#include "platform/data/scene_loader.h"

#include <deque>
#include <fstream>
#include <iterator>
#include <unordered_map>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/data/json_text.h"
#include "platform/data/reflection.h"

namespace engine {

namespace {

using nlohmann::json;

// The file an object was written in, and where its relative paths start.
struct Scope {
    std::string file;
    GameObject* root = nullptr;  // the mounted file's root; null in the scene file itself
};

struct PendingComponent {
    Component* component;
    const TypeInfo* type;
    const json* data;
    std::string objectPath;
    Scope scope;
    const json* requiredIn;  // the fields the required check reads; null: checked elsewhere
};

// What a mount entry lays over the mounted file's objects: its components
// (matched by type) and children (matched by name), whose references are read
// in the file the entry is written in.
struct Overlay {
    const json* data;
    Scope scope;
};

// A mounted file, read once per load however often it is mounted.
struct MountedFile {
    json root;
    std::string problem;  // why it cannot be used; empty when it can
};

class Builder {
  public:
    Builder(Scene& scene, std::string label, std::filesystem::path mountDir, bool checking)
        : scene_(scene), label_(std::move(label)), mountDir_(std::move(mountDir)) {
        ctx_.file = label_;
        ctx_.scene = &scene;
        ctx_.checking = checking;
    }

    void build(const json& data) {
        if (!data.is_object() || !data.contains("objects") || !data["objects"].is_array()) {
            ctx_.error("a scene file needs an \"objects\" list");
            return;
        }
        const Scope top{label_, nullptr};
        for (const auto& o : data["objects"]) createObject(o, nullptr, top);
        for (auto& p : pending_) bindFields(p);
    }

    std::vector<std::string>& errors() { return ctx_.errors; }

  private:
    // Whether `key` is there and was read without a designer error.
    template <class V>
    bool readVec(const json& o, const char* key, V& out) {
        if (!o.contains(key)) return false;
        const size_t errorsBefore = ctx_.errors.size();
        ctx_.field = key;
        Codec<V>::read(o[key], out, ctx_);
        ctx_.field.clear();
        return ctx_.errors.size() == errorsBefore;
    }

    // An object's name; one that is not a text is reported once the object exists.
    static std::string nameOf(const json& o) {
        const auto it = o.find("name");
        return it != o.end() && it->is_string() ? it->get<std::string>() : "GameObject";
    }

    void typeErrorIn(const char* field, const char* expected, const json& got) {
        ctx_.field = field;
        detail::typeError(ctx_, expected, got);
        ctx_.field.clear();
    }

    void enter(const Scope& scope, std::string objectPath) {
        ctx_.file = scope.file;
        ctx_.root = scope.root;
        ctx_.objectPath = std::move(objectPath);
        ctx_.field.clear();
    }

    // `mountedFrom` is set for the root object of a mounted file: the object
    // and everything below it belong to that file. `over` is what a mount
    // entry lays over the object.
    void createObject(const json& o, Transform* parent, Scope scope,
                      const std::string* mountedFrom = nullptr, const Overlay* over = nullptr) {
        if (!o.is_object()) {
            enter(scope, parent ? parent->gameObject().path() : "");
            ctx_.error("an object must be a JSON object");
            return;
        }
        if (o.contains("mount")) return mountObject(o, parent, scope);
        GameObject& go = GameObject::create(scene_, nameOf(o), parent);
        if (mountedFrom) scope = Scope{*mountedFrom, &go};
        enter(scope, go.path());
        if (o.contains("name") && !o["name"].is_string()) typeErrorIn("name", "a text", o["name"]);
        if (o.contains("tag")) {
            if (o["tag"].is_string())
                go.setTag(o["tag"].get<std::string>());
            else
                typeErrorIn("tag", "a text", o["tag"]);
        }
        if (o.contains("active")) {
            bool active = true;
            ctx_.field = "active";
            Codec<bool>::read(o["active"], active, ctx_);
            ctx_.field.clear();
            go.setActive(active);
        }
        applyTransform(o, go.transform());
        addComponents(go, o, scope, over);
        addChildren(go, o, scope, over);
    }

    // The list of `o` under `key`; empty when it has none, or (with a designer
    // error) when it is not a list.
    const json& listIn(const json& o, const char* key) {
        if (!o.contains(key)) return noList();
        if (o[key].is_array()) return o[key];
        ctx_.error(std::string("\"") + key + "\" must be a list");
        return noList();
    }

    static const json& noList() {
        static const json none = json::array();
        return none;
    }

    // The first entry of `list` not yet taken whose `key` equals `value`.
    static const json* takeMatching(const json& list, std::vector<bool>& taken, const char* key,
                                    const json& value) {
        if (value.is_null()) return nullptr;
        for (size_t i = 0; i < list.size(); ++i)
            if (!taken[i] && list[i].is_object() && list[i].value(key, json()) == value) {
                taken[i] = true;
                return &list[i];
            }
        return nullptr;
    }

    void addComponents(GameObject& go, const json& o, const Scope& scope, const Overlay* over) {
        const json& laid = over ? listIn(*over->data, "components") : noList();
        std::vector<bool> taken(laid.size(), false);
        for (const auto& c : listIn(o, "components")) {
            PendingComponent* base = addComponent(go, c, scope);
            const json* extra = base ? takeMatching(laid, taken, "type", c["type"]) : nullptr;
            if (!extra) continue;
            json& both = owned_.emplace_back(c);
            for (auto& [k, v] : extra->items()) both[k] = v;
            base->requiredIn = nullptr;
            pending_.push_back({base->component, base->type, extra, go.path(), over->scope, &both});
        }
        for (size_t i = 0; i < taken.size(); ++i)
            if (!taken[i]) addComponent(go, laid[i], over->scope);
    }

    void addChildren(GameObject& go, const json& o, const Scope& scope, const Overlay* over) {
        enter(scope, go.path());
        const json& laid = over ? listIn(*over->data, "children") : noList();
        std::vector<bool> taken(laid.size(), false);
        for (const auto& c : listIn(o, "children")) {
            const json* extra = c.is_object()
                                    ? takeMatching(laid, taken, "name", c.value("name", json()))
                                    : nullptr;
            if (!extra) {
                createObject(c, &go.transform(), scope);
                continue;
            }
            const Overlay below{extra, over->scope};
            createObject(laidOver(c, *extra), &go.transform(), scope, nullptr, &below);
        }
        for (size_t i = 0; i < taken.size(); ++i)
            if (!taken[i]) createObject(laid[i], &go.transform(), over->scope);
    }

    // `o` with the plain keys of `over` (name, active, transform) written over its own.
    const json& laidOver(const json& o, const json& over) {
        json& merged = owned_.emplace_back(o);
        for (auto& [k, v] : over.items())
            if (k != "components" && k != "children" && k != "mount") merged[k] = v;
        return merged;
    }

    // {"name": "BlushOn", "active": false, "mount": "levels/blush_on.json"}: the
    // file's root object with the entry's own keys over it; the entry's
    // components and children fill in the root's (see Overlay). A file that
    // cannot be used leaves the entry as a bare object, so the rest of the
    // scene loads.
    void mountObject(const json& entry, Transform* parent, const Scope& scope) {
        json bare = entry;
        bare.erase("mount");
        const std::string name = nameOf(entry);
        enter(scope, parent ? parent->gameObject().path() + "/" + name : name);
        if (!entry["mount"].is_string()) {
            ctx_.error("\"mount\" must be a file name, found " + entry["mount"].dump());
            return createObject(bare, parent, scope);
        }
        const std::string file = entry["mount"].get<std::string>();
        const std::string problem = mountProblem(file);
        if (!problem.empty()) {
            ctx_.error("mounted file '" + file + "' " + problem);
            return createObject(bare, parent, scope);
        }
        const Overlay over{&entry, scope};
        mounting_.push_back(file);
        createObject(laidOver(files_[key(file)].root, bare), parent, scope, &file, &over);
        mounting_.pop_back();
    }

    std::string key(const std::string& file) const {
        return (mountDir_ / file).lexically_normal().string();
    }

    // Why `file` cannot be mounted here, or "" (reads and caches it).
    std::string mountProblem(const std::string& file) {
        for (auto& open : mounting_)
            if (key(open) == key(file)) {
                std::string chain;
                for (auto& m : mounting_) chain += m + " -> ";
                return "mounts itself: " + chain + file;
            }
        auto [it, fresh] = files_.try_emplace(key(file));
        if (fresh) it->second = readMounted(mountDir_ / file);
        return it->second.problem;
    }

    static MountedFile readMounted(const std::filesystem::path& path) {
        MountedFile m;
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            m.problem = "cannot be opened";
            return m;
        }
        const std::string text{std::istreambuf_iterator<char>(in),
                               std::istreambuf_iterator<char>()};
        std::string problem;
        const json data = parseDesignerJson(text, &problem);
        if (data.is_discarded())
            m.problem = "is " + problem;
        else if (!data.is_object() || !data.contains("root") || !data["root"].is_object())
            m.problem = "needs a \"root\" object";
        else
            m.root = data["root"];
        return m;
    }

    void applyTransform(const json& o, Transform& t) {
        glm::vec2 v2{0.0f};
        glm::vec3 v3{0.0f};
        if (readVec(o, "anchorMin", v2)) t.setAnchorMin(v2);
        if (readVec(o, "anchorMax", v2)) t.setAnchorMax(v2);
        if (readVec(o, "pivot", v2)) t.setPivot(v2);
        if (readVec(o, "size", v2)) t.setSizeDelta(v2);
        if (readVec(o, "position", v3)) t.setLocalPosition(v3);
        if (readVec(o, "anchored", v2)) t.setAnchoredPosition(v2);
        if (readVec(o, "rotation", v3)) t.setLocalEulerAngles(v3);
        if (o.contains("scale") && o["scale"].is_number()) {
            ctx_.field = "scale";
            if (auto s = detail::numberFor<float>(o["scale"], ctx_))
                t.setLocalScale(glm::vec3(static_cast<float>(*s)));
            ctx_.field.clear();
        } else if (readVec(o, "scale", v3)) {
            t.setLocalScale(v3);
        }
    }

    PendingComponent* addComponent(GameObject& go, const json& c, const Scope& scope) {
        enter(scope, go.path());
        if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) {
            ctx_.error("a component needs a \"type\"");
            return nullptr;
        }
        const std::string typeName = c["type"].get<std::string>();
        const TypeInfo* type = TypeRegistry::instance().find(typeName);
        if (!type || !type->create) {
            ctx_.field.clear();
            ctx_.error("unknown component class '" + typeName + "'");
            return nullptr;
        }
        Component& component = go.attach(type->create());
        return &pending_.emplace_back(PendingComponent{&component, type, &c, go.path(), scope, &c});
    }

    void bindFields(const PendingComponent& p) {
        enter(p.scope, p.objectPath);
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
        if (ctx_.checking && p.requiredIn)
            detail::checkRequired(*p.type, *p.requiredIn, p.type->name + ".", ctx_);
    }

    Scene& scene_;
    std::string label_;
    std::filesystem::path mountDir_;
    BindContext ctx_;
    std::deque<PendingComponent> pending_;  // a deque, so an entry stays put while more are added
    std::unordered_map<std::string, MountedFile> files_;
    std::vector<std::string> mounting_;  // the chain of mounts being built, outermost first
    std::deque<json> owned_;             // merged mount objects that pending components point into
};

}  // namespace

SceneLoader::Result SceneLoader::loadJson(Scene& scene, const json& data, const std::string& label,
                                          const std::filesystem::path& mountDir, Mode mode) {
    Builder builder(scene, label,
                    mountDir.empty() ? Assets::instance().assetDir() / "scenes" : mountDir,
                    mode == Mode::Check);
    builder.build(data);
    Result r;
    r.errors = std::move(builder.errors());
    if (Engine::exists())
        for (auto& e : r.errors) log().designerError(e);
    return r;
}

SceneLoader::Result SceneLoader::loadFile(Scene& scene, const std::filesystem::path& file,
                                          Mode mode) {
    Result r;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        r.readable = false;
        r.errors.push_back(file.string() + ": cannot be opened");
    } else {
        // Parsing from memory is several times faster than from the stream.
        const std::string text{std::istreambuf_iterator<char>(in),
                               std::istreambuf_iterator<char>()};
        std::string problem;
        json data = parseDesignerJson(text, &problem);
        if (data.is_discarded()) {
            r.readable = false;
            r.errors.push_back(file.string() + ": " + problem);
        } else {
            return loadJson(scene, data, file.filename().string(),
                            std::filesystem::absolute(file).parent_path(), mode);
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
        Result r = loadFile(scratch, entry.file, Mode::Check);
        errors.insert(errors.end(), r.errors.begin(), r.errors.end());
    }
    return errors;
}

SceneManager::Loader SceneLoader::managerLoader() {
    return
        [](Scene& scene, const SceneEntry& entry) { return loadFile(scene, entry.file).readable; };
}

}  // namespace engine
