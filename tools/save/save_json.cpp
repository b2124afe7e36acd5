// Records to JSON and back, through the records' own field lists.
//
// [SECTION] Records to JSON
// [SECTION] JSON to records
// [SECTION] Files

#include "tools/save/save_json.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>
#include <unordered_set>

#include "engine/serial/json_text.h"
#include "engine/serial/nrbf/reader.h"
#include "engine/serial/nrbf/writer.h"
#include "farm_map/save/record_walker.h"
#include "farm_map/save/save_codec.h"

namespace hayloft::save_tool {
namespace {

namespace nrbf = engine::nrbf;
using SaveSystem::EnumInfo;
using SaveSystem::FieldVisitor;
using SaveSystem::ListSlot;
using SaveSystem::Record;
using SaveSystem::RefSlot;

// Bounds the recursion of FromJson::Of. The top record has depth 0 and each step through a Ref or
// a list entry adds 1, so 65 records can nest, at depths 0 to 64.
constexpr int kMaxDepth = 64;

// JSON has no literal for NaN or the infinities, so they travel as strings that FloatOf turns
// back. Other values widen to double without loss, and narrowing them again in FloatOf gives the
// same float.
Json FloatJson(float value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    return static_cast<double>(value);
}

// ---------------------------------------------------------------------------------------------
// [SECTION] Records to JSON
// ---------------------------------------------------------------------------------------------

// Counts how often each record is reached, so that only shared ones get an "$id".
class CountVisitor final : public SaveSystem::RecordWalker {
  public:
    // The count goes up before Enter, so a record met again, even from inside itself, is counted
    // but not entered twice.
    void Reached(const Record* record) override {
        if (record != nullptr && ++counts[record] == 1) {
            Enter(*record);
        }
    }

    std::unordered_map<const Record*, int> counts;
};

// Writes a graph of records through Visit: Of points current_ at the object being filled, and the
// field methods add their keys to it. counts must hold every record that can be reached, as Of
// looks a new one up with at, which throws for a missing key.
class ToJson final : public FieldVisitor {
  public:
    explicit ToJson(const std::unordered_map<const Record*, int>& counts) : counts_(counts) {}

    Json Of(const Record* record) {
        if (record == nullptr) {
            return nullptr;
        }
        // Only shared records enter ids_, so a hit means that the record's object, with its $id,
        // has been begun already.
        const auto known = ids_.find(record);
        if (known != ids_.end()) {
            return Json{{"$ref", known->second}};
        }
        Json json = Json::object();
        json["$type"] = record->ClassName();
        if (counts_.at(record) > 1) {
            const int id = static_cast<int>(ids_.size()) + 1;
            // Ids run 1, 2, 3 in the order in which shared records are first met. The id is stored
            // before the fields are visited, so a link back to this record from below becomes a
            // $ref, not endless recursion. A record counted twice is written in full with $id 1,
            // then as a $ref to 1.
            ids_.emplace(record, id);
            json["$id"] = id;
        }
        // A nested Of moves current_ to its own local object; putting it back lets the parent's
        // remaining fields land in the parent.
        Json* saved = current_;
        current_ = &json;
        // Visit is not const because FromJson fills records through it too; this visitor only
        // reads the values handed to it.
        const_cast<Record*>(record)->Visit(*this);
        current_ = saved;
        return json;
    }

    void Int(std::string_view name, std::int32_t& value) override { Set(name, value); }
    void Bool(std::string_view name, bool& value) override { Set(name, value); }
    void String(std::string_view name, SaveSystem::NullableText& value) override {
        if (value.IsNull()) {
            Set(name, nullptr);
        } else {
            Set(name, value.Text());
        }
    }
    void Enum(std::string_view name, const EnumInfo& info, std::int32_t& value) override {
        // The name is tried out by parsing it back, so a name is written only if FromJson can read
        // it.
        std::int32_t parsed = 0;
        const std::string text = info.name(value);
        if (info.parse(text, &parsed)) {
            Set(name, text);
        } else {
            Set(name, value);  // a number that is no member stays a number
        }
    }
    void IntArray(std::string_view name, std::vector<std::int32_t>& value) override { Set(name, value); }
    void FloatArray(std::string_view name, std::vector<float>& value) override {
        Json array = Json::array();
        for (const float f : value) {
            array.push_back(FloatJson(f));
        }
        Set(name, std::move(array));
    }
    void Ref(std::string_view name, RefSlot& slot) override { Set(name, Of(slot.Get())); }
    void List(std::string_view name, ListSlot& slot) override { Entries(name, slot); }
    void Array(std::string_view name, ListSlot& slot) override { Entries(name, slot); }

