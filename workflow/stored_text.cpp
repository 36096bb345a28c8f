#include "workflow/stored_text.h"

#include <cstdlib>

namespace workflow {

std::string numberText(int value) {
  const std::string digits = std::to_string(value < 0 ? -static_cast<long>(value) : value);
  return (value < 0 ? "-" : " ") + digits + " ";
}

bool StoredTextReader::skipLineEnd() {
  if (position_ < text_.size() && text_[position_] == '\r') {
    ++position_;
    if (position_ < text_.size() && text_[position_] == '\n') ++position_;
    return true;
  }
  if (position_ < text_.size() && text_[position_] == '\n') {
    ++position_;
    return true;
  }
  return false;
}

bool StoredTextReader::number(int& value) {
  while (position_ < text_.size() && text_[position_] == ' ') ++position_;
  if (atEnd()) return false;
  if (skipLineEnd()) {  // an empty line: one item, 0
    value = 0;
    return true;
  }
  const std::size_t start = position_;
  while (position_ < text_.size() && text_[position_] != ' ' && text_[position_] != ',' &&
         text_[position_] != '\r' && text_[position_] != '\n')
    ++position_;
  const std::string word(text_.substr(start, position_ - start));
  if (position_ < text_.size() && text_[position_] == ',') ++position_;
  while (position_ < text_.size() && text_[position_] == ' ') ++position_;
  skipLineEnd();
  value = static_cast<int>(std::strtol(word.c_str(), nullptr, 10));
  return true;
}

bool StoredTextReader::number(std::int16_t& value) {
  int wide = 0;
  if (!number(wide)) return false;
  value = static_cast<std::int16_t>(wide);
  return true;
}

bool StoredTextReader::field(std::string& value) {
  const std::size_t open = text_.find('"', position_);
  if (open == std::string_view::npos) {
    position_ = text_.size();
    return false;
  }
  const std::size_t close = text_.find('"', open + 1);
  if (close == std::string_view::npos) {  // an unclosed field: the file was cut short
    position_ = text_.size();
    return false;
  }
  value = std::string(text_.substr(open + 1, close - open - 1));
  position_ = close + 1;
  // The line end after an entry's last field belongs to it.
  skipLineEnd();
  return true;
}

bool StoredTextReader::line(std::string& value) {
  if (atEnd()) return false;
  std::size_t end = position_;
  while (end < text_.size() && text_[end] != '\r' && text_[end] != '\n') ++end;
  value = std::string(text_.substr(position_, end - position_));
  position_ = end;
  skipLineEnd();
  return true;
}

std::string StoredTextReader::characters(std::size_t count) {
  const std::string_view taken = text_.substr(position_, count);
  position_ += taken.size();
  return std::string(taken);
}

}  // namespace workflow
