/*
 * Splits a command line into pipeline stages, each with its words, redirections and text as
 * written. tokenize cuts the line into words and operators and notes where they stood;
 * parseCommandLine then walks the tokens, opens a stage at each pipe and leaves redirections out
 * of the written text. A blank line gives an empty list and a misplaced operator gives nullopt, so
 * a caller can tell the two apart.
 */
#include "platform/dos/command_parser.h"

namespace platform::dos {

namespace {

enum class TokenKind { Word, Pipe, Input, Output, Append };

struct Token {
  TokenKind kind;
  std::string text;
  std::size_t begin = 0;  // where the token stands in the line
  std::size_t end = 0;
};

std::vector<Token> tokenize(std::string_view line) {
  std::vector<Token> tokens;
  std::string word;
  bool inWord = false;
  bool quoted = false;
  std::size_t wordBegin = 0;
  const auto endWord = [&](std::size_t at) {
    if (inWord) tokens.push_back({TokenKind::Word, std::move(word), wordBegin, at});
    // The moved-from string has no guaranteed content, so it is cleared before the next word.
    word.clear();
    inWord = false;
  };
  const auto startWord = [&](std::size_t at) {
    if (!inWord) wordBegin = at;
    inWord = true;
  };
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (c == '"') {
      // Quotes are dropped and may stand inside a word: a"b c"d gives the single word ab cd. A
      // pair with nothing between still makes an empty word, and an unclosed quote runs to the end
      // of the line.
      quoted = !quoted;
      startWord(i);
    } else if (quoted) {
      word += c;
    } else if (c == ' ' || c == '\t') {
      endWord(i);
    } else if (c == '|') {
      endWord(i);
      tokens.push_back({TokenKind::Pipe, {}, i, i + 1});
    } else if (c == '<') {
      endWord(i);
      tokens.push_back({TokenKind::Input, {}, i, i + 1});
    } else if (c == '>') {
      endWord(i);
      const bool append = i + 1 < line.size() && line[i + 1] == '>';
      tokens.push_back({append ? TokenKind::Append : TokenKind::Output, {}, i, i + (append ? 2 : 1)});
      if (append) ++i;
    } else {
      startWord(i);
      word += c;
    }
  }
  endWord(line.size());
  return tokens;
}

}  // namespace

std::optional<std::vector<CommandStage>> parseCommandLine(std::string_view line) {
  const std::vector<Token> tokens = tokenize(line);
  std::vector<CommandStage> stages;
  if (tokens.empty()) return stages;
  stages.emplace_back();
  std::size_t writtenFrom = 0;  // the part of the line the current stage's text goes on from
  // Copies the raw text up to an operator. For ECHO a >F b it takes "ECHO a " and later " b", so
  // the redirection vanishes and the blanks around it stay.
  const auto takeWritten = [&](std::size_t upTo) {
    stages.back().written += line.substr(writtenFrom, upTo - writtenFrom);
  };
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    CommandStage& stage = stages.back();
    switch (tokens[i].kind) {
      case TokenKind::Word:
        stage.words.push_back(tokens[i].text);
        break;
      case TokenKind::Pipe:
        if (stage.words.empty()) return std::nullopt;
        // Has to precede emplace_back, since takeWritten adds to the last stage.
        takeWritten(tokens[i].begin);
        writtenFrom = tokens[i].end;
        stages.emplace_back();
        break;
      case TokenKind::Input:
      case TokenKind::Output:
      case TokenKind::Append: {
        if (i + 1 >= tokens.size() || tokens[i + 1].kind != TokenKind::Word) return std::nullopt;
        takeWritten(tokens[i].begin);
        const std::string& file = tokens[++i].text;
        writtenFrom = tokens[i].end;
        if (tokens[i - 1].kind == TokenKind::Input) {
          stage.input = file;
        } else {
          // A repeated redirection replaces the earlier one, so the last file named wins.
          stage.output = file;
          stage.append = tokens[i - 1].kind == TokenKind::Append;
        }
        break;
      }
    }
  }
  // "DIR |" is an error, but a lone "> FILE" is one stage without words and passes.
  if (stages.back().words.empty() && stages.size() > 1) return std::nullopt;
  takeWritten(line.size());
  return stages;
}

}  // namespace platform::dos