  private:
    void Set(std::string_view name, Json value) { (*current_)[std::string(name)] = std::move(value); }

    void Entries(std::string_view name, ListSlot& slot) {
        Json array = Json::array();
        for (std::size_t i = 0; i < slot.Size(); ++i) {
            array.push_back(Of(slot.Get(i)));
        }
        Set(name, std::move(array));
    }

    const std::unordered_map<const Record*, int>& counts_;
    std::unordered_map<const Record*, int> ids_;
    Json* current_ = nullptr;
};

// ---------------------------------------------------------------------------------------------
// [SECTION] JSON to records
// ---------------------------------------------------------------------------------------------

class FromJson final : public FieldVisitor {
  public:
    // Builds the record that json describes, or null for null; where is its path in messages, such
    // as $.name[2]. Visit pulls the fields in the record's own order, so an id counts as earlier
    // by that order and not by the order of keys in the JSON.
    std::shared_ptr<Record> Of(const Json& json, const std::string& where, int depth) {
        if (json.is_null()) {
            return nullptr;
        }
        if (!json.is_object()) {
            throw JsonError(where + ": a record must be an object or null");
        }
        if (depth > kMaxDepth) {
            throw JsonError(where + ": records nested too deeply");
        }
        if (json.contains("$ref")) {
            const Json& ref = json["$ref"];
            if (json.size() != 1 || !ref.is_number_integer()) {
                throw JsonError(where + ": a reference is {\"$ref\": <number>} alone");
            }
            const auto found = ids_.find(ref.get<std::int64_t>());
            if (found == ids_.end()) {
                throw JsonError(where + ": $ref " + engine::JsonExcerpt(ref) + " names no earlier \"$id\"");
            }
            if (open_.contains(found->second.get())) {
                // Shared pointers that hold each other would never be freed, and no save holds one.
                throw JsonError(where + ": $ref " + engine::JsonExcerpt(ref) +
                                " names a record that contains this one: a record cannot contain itself");
            }
            return found->second;
        }
        const auto type = json.find("$type");
        if (type == json.end() || !type->is_string()) {
            throw JsonError(where + ": a record needs a \"$type\" string");
        }
        std::shared_ptr<Record> record = SaveSystem::CreateRecord(type->get<std::string>());
        if (!record) {
            throw JsonError(where + ": unknown $type " + engine::JsonExcerpt(*type));
        }
        const auto id = json.find("$id");
        if (id != json.end()) {
            // Stored before the fields are read: a reference from inside the record is then found
            // and refused through open_ as a loop, instead of being called unknown.
            if (!id->is_number_integer() || !ids_.emplace(id->get<std::int64_t>(), record).second) {
                throw JsonError(where + ": \"$id\" must be a number used once");
            }
        }
        const Json* saved = current_;
        const std::string savedWhere = where_;
        const int savedDepth = depth_;
        current_ = &json;
        where_ = where;
        depth_ = depth;
        // Each record in progress has its own list of names, since nested records are read in the
        // middle of this Visit.
        fields_.emplace_back();
        open_.insert(record.get());
        record->Visit(*this);
        open_.erase(record.get());
        // The list now holds the names Visit asked for, so any other key is misspelt or belongs to
        // another type. Without the check below its value would be dropped without a word.
        const std::vector<std::string_view> fields = std::move(fields_.back());
        fields_.pop_back();
        for (auto it = json.begin(); it != json.end(); ++it) {
            if (it.key() != "$type" && it.key() != "$id" &&
                std::find(fields.begin(), fields.end(), it.key()) == fields.end()) {
                throw JsonError(where + ": " + type->get<std::string>() + " has no field " +
                                engine::JsonExcerpt(Json(it.key())));
            }
        }
        // Back to the parent record, whose Visit goes on with its next field. An exception skips
        // this step, so a reader is not to be used again after an error.
        current_ = saved;
        where_ = savedWhere;
        depth_ = savedDepth;
        return record;
    }

