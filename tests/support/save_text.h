#pragma once

// The plain text form of a record graph that the C# peer of tests/interop prints too: one line per
// field in file order, a record's first appearance as "#n Class", a repeated one as "@n", numbers in
// decimal, floats as their bit patterns, enumerations as numbers, null strings as null (apart from
// "" for an empty one) and null arrays as empty.

#include <cstdio>
#include <cstring>
#include <string>
#include <unordered_map>

#include "farm_map/save/save_record.h"

namespace hayloft::testing {

class SaveText final : public SaveSystem::FieldVisitor {
  public:
    static std::string Of(const SaveSystem::Record& root) {
        SaveText text;
        text.Print(&root, 0);
        return text.out_;
    }

  private:
    void Print(const SaveSystem::Record* record, int depth) {
        if (record == nullptr) {
            out_ += "null\n";
            return;
        }
        const auto seen = ids_.find(record);
        if (seen != ids_.end()) {
            out_ += '@';
            out_ += std::to_string(seen->second);
            out_ += '\n';
            return;
        }
        const int id = static_cast<int>(ids_.size()) + 1;
        ids_.emplace(record, id);
        out_ += '#';
        out_ += std::to_string(id);
        out_ += ' ';
        out_ += record->ClassName();
        out_ += '\n';
        const int saved = depth_;
        depth_ = depth + 1;
        const_cast<SaveSystem::Record*>(record)->Visit(*this);
        depth_ = saved;
    }

    void Head(std::string_view name) {
        out_.append(static_cast<std::size_t>(depth_) * 2, ' ');
        out_ += name;
        out_ += ": ";
    }
    void Line(std::string_view name, const std::string& value) {
        Head(name);
        out_ += value;
        out_ += "\n";
    }

    void Int(std::string_view name, std::int32_t& value) override { Line(name, std::to_string(value)); }
    void Bool(std::string_view name, bool& value) override { Line(name, value ? "true" : "false"); }
    void String(std::string_view name, SaveSystem::NullableText& value) override {
        Line(name, value.IsNull() ? std::string("null") : "\"" + value.Text() + "\"");
    }
    void Enum(std::string_view name, const SaveSystem::EnumInfo&, std::int32_t& value) override {
        Line(name, std::to_string(value));
    }
    void IntArray(std::string_view name, std::vector<std::int32_t>& value) override {
        std::string text = "[";
        for (std::size_t i = 0; i < value.size(); ++i) {
            text += (i ? ", " : "") + std::to_string(value[i]);
        }
        Line(name, text + "]");
    }
    void FloatArray(std::string_view name, std::vector<float>& value) override {
        std::string text = "[";
        for (std::size_t i = 0; i < value.size(); ++i) {
            std::uint32_t bits = 0;
            std::memcpy(&bits, &value[i], sizeof bits);
            char hex[9];
            std::snprintf(hex, sizeof hex, "%08x", bits);
            text += (i ? ", " : "") + std::string(hex);
        }
        Line(name, text + "]");
    }
    void Ref(std::string_view name, SaveSystem::RefSlot& slot) override {
        Head(name);
        Print(slot.Get(), depth_);
    }
    void List(std::string_view name, SaveSystem::ListSlot& slot) override { Entries(name, slot); }
    void Array(std::string_view name, SaveSystem::ListSlot& slot) override { Entries(name, slot); }

    void Entries(std::string_view name, SaveSystem::ListSlot& slot) {
        Line(name, "list " + std::to_string(slot.Size()));
        const int depth = depth_;
        for (std::size_t i = 0; i < slot.Size(); ++i) {
            out_.append(static_cast<std::size_t>(depth + 1) * 2, ' ');
            out_ += "- ";
            Print(slot.Get(i), depth + 2);
        }
    }

    std::string out_;
    int depth_ = 0;
    std::unordered_map<const SaveSystem::Record*, int> ids_;
};

// Empty when the texts are equal, else the first line where they differ: big texts compare without
// the test framework's quadratic diff.
inline std::string FirstDifference(const std::string& a, const std::string& b) {
    std::size_t line = 1;
    std::size_t start = 0;
    for (std::size_t i = 0; i < a.size() || i < b.size(); ++i) {
        const char ca = i < a.size() ? a[i] : '\0';
        const char cb = i < b.size() ? b[i] : '\0';
        if (ca != cb) {
            const auto lineOf = [&](const std::string& s) {
                return s.substr(start, s.find('\n', start) - start);
            };
            return "line " + std::to_string(line) + ": \"" + lineOf(a) + "\" vs \"" + lineOf(b) + "\"";
        }
        if (ca == '\n') {
            ++line;
            start = i + 1;
        }
    }
    return {};
}

}  // namespace hayloft::testing
