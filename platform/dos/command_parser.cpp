#include "platform/dos/command_parser.h"

namespace platform::dos {

namespace {

enum class TokenKind { Word, Pipe, Input, Output, Append };

struct Token {
  TokenKind kind;
  std::string text;
};

std::vector<Token> tokenize(std::string_view line) {
  std::vector<Token> tokens;
  std::string word;
  bool inWord = false;
  bool quoted = false;
  const auto endWord = [&] {
    if (inWord) tokens.push_back({TokenKind::Word, std::move(word)});
    word.clear();
    inWord = false;
  };
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (c == '"') {
      quoted = !quoted;
      inWord = true;
    } else if (quoted) {
      word += c;
    } else if (c == ' ' || c == '\t') {
      endWord();
    } else if (c == '|') {
      endWord();
      tokens.push_back({TokenKind::Pipe, {}});
    } else if (c == '<') {
      endWord();
      tokens.push_back({TokenKind::Input, {}});
    } else if (c == '>') {
      endWord();
      const bool append = i + 1 < line.size() && line[i + 1] == '>';
      if (append) ++i;
      tokens.push_back({append ? TokenKind::Append : TokenKind::Output, {}});
    } else {
      word += c;
      inWord = true;
    }
  }
  endWord();
  return tokens;
}

}  // namespace

std::optional<std::vector<CommandStage>> parseCommandLine(std::string_view line) {
  const std::vector<Token> tokens = tokenize(line);
  std::vector<CommandStage> stages;
  if (tokens.empty()) return stages;
  stages.emplace_back();
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    CommandStage& stage = stages.back();
    switch (tokens[i].kind) {
      case TokenKind::Word:
        stage.words.push_back(tokens[i].text);
        break;
      case TokenKind::Pipe:
        if (stage.words.empty()) return std::nullopt;
        stages.emplace_back();
        break;
      case TokenKind::Input:
      case TokenKind::Output:
      case TokenKind::Append: {
        if (i + 1 >= tokens.size() || tokens[i + 1].kind != TokenKind::Word) return std::nullopt;
        const std::string& file = tokens[++i].text;
        if (tokens[i - 1].kind == TokenKind::Input) {
          stage.input = file;
        } else {
          stage.output = file;
          stage.append = tokens[i - 1].kind == TokenKind::Append;
        }
        break;
      }
    }
  }
  if (stages.back().words.empty() && stages.size() > 1) return std::nullopt;
  return stages;
}

}  // namespace platform::dos