    // An absent key leaves the value the new record came with; the other field methods keep the
    // same rule.
    void Int(std::string_view name, std::int32_t& value) override {
        if (const Json* j = Field(name)) {
            value = Int32Of(*j, name);
        }
    }
    void Bool(std::string_view name, bool& value) override {
        if (const Json* j = Field(name)) {
            if (!j->is_boolean()) {
                Wrong(name, "true or false");
            }
            value = j->get<bool>();
        }
    }
    void String(std::string_view name, SaveSystem::NullableText& value) override {
        if (const Json* j = Field(name)) {
            if (j->is_null()) {
                value.SetNull();
            } else if (j->is_string()) {
                value.Set(j->get<std::string>());
            } else {
                Wrong(name, "a string");
            }
        }
    }
    // Takes what ToJson::Enum writes: a member's name, or a number, which is stored without asking
    // whether it is a member.
    void Enum(std::string_view name, const EnumInfo& info, std::int32_t& value) override {
        if (const Json* j = Field(name)) {
            if (j->is_string()) {
                if (!info.parse(j->get<std::string>(), &value)) {
                    throw JsonError(Where(name) + ": " + engine::JsonExcerpt(*j) + " is no member of " +
                                    std::string(info.className));
                }
            } else {
                value = Int32Of(*j, name);
            }
        }
    }
    void IntArray(std::string_view name, std::vector<std::int32_t>& value) override {
        if (const Json* j = Array(name)) {
            value.clear();
            for (const Json& e : *j) {
                value.push_back(Int32Of(e, name));
            }
        }
    }
    void FloatArray(std::string_view name, std::vector<float>& value) override {
        if (const Json* j = Array(name)) {
            value.clear();
            for (const Json& e : *j) {
                value.push_back(FloatOf(e, name));
            }
        }
    }
    void Ref(std::string_view name, RefSlot& slot) override {
        if (const Json* j = Field(name)) {
            Place(name, slot.Set(Of(*j, Where(name), depth_ + 1)));
        }
    }
    void List(std::string_view name, ListSlot& slot) override { Entries(name, slot); }
    void Array(std::string_view name, ListSlot& slot) override { Entries(name, slot); }

  private:
    std::string Where(std::string_view name) const { return where_ + "." + std::string(name); }

    const Json* Field(std::string_view name) {
        // The name is noted whether or not the key is present. Only a view is kept, and Of reads
        // it after Visit, so the text behind it must outlive the visit.
        fields_.back().push_back(name);
        const auto found = current_->find(std::string(name));
        return found == current_->end() ? nullptr : &*found;
    }

    const Json* Array(std::string_view name) {
        const Json* j = Field(name);
        if (j != nullptr && !j->is_array()) {
            Wrong(name, "an array");
        }
        return j;
    }

    [[noreturn]] void Wrong(std::string_view name, const char* expected) const {
        throw JsonError(Where(name) + ": expected " + expected);
    }

    void Place(std::string_view name, bool placed) const {
        if (!placed) {
            throw JsonError(Where(name) + ": a record of that $type cannot stand here");
        }
    }

    std::int32_t Int32Of(const Json& j, std::string_view name) const {
        // A whole number written with a point, such as 3.0, is a float to the JSON library and is
        // refused.
        if (!j.is_number_integer()) {
            Wrong(name, "a whole number");
        }
        const auto v = j.get<std::int64_t>();
        if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max() ||
            (j.is_number_unsigned() && j.get<std::uint64_t>() > static_cast<std::uint64_t>(v))) {
            Wrong(name, "a 32-bit whole number");
        }
        return static_cast<std::int32_t>(v);
    }

