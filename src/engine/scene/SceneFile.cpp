/*
 * Turns scene and prefab files in JSON into object trees in the World's Template space, where they
 * wait until a caller copies or attaches them. loadObjectFile() parses the file, lets the store
 * read assets ahead and hands the object list to a FileReader. That makes two passes: the first
 * creates objects, applies their own keys and adds components; the second reads the component
 * fields, when every id is known. The first problem stops the work and the trees made so far are
 * destroyed, so a caller gets the whole file or an error.
 */
#include "engine/scene/SceneFile.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <unordered_map>

#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/resources/ResourceStore.h"

namespace lq::engine {

namespace {

using nlohmann::json;

// Reads one file; collects the first problem with its place.
class FileReader : public FieldContext {
public:
    FileReader(World& world, ResourceStore& resources, std::string file)
        : world_(world), resources_(resources), file_(std::move(file)) {}

    BuildResult build(const json& objects) {
        BuildResult result;
        if (!objects.is_array()) {
            fail("expected an array of objects");
        } else {
            for (size_t i = 0; i < objects.size() && error_.empty(); ++i) {
                Scope s(*this, "objects[" + std::to_string(i) + "]");
                const ObjectId id = buildNode(objects[i], {});
                // A node that failed halfway still returns its id, so its tree lands in roots and
                // is destroyed below.
                if (id.generation) result.roots.push_back(id);
            }
            for (size_t i = 0; i < pendingFields_.size() && error_.empty(); ++i) readFields(pendingFields_[i]);
        }
        if (!error_.empty()) {
            for (ObjectId root : result.roots) world_.destroyNow(root);
            result.roots.clear();
            result.error = error_;
        }
        return result;
    }

    // ---- FieldContext
    GameObject object(const json& value) override {
        if (value.is_null()) return {};
        const ObjectId id = lookup(value);
        return GameObject(id);
    }

    // Takes the first component, in the object's order, that the field's type accepts. A "type" in
    // the reference narrows this to that exact type name, which helps when an object has several
    // that fit: {"ref": "door", "type": "Lever"}.
    Component* component(const json& value, bool (*matches)(Component*)) override {
        if (value.is_null()) return nullptr;
        const ObjectId id = lookup(value);
        const ObjectData* o = world_.object(id);
        if (!o) return nullptr;
        const std::string type = value.contains("type") && value["type"].is_string() ? value["type"].get<std::string>() : "";
        for (ComponentId cid : o->components) {
            Component* c = world_.resolve(cid);
            if (c && matches(c) && (type.empty() || c->typeName() == type)) return c;
        }
        fail("object '" + o->name + "' has no component of the field's type" + (type.empty() ? "" : " " + type));
        return nullptr;
    }

    void fail(std::string_view message) override {
        if (!error_.empty()) return;
        std::string place;
        // Parts are joined with dots except before '[': objects[0], components, [1], fields, speed
        // becomes objects[0].components[1].fields.speed.
        for (const std::string& p : path_) place += (place.empty() || p[0] == '[' ? "" : ".") + p;
        error_ = file_ + ": at " + (place.empty() ? "top" : place) + ": " + std::string(message);
    }

private:
    // Adds a part to path_ for as long as it lives, so early returns also take it off. It must be
    // a named variable; a temporary would be gone at once.
    struct Scope {
        Scope(FileReader& r, std::string part) : r_(r) { r_.path_.push_back(std::move(part)); }
        ~Scope() { r_.path_.pop_back(); }
        FileReader& r_;
    };

    // Work left for the second pass. `fields` points into the parsed document, which must
    // therefore outlive build(); `path` is a copy, because path_ has moved on by the time it is
    // needed.
    struct PendingFields {
        ComponentId component;
        const json* fields;
        std::vector<std::string> path;
    };

