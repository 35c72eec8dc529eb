#pragma once

#include "core/singletons/singleton.h"
#include "core/text/string_util.h"
#include "platform/runtime/local.h"
#include "platform/storage/preferences.h"

namespace Framework {

/// The gateway to the stored preferences. It has no state: every instance sees the same store.
class LocalStorage : public Singleton<LocalStorage> {
public:
    std::string GetString(std::string_view key, std::string defValue = {}) const {
        return Store().GetString(key, std::move(defValue));
    }
    int GetInt(std::string_view key, int defValue = 0) const { return Store().GetInt(key, defValue); }
    float GetFloat(std::string_view key, float defValue = 0) const { return Store().GetFloat(key, defValue); }
    bool HasKey(std::string_view key) const { return Store().HasKey(key); }

    void SetString(std::string_view key, std::string value) { Store().SetString(key, std::move(value)); }
    void SetInt(std::string_view key, int value) { Store().SetInt(key, value); }
    void SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
    void DeleteKey(std::string_view key) { Store().DeleteKey(key); }
    void DeleteAllLocalData() { Store().DeleteAll(); }
    void Save() { Store().Save(); }

    /// Include core/text/object_text.h to use these two.
    template <class T>
    void SetObject(std::string_view key, const T* object) {
        SetString(key, StringUtil::Serialize(object).value_or(""));
    }

    template <class T>
    std::optional<T> GetObject(std::string_view key) const {
        return StringUtil::Desrialize<T>(GetString(key));
    }

private:
    static Engine::Preferences& Store() { return Engine::Local<Engine::Preferences>(); }
};

}  // namespace Framework