    float FloatOf(const Json& j, std::string_view name) const {
        // A string other than these three falls through to the number test and is refused there.
        if (j.is_string()) {
            const auto s = j.get<std::string>();
            if (s == "NaN") {
                return std::numeric_limits<float>::quiet_NaN();
            }
            if (s == "Infinity") {
                return std::numeric_limits<float>::infinity();
            }
            if (s == "-Infinity") {
                return -std::numeric_limits<float>::infinity();
            }
        }
        if (!j.is_number()) {
            Wrong(name, "a number");
        }
        return static_cast<float>(j.get<double>());
    }

    void Entries(std::string_view name, ListSlot& slot) {
        const Json* j = Array(name);
        if (j == nullptr) {
            return;
        }
        // Reached only when the key is present, so an absent list is left alone while an empty
        // array still clears it.
        slot.Clear(j->size());
        for (std::size_t i = 0; i < j->size(); ++i) {
            const std::string where = Where(name) + "[" + std::to_string(i) + "]";
            if (!slot.Append(Of((*j)[i], where, depth_ + 1))) {
                throw JsonError(where + ": a record of that $type cannot stand here");
            }
        }
    }

    const Json* current_ = nullptr;
    std::string where_;
    int depth_ = 0;
    std::vector<std::vector<std::string_view>> fields_;  // the fields each open record has, innermost last
    // Holds shared pointers, so a $ref hands out the very object built for its $id and shared
    // records stay shared.
    std::unordered_map<std::int64_t, std::shared_ptr<Record>> ids_;
    std::unordered_set<const Record*> open_;  // the records whose fields are being read
};

}  // namespace

// ---------------------------------------------------------------------------------------------
// [SECTION] Files
// ---------------------------------------------------------------------------------------------

Json Dump(std::span<const std::uint8_t> bytes) {
    const nrbf::Document document = nrbf::Read(bytes);
    const nrbf::Object* root = document.Root();
    if (root->kind == nrbf::ObjectKind::String) {
        // A data-asset file: one string holding the asset's JSON.
        Json json = Json::object();
        json["$type"] = "System.String";
        // Text that is no JSON, or nests too deeply to print, is shown as it stands.
        if (std::optional<Json> parsed = engine::ParseOrderedJson(root->text)) {
            json["json"] = std::move(*parsed);
        } else {
            json["text"] = root->text;
        }
        return json;
    }
    const std::shared_ptr<Record> record = SaveSystem::DecodeRecord(document);
    // Two passes: the counts must be complete before ToJson starts, because it decides at a
    // record's first appearance whether to write an $id.
    CountVisitor counts;
    counts.Reached(record.get());
    return ToJson(counts.counts).Of(record.get());
}

bool IsSaveGame(const Json& json) {
    // value throws on anything but an object, hence the test before it; a missing $type gives
    // null, which equals no string.
    return json.is_object() && json.value("$type", Json()) == "SaveSystem.GameData";
}

std::vector<std::uint8_t> Build(const Json& json) {
    if (!json.is_object()) {
        throw JsonError("$: the top level must be an object");
    }
    if (json.value("$type", Json()) == "System.String") {
        const bool hasJson = json.contains("json");
        const bool hasText = json.contains("text");
        // Two keys and unequal flags leave just one valid shape: both json and text make three
        // keys, and a misspelt second key leaves both flags false.
        if (json.size() != 2 || hasJson == hasText) {
            throw JsonError("$: a string file has \"$type\" and one of \"json\" or \"text\"");
        }
        if (hasText && !json["text"].is_string()) {
            throw JsonError("$.text: expected a string");
        }
        // dump without an indent writes the JSON on one line, so the spacing of an asset's text is
        // not kept across Dump and Build.
        return nrbf::WriteString(hasJson ? json["json"].dump() : json["text"].get<std::string>());
    }
    FromJson reader;
    // Of gives null only for JSON null, ruled out above, and a $ref at the top finds no ids and
    // throws, so record is set when it is dereferenced below.
    const std::shared_ptr<Record> record = reader.Of(json, "$", 0);
    return nrbf::Write(SaveSystem::EncodeRecord(*record));
}

}  // namespace hayloft::save_tool
