/*
 * Resolves object paths and asset names found in scene JSON and reads, writes and remaps records
 * through their field tables. Problems are added to the BindContext's error list instead of being
 * thrown, so one pass can report many. The context's field name is shared state: code that
 * descends into a field changes it and restores it afterwards, so each message names the right
 * place.
 */
#include "platform/data/codec.h"

#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/scene.h"
#include "platform/data/reflection.h"

namespace engine {

// Builds a line such as "a.json: object 'Table/Cup', field 'size': expected a number", leaving out
// the parts that are empty.
void BindContext::error(const std::string& message) {
    std::string text = file.empty() ? std::string("scene data") : file;
    if (!objectPath.empty()) text += ": object '" + objectPath + "'";
    if (!field.empty()) text += ", field '" + field + "'";
    text += ": " + message;
    errors.push_back(text);
}

namespace {

// Every object a path names, following each branch where siblings share a
// name (the finder takes the first), and the first such shared name met.
struct PathSurvey {
    std::vector<Transform*> matches;
    std::string sharedName;
    std::string sharedUnder;  // the path of their parent, or "" for the scene's top
};

// Walks the path one name at a time, keeping every matching object at each level. `under` is the
// path of the candidates' parent, used only for messages.
PathSurvey survey(std::vector<Transform*> candidates, const std::string& under,
                  std::string_view path) {
    PathSurvey s;
    // Siblings stay grouped by parent, because a name is shared only when it repeats under the
    // same parent.
    std::vector<std::pair<std::string, std::vector<Transform*>>> level{
        {under, std::move(candidates)}};
    while (true) {
        const size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        std::vector<Transform*> named;
        for (auto& [parent, siblings] : level) {
            size_t count = 0;
            for (Transform* t : siblings)
                if (t->gameObject().name() == name) {
                    named.push_back(t);
                    ++count;
                }
            if (count > 1 && s.sharedName.empty()) {
                s.sharedName = name;
                s.sharedUnder = parent;
            }
        }
        // At the last name the objects just collected are the matches. If an earlier name matched
        // nothing, the levels run empty and so does the result.
        if (slash == std::string_view::npos) {
            s.matches = std::move(named);
            return s;
        }
        path = path.substr(slash + 1);
        level.clear();
        for (Transform* t : named) level.push_back({t->gameObject().path(), t->children()});
    }
}

}  // namespace

// A leading slash forces a search from the scene's top; other paths start below `root` when there
// is one, and "." means the root itself.
GameObject* BindContext::resolve(const std::string& path) {
    const bool absolute = path.starts_with('/');
    const std::string_view rest = absolute ? std::string_view(path).substr(1) : path;
    const bool relative = root && !absolute;
    GameObject* found = nullptr;
    if (relative) {
        if (rest == ".") return root;
        Transform* t = root->transform().find(rest);
        found = t ? &t->gameObject() : nullptr;
    } else {
        // The opened scene comes first; objects that outlive scene changes are tried only when it
        // has no match.
        found = scene ? scene->find(rest) : nullptr;
        if (!found && Engine::exists())
            found = Engine::current().scenes().persistentScene().find(rest);
    }
    if (!found) {
        error("no object at path '" + path + "'" +
              (relative ? " (below '" + root->path() + "')" : std::string()));
        return nullptr;
    }
    // This extra walk runs only while checking. It reports doubtful paths but still returns the
    // object found.
    if (checking) {
        // The survey uses the found object's own scene, since the match may have come from the
        // persistent one.
        const PathSurvey s = relative ? survey(root->transform().children(), root->path(), rest)
                                      : survey(found->scene().roots(), "", rest);
        // Two "a" siblings that both hold "b" make "a/b" ambiguous. If only one holds "b" there is
        // a single match, but the path still depends on sibling order.
        if (s.matches.size() > 1)
            error("path '" + path + "' is ambiguous: " + std::to_string(s.matches.size()) +
                  " objects match it");
        else if (!s.sharedName.empty())
            error("path '" + path + "' passes through '" + s.sharedName +
                  "', a name two siblings share " +
                  (s.sharedUnder.empty() ? std::string("at the scene's top")
                                         : "under '" + s.sharedUnder + "'"));
    }
    return found;
}

namespace {

// A value quoted in a message: its first hundred or so characters, cut on a
// character boundary so the line stays valid UTF-8.
std::string shortened(std::string text) {
    constexpr size_t kLongest = 100;
    if (text.size() <= kLongest) return text;
    // Bytes of the form 10xxxxxx continue a character. If a three-byte character starts at byte
    // 99, byte 100 is such a byte, so the cut moves back to 99 and drops the character whole.
    size_t cut = kLongest;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return text.substr(0, cut) + "...";
}

// A range's end as a designer writes it: 255, -1000000, 0.5.
std::string bound(double v) {
    // Whole values go through an integer because std::to_string on a double would print 255 as
    // "255.000000".
    if (v == std::floor(v)) return std::to_string(static_cast<long long>(v));
    return nlohmann::json(v).dump();
}

}  // namespace

namespace detail {

void typeError(BindContext& ctx, const char* expected, const nlohmann::json& got) {
    ctx.error(std::string("expected ") + expected + ", found " + shortened(got.dump()));
}

std::optional<double> numberIn(const nlohmann::json& j, double lo, double hi, BindContext& ctx) {
    if (!j.is_number()) {
        typeError(ctx, "a number", j);
        return std::nullopt;
    }
    const double n = j.get<double>();
    // Written as a negated test so that NaN, which fails every comparison, is rejected as well.
    if (!(n >= lo && n <= hi)) {
        ctx.error(j.dump() + " is out of range (" + bound(lo) + " to " + bound(hi) + ")");
        return std::nullopt;
    }
    return n;
}

// A component is written as the path of its object; reading it back picks the component by the
// field's type. Null and other kinds of object give JSON null.
nlohmann::json pathOf(const Object* o) {
    if (!o) return nullptr;
    if (auto* go = dynamic_cast<const GameObject*>(o)) return go->path();
    if (auto* c = dynamic_cast<const Component*>(o)) return c->gameObject().path();
    return nullptr;
}

// Keys absent from the JSON leave their fields as they were, and an unknown key is reported
// without stopping the rest.
void readRecord(const TypeInfo& info, void* record, const nlohmann::json& j, BindContext& ctx) {
    if (!j.is_object()) return typeError(ctx, "a record (JSON object)", j);
    const std::string outer = ctx.field;
    for (auto& [key, value] : j.items()) {
        // Nested names build up: key "count" inside field "steps" is reported as "steps.count".
        ctx.field = outer + "." + key;
        if (const FieldInfo* f = info.field(key))
            f->read(record, value, ctx);
        else
            ctx.error("unknown field");
    }
    ctx.field = outer;
    if (ctx.checking) checkRequired(info, j, outer + ".", ctx);
}

nlohmann::json writeRecord(const TypeInfo& info, const void* record) {
    nlohmann::json out = nlohmann::json::object();
    for (auto& f : info.fields) out[f.name] = f.write(record);
    return out;
}

void remapRecord(const TypeInfo& info, void* record, const RefRemap& map) {
    for (auto& f : info.fields) f.remap(record, map);
}

void checkRequired(const TypeInfo& info, const nlohmann::json& data, const std::string& prefix,
                   BindContext& ctx) {
    const std::string outer = ctx.field;
    for (auto& f : info.fields) {
        if (!f.required) continue;
        const auto it = data.find(f.name);
        // Zero and false count as set; only a missing key, null, an empty text or an empty list
        // does not.
        const bool unset = it == data.end() || it->is_null() ||
                           (it->is_string() && it->get_ref<const std::string&>().empty()) ||
                           (it->is_array() && it->empty());
        if (!unset) continue;
        ctx.field = prefix + f.name;
        ctx.error("required, but left unset");
    }
    ctx.field = outer;
}

}  // namespace detail

void Codec<Sprite>::read(const nlohmann::json& j, Sprite& v, BindContext& ctx) {
    if (j.is_null()) {
        v = nullptr;
        return;
    }
    if (!j.is_string()) return detail::typeError(ctx, "a sprite file name", j);
    // The lookup returns an entry even for an unknown name, so v can be read here, and the
    // placeholder stays assigned after the error.
    v = Assets::instance().sprite(j.get<std::string>());
    if (v->missing) ctx.error("sprite '" + v->name + "' not found");
}

// Null clears the clip, while a value of the wrong type leaves the old one in place. A missing
// clip is reported for each field that names it, even when the miss is already cached.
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