    // Ids are known only within one file: a nested prefab is read by its own FileReader, so its
    // ids cannot be referred to from here.
    ObjectId lookup(const json& value) {
        if (!value.is_object() || !value.contains("ref") || !value["ref"].is_string()) {
            fail("expected a reference {\"ref\": \"id\"} or null");
            return {};
        }
        auto it = ids_.find(value["ref"].get<std::string>());
        if (it == ids_.end()) {
            fail("no object with id '" + value["ref"].get<std::string>() + "' in this file");
            return {};
        }
        return it->second;
    }

    // A misspelt key becomes an error instead of being ignored. "comment" is accepted but read
    // nowhere, so files can carry notes.
    static bool knownKey(const std::string& key) {
        static const char* keys[] = {"name", "id", "tag", "active", "position", "rotation", "scale",
                                     "rect", "components", "children", "prefab", "comment"};
        for (const char* k : keys)
            if (key == k) return true;
        return false;
    }

    ObjectId buildNode(const json& node, ObjectId parent) {
        if (!node.is_object()) {
            fail("expected an object");
            return {};
        }
        for (auto& [key, value] : node.items())
            if (!knownKey(key)) {
                fail("unknown key '" + key + "'");
                return {};
            }
        ObjectId id = node.contains("prefab") ? instancePrefab(node) : world_.createObject(stringOr(node, "name", "GameObject"), Space::Template);
        if (!id.generation) return {};
        // Joined to its parent before its keys are read, so if one of them fails, destroying the
        // root removes this object too.
        if (parent.generation) world_.setParent(id, parent, false);
        // On a prefab copy these keys override the template's values, and the components and
        // children below are added to what the copy brought.
        applyObject(node, id);
        if (node.contains("components")) buildComponents(node["components"], id);
        if (node.contains("children")) {
            const json& kids = node["children"];
            if (!kids.is_array()) fail("children: expected an array");
            for (size_t i = 0; kids.is_array() && i < kids.size() && error_.empty(); ++i) {
                Scope s(*this, "children[" + std::to_string(i) + "]");
                buildNode(kids[i], id);
            }
        }
        return id;
    }

    ObjectId instancePrefab(const json& node) {
        Scope s(*this, "prefab");
        if (!node["prefab"].is_string()) {
            fail("expected a resource path");
            return {};
        }
        const std::string path = node["prefab"].get<std::string>();
        // May build the prefab's file first, with a reader of its own; lastError() then says what
        // went wrong inside it.
        const ObjectId templ = resources_.prefab(path);
        if (!templ.generation) {
            fail("no prefab '" + path + "'" + (resources_.lastError().empty() ? "" : " (" + resources_.lastError() + ")"));
            return {};
        }
        // A copy, so that overrides do not reach the cached template.
        return world_.copyTree(templ, Space::Template);
    }

    std::string stringOr(const json& node, const char* key, const char* fallback) {
        if (!node.contains(key)) return fallback;
        Scope s(*this, key);
        std::string v = fallback;
        codec_detail::readString(node[key], v, *this);
        return v;
    }

    // A missing key leaves `out` as it was, which is how a default or a prefab's value survives.
    template <class T> void readKey(const json& node, const char* key, T& out) {
        if (!node.contains(key)) return;
        Scope s(*this, key);
        FieldCodec<T>::read(node[key], out, *this);
    }

    void applyObject(const json& node, ObjectId id) {
        ObjectData* o = world_.object(id);
        // buildNode() has already named a new object; this matters for prefab copies, which keep
        // the template's name unless the file gives one.
        if (node.contains("name")) o->name = stringOr(node, "name", "GameObject");
        readKey(node, "tag", o->tag);
        readKey(node, "active", o->activeSelf);
        readKey(node, "position", o->transform.localPosition);
        readKey(node, "rotation", o->transform.localRotation);
        readKey(node, "scale", o->transform.localScale);
        if (node.contains("id")) {
            Scope s(*this, "id");
            std::string key;
            codec_detail::readString(node["id"], key, *this);
            // emplace() does not replace an entry, so a repeated id is noticed here instead of
            // silently redirecting references.
            if (!ids_.emplace(key, id).second) fail("id '" + key + "' used twice");
        }
        if (node.contains("rect")) applyRect(node["rect"], o->transform);
    }

