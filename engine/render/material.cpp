/*
 * Gives property names numbers from one table shared by all materials, and keeps each material's
 * floats as a short list of number and value pairs. The table only grows, so a number keeps its
 * meaning once given.
 */
#include "engine/render/material.h"

#include <algorithm>
#include <deque>

namespace engine {
namespace {

// Ids are places in this list; a deque keeps the names where they are as it grows.
std::deque<std::string>& PropertyNames() {
    static std::deque<std::string> names;
    return names;
}

}  // namespace

// An unknown name is added, even when the caller only reads or tests a property. The search is
// linear, so frequent callers do better to keep the number.
int Shader::PropertyToID(std::string_view name) {
    auto& names = PropertyNames();
    const auto found = std::find(names.begin(), names.end(), name);
    if (found != names.end()) {
        return static_cast<int>(found - names.begin());
    }
    names.emplace_back(name);
    return static_cast<int>(names.size() - 1);
}

const std::string& Shader::PropertyName(int id) {
    // Static, because a reference to it is returned.
    static const std::string none;
    const auto& names = PropertyNames();
    return id >= 0 && static_cast<size_t>(id) < names.size() ? names[static_cast<size_t>(id)] : none;
}

Material::Material(std::string name, std::initializer_list<std::pair<std::string_view, float>> floats)
    : name_(std::move(name)) {
    for (const auto& [property, value] : floats) {
        SetFloat(property, value);
    }
}

bool Material::HasProperty(int id) const {
    return std::any_of(floats_.begin(), floats_.end(), [id](const auto& p) { return p.first == id; });
}

float Material::GetFloat(int id) const {
    for (const auto& [property, value] : floats_) {
        if (property == id) {
            return value;
        }
    }
    return 0.0f;
}

void Material::SetFloat(int id, float value) {
    // Overwriting in place keeps one entry per number, which lets GetFloat stop at its first
    // match.
    for (auto& [property, stored] : floats_) {
        if (property == id) {
            stored = value;
            return;
        }
    }
    floats_.emplace_back(id, value);
}

}  // namespace engine
