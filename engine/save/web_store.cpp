// WebStore: localStorage reached through small JavaScript functions. Bytes cross as Latin-1
// characters (code 0-255 per byte), which localStorage keeps exactly.
#include "engine/save/web_store.h"

#include <emscripten/emscripten.h>

#include <charconv>
#include <limits>

#include "engine/core/log.h"
#include "engine/save/memory_store.h"

// The page side of the store; C linkage, called only from this file.

// 1 when localStorage can be read and written, else 0.
EM_JS(int, brigade_store_usable, (), {
  try {
    const probe = "brigade-probe";
    window.localStorage.setItem(probe, "1");
    window.localStorage.removeItem(probe);
    return 1;
  } catch (e) {
    return 0;
  }
});

// Length in bytes of the stored value of the key (bytes at ptr, len), or -1 when absent.
EM_JS(int, brigade_store_length, (const char* key, int keyLength), {
  const bytesToText = function(p, n) {
    let s = "";
    for (let i = 0; i < n; i += 4096) {
      s += String.fromCharCode.apply(null, HEAPU8.subarray(p + i, p + Math.min(n, i + 4096)));
    }
    return s;
  };
  try {
    const v = window.localStorage.getItem(bytesToText(key, keyLength));
    return v === null ? -1 : v.length;
  } catch (e) {
    return -1;
  }
});

// Copies up to capacity bytes of the stored value into out; returns the bytes copied or -1.
EM_JS(int, brigade_store_copy, (const char* key, int keyLength, char* out, int capacity), {
  let k = "";
  for (let i = 0; i < keyLength; ++i) k += String.fromCharCode(HEAPU8[key + i]);
  try {
    const v = window.localStorage.getItem(k);
    if (v === null) return -1;
    const n = Math.min(v.length, capacity);
    for (let i = 0; i < n; ++i) HEAPU8[out + i] = v.charCodeAt(i) & 255;
    return n;
  } catch (e) {
    return -1;
  }
});

// Stores the value; 1 on success, 0 when the browser refuses (quota, disabled storage).
EM_JS(int, brigade_store_set, (const char* key, int keyLength, const char* value, int valueLength), {
  const bytesToText = function(p, n) {
    let s = "";
    for (let i = 0; i < n; i += 4096) {
      s += String.fromCharCode.apply(null, HEAPU8.subarray(p + i, p + Math.min(n, i + 4096)));
    }
    return s;
  };
  // A tab whose game another tab has taken over writes nothing more (web/page.js).
  if (window["brigadeSavesStopped"]) return 1;
  try {
    window.localStorage.setItem(bytesToText(key, keyLength), bytesToText(value, valueLength));
    return 1;
  } catch (e) {
    return 0;
  }
});

EM_JS(void, brigade_store_remove, (const char* key, int keyLength), {
  let k = "";
  for (let i = 0; i < keyLength; ++i) k += String.fromCharCode(HEAPU8[key + i]);
  if (window["brigadeSavesStopped"]) return;
  try {
    window.localStorage.removeItem(k);
  } catch (e) {
  }
});

// Removes every key that starts with the prefix.
EM_JS(void, brigade_store_remove_prefixed, (const char* prefix, int prefixLength), {
  let p = "";
  for (let i = 0; i < prefixLength; ++i) p += String.fromCharCode(HEAPU8[prefix + i]);
  if (window["brigadeSavesStopped"]) return;
  try {
    const doomed = [];
    for (let i = 0; i < window.localStorage.length; ++i) {
      const k = window.localStorage.key(i);
      if (k !== null && k.startsWith(p)) doomed.push(k);
    }
    doomed.forEach(function(k) { window.localStorage.removeItem(k); });
  } catch (e) {
  }
});

namespace {

constexpr char kIntMark = 'i';
constexpr char kStringMark = 's';

int Length(const std::string& text) {
  // Values this large never fit in localStorage (a few megabytes at most per page).
  return text.size() > static_cast<size_t>(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max()
                                                                             : static_cast<int>(text.size());
}

}  // namespace

namespace engine {

std::unique_ptr<KeyValueStore> WebStore::Open(const std::string& prefix) {
  if (!brigade_store_usable()) {
    log::Warning("save: this page may not use localStorage; progress is kept for this visit only");
    return std::make_unique<MemoryStore>();
  }
  return std::unique_ptr<KeyValueStore>(new WebStore(prefix));
}

bool WebStore::Read(const std::string& key, std::string* raw) const {
  const std::string full = prefix_ + key;
  const int length = brigade_store_length(full.data(), Length(full));
  if (length < 0) return false;
  raw->assign(static_cast<size_t>(length), '\0');
  const int copied = brigade_store_copy(full.data(), Length(full), raw->data(), length);
  if (copied < 0) return false;
  raw->resize(static_cast<size_t>(copied));
  return true;
}

void WebStore::Write(const std::string& key, const std::string& raw) {
  const std::string full = prefix_ + key;
  if (!brigade_store_set(full.data(), Length(full), raw.data(), Length(raw))) {
    log::Warning("save: the browser refused to store key \"" + key + "\" (storage full or disabled)");
  }
}

int32_t WebStore::GetInt(const std::string& key, int32_t fallback) const {
  std::string raw;
  if (!Read(key, &raw) || raw.size() < 2 || raw[0] != kIntMark) return fallback;
  int32_t value = 0;
  const char* end = raw.data() + raw.size();
  const auto [ptr, error] = std::from_chars(raw.data() + 1, end, value);
  if (error != std::errc() || ptr != end) {
    log::Warning("save: localStorage key \"" + prefix_ + key + "\" holds a damaged number; using the default");
    return fallback;
  }
  return value;
}

void WebStore::SetInt(const std::string& key, int32_t value) {
  Write(key, kIntMark + std::to_string(value));
}

std::string WebStore::GetString(const std::string& key, const std::string& fallback) const {
  std::string raw;
  if (!Read(key, &raw) || raw.empty() || raw[0] != kStringMark) return fallback;
  return raw.substr(1);
}

void WebStore::SetString(const std::string& key, const std::string& value) {
  std::string raw;
  raw.reserve(value.size() + 1);
  raw += kStringMark;
  raw += value;
  Write(key, raw);
}

bool WebStore::HasKey(const std::string& key) const {
  std::string raw;
  return Read(key, &raw) && !raw.empty() && (raw[0] == kIntMark || raw[0] == kStringMark);
}

void WebStore::DeleteKey(const std::string& key) {
  const std::string full = prefix_ + key;
  brigade_store_remove(full.data(), Length(full));
}

void WebStore::DeleteAll() { brigade_store_remove_prefixed(prefix_.data(), Length(prefix_)); }

}  // namespace engine
