/*
 * Builds, searches and prints one JSON value. Add and Push fill separate lists, and kind_ alone
 * decides which of them Member and Write look at, so a value must be made as an object before Add
 * and as an array before Push.
 */
#include "sim/Json.h"

#include <charconv>
#include <cstdio>

namespace tess {

namespace {

void WriteString(std::string& out, std::string_view s) {
  out += '"';
  for (const char c : s) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        // Where char is signed, the bytes of UTF-8 letters are negative; the cast keeps them from
        // being taken for control characters, so they go out unchanged.
        if (static_cast<unsigned char>(c) < 0x20) {
          char escaped[8];
          std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
          out += escaped;
        } else {
          out += c;
        }
    }
  }
  out += '"';
}

}  // namespace

Json& Json::Add(std::string key, Json value) {
  // Keys are not checked for duplicates: both would be printed, and Member would find the first.
  members_.emplace_back(std::move(key), std::move(value));
  return *this;
}

Json& Json::Push(Json value) {
  items_.push_back(std::move(value));
  return *this;
}

const Json* Json::Member(std::string_view key) const {
  if (kind_ == Kind::Object) {
    for (const auto& [name, value] : members_)
      if (name == key) return &value;
  }
  if (kind_ == Kind::Array) {
    size_t index = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), index);
    // The whole key must be a number in range: "4" gives items_[3], while "0" and "4x" find
    // nothing.
    if (error == std::errc() && end == key.data() + key.size() && index >= 1 && index <= items_.size())
      return &items_[index - 1];
  }
  return nullptr;
}

const Json* Json::Find(std::string_view path) const {
  const Json* at = this;
  while (at) {
    const size_t dot = path.find('.');
    at = at->Member(path.substr(0, dot));
    // Must come before the prefix is cut: npos + 1 wraps to 0, and the last name would be looked
    // up again.
    if (dot == std::string_view::npos) break;
    path.remove_prefix(dot + 1);
  }
  return at;
}

std::string Json::Text() const {
  std::string out;
  Write(out);
  return out;
}

void Json::Write(std::string& out) const {
  switch (kind_) {
    case Kind::Null: out += "null"; break;
    case Kind::Bool: out += number_ ? "true" : "false"; break;
    case Kind::Number: out += std::to_string(number_); break;
    case Kind::String: WriteString(out, string_); break;
    case Kind::Array:
      out += '[';
      for (size_t i = 0; i < items_.size(); ++i) {
        if (i) out += ',';
        items_[i].Write(out);
      }
      out += ']';
      break;
    case Kind::Object:
      out += '{';
      for (size_t i = 0; i < members_.size(); ++i) {
        if (i) out += ',';
        WriteString(out, members_[i].first);
        out += ':';
        members_[i].second.Write(out);
      }
      out += '}';
      break;
  }
}

}  // namespace tess