    void applyRect(const json& rect, TransformData& t) {
        Scope s(*this, "rect");
        if (!rect.is_object()) {
            fail("expected an object");
            return;
        }
        t.isRect = true;
        readKey(rect, "anchorMin", t.anchorMin);
        readKey(rect, "anchorMax", t.anchorMax);
        readKey(rect, "pivot", t.pivot);
        readKey(rect, "size", t.sizeDelta);
        readKey(rect, "anchoredPosition", t.anchoredPosition);
    }

    void buildComponents(const json& list, ObjectId id) {
        Scope s(*this, "components");
        if (!list.is_array()) {
            fail("expected an array");
            return;
        }
        for (size_t i = 0; i < list.size() && error_.empty(); ++i) {
            Scope item(*this, "[" + std::to_string(i) + "]");
            const json& c = list[i];
            if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) {
                fail("expected {\"type\": NAME, \"fields\": {...}}");
                return;
            }
            const std::string typeName = c["type"].get<std::string>();
            const TypeInfo* type = world_.registry().byName(typeName);
            if (!type) {
                fail("unknown component type '" + typeName + "'");
                return;
            }
            Component* made = world_.addComponent(id, *type);
            bool enabled = true;
            readKey(c, "enabled", enabled);
            made->setEnabled(enabled);
            if (c.contains("fields")) {
                path_.push_back("fields");
                // path_ is copied while it ends in "fields", so a problem found in the second pass
                // is reported at the right component.
                pendingFields_.push_back({made->id(), &c["fields"], path_});
                path_.pop_back();
            }
        }
    }

    // Fields are read once every object of the file exists, so references can point ahead.
    void readFields(const PendingFields& p) {
        const std::vector<std::string> saved = path_;
        path_ = p.path;
        Component* c = world_.resolve(p.component);
        const TypeInfo* type = c ? world_.registry().typeOf(*c) : nullptr;
        // No return is needed: fail() leaves error_ set, so the loop stops at its first test.
        if (!p.fields->is_object()) fail("expected an object");
        for (auto& [key, value] : p.fields->items()) {
            if (!error_.empty() || !type) break;
            Scope s(*this, key);
            const FieldInfo* f = type->findField(key);
            if (!f) {
                fail(type->name + " has no field '" + key + "'");
                break;
            }
            f->read(*c, value, *this);
        }
        path_ = saved;
    }

    World& world_;
    ResourceStore& resources_;
    std::string file_;
    std::string error_;
    std::vector<std::string> path_;
    std::unordered_map<std::string, ObjectId> ids_;
    std::vector<PendingFields> pendingFields_;
};

}  // namespace

BuildResult buildObjects(World& world, ResourceStore& resources, const json& objects, const std::string& file) {
    return FileReader(world, resources, file).build(objects);
}

BuildResult loadObjectFile(World& world, ResourceStore& resources, const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {{}, path + ": cannot be read"};
    std::stringstream text;
    text << in.rdbuf();
    json doc;
    try {
        doc = json::parse(text.str());
    } catch (const json::exception& e) {  // a syntax error, or a number past every type ("1e999")
        return {{}, path + ": not valid JSON: " + e.what()};
    }
    // Has to come before the build, which then takes these assets from the store. Nested prefab
    // files pass through this function too and read their own ahead.
    resources.prefetch(doc);
    if (doc.is_object() && doc.contains("objects")) return buildObjects(world, resources, doc["objects"], path);
    // A single object is wrapped in an array to go the same way. The temporary lives until the
    // call returns, so the field pointers into it stay valid.
    if (doc.is_object() && doc.contains("object")) return buildObjects(world, resources, json::array({doc["object"]}), path);
    return {{}, path + ": at top: expected {\"objects\": [...]} or {\"object\": {...}}"};
}

}  // namespace lq::engine
