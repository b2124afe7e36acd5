#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// Shader parameter names as numbers, looked up once and kept (as with "_OutlineWidth").
class Shader {
  public:
    [[nodiscard]] static int PropertyToID(std::string_view name);
    // The name of a number PropertyToID gave; "" for any other.
    [[nodiscard]] static const std::string& PropertyName(int id);
};

// A material: a name and named float parameters. Renderers share materials; a renderer's own
// instance is a copy made the first time its materials are asked for (see Renderer).
class Material {
  public:
    explicit Material(std::string name,
                      std::initializer_list<std::pair<std::string_view, float>> floats = {});

    [[nodiscard]] const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // --- Float parameters; reading one the material lacks gives 0
    [[nodiscard]] bool HasProperty(int id) const;
    [[nodiscard]] bool HasProperty(std::string_view name) const {
        return HasProperty(Shader::PropertyToID(name));
    }
    [[nodiscard]] float GetFloat(int id) const;
    [[nodiscard]] float GetFloat(std::string_view name) const { return GetFloat(Shader::PropertyToID(name)); }
    void SetFloat(int id, float value);
    void SetFloat(std::string_view name, float value) { SetFloat(Shader::PropertyToID(name), value); }

  private:
    std::string name_;
    std::vector<std::pair<int, float>> floats_;
};

}  // namespace engine
