#pragma once
// A small JSON value for the sim's state dump: objects keep their keys in the order they were
// added, so the dump reads in the game's own order, and a dotted path finds one field.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tess {

class Json {
 public:
  Json() = default;  // null
  Json(bool b) : kind_(Kind::Bool), number_(b) {}
  Json(int64_t n) : kind_(Kind::Number), number_(n) {}
  Json(int n) : Json(static_cast<int64_t>(n)) {}
  Json(std::string s) : kind_(Kind::String), string_(std::move(s)) {}
  Json(const char* s) : Json(std::string(s)) {}

  static Json Array() { return Json(Kind::Array); }
  static Json Object() { return Json(Kind::Object); }

  Json& Add(std::string key, Json value);  // to an object
  Json& Push(Json value);                  // to an array

  bool IsString() const { return kind_ == Kind::String; }
  const std::string& String() const { return string_; }

  // The value at a dotted path ("Timers.Cha_Timer.Enabled", "Board.Squares.4.4"): object members
  // by key, array elements by 1-based index. Null when there is no such field.
  const Json* Find(std::string_view path) const;

  // Compact JSON text on one line.
  std::string Text() const;

 private:
  enum class Kind { Null, Bool, Number, String, Array, Object };
  explicit Json(Kind kind) : kind_(kind) {}
  const Json* Member(std::string_view key) const;
  void Write(std::string& out) const;

  Kind kind_ = Kind::Null;
  int64_t number_ = 0;
  std::string string_;
  std::vector<Json> items_;
  std::vector<std::pair<std::string, Json>> members_;
};

}  // namespace tess
