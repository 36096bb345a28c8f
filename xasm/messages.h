// Every diagnostic text of the assembler, in one place.
#pragma once

#include <string_view>

namespace xasm::msg {

// Scanner
inline constexpr std::string_view labelTooLong = "Label too long";
inline constexpr std::string_view mnemonicTooLong = "Mnemonic/Directive too long";
// Evaluator
inline constexpr std::string_view improperCharacter = "Improper character in expression";
inline constexpr std::string_view doubleMinus = "Minus signs on both sides of #";
inline constexpr std::string_view nullCharacter = "NULL character constant not allowed";
inline constexpr std::string_view whitespace = "Whitespace not allowed in expression";
inline constexpr std::string_view missingOperand = "Missing or unidentifiable operand ";
inline constexpr std::string_view divisionByZero = "Division by zero; 0 used";
// Symbol table
inline constexpr std::string_view illegalSymbol = "Illegal Symbol Name";
inline constexpr std::string_view symbolRedefined = "Symbol Redefined";
inline constexpr std::string_view phasingError = "Phasing Error";
inline constexpr std::string_view undefinedOnPass2 = "symbol Undefined on pass 2";
// Encoder
inline constexpr std::string_view unrecognizedMnemonic = "Unrecognized Mnemonic";
inline constexpr std::string_view immediateIllegal = "Immediate Addressing Illegal";
inline constexpr std::string_view branchOutOfRange = "Branch out of Range";
inline constexpr std::string_view indexedAssumed = "Indexed Addressing Assumed";
inline constexpr std::string_view offsetTruncated = "Value Truncated";
// "Operand A is read as an address; for the accumulator write asla"
inline constexpr std::string_view accumulatorOperand = "Operand ";
inline constexpr std::string_view accumulatorOperandHint =
    " is read as an address; for the accumulator write ";
inline constexpr std::string_view mnemonicTable = "Error in Mnemonic table";
// Directives
inline constexpr std::string_view byteTruncated = "Value truncated";
inline constexpr std::string_view noCharacters = "No characters specified";
inline constexpr std::string_view missingDelimiter = "Missing Delimiter";
inline constexpr std::string_view equNeedsLabel = "EQU requires label";
inline constexpr std::string_view manyBytes = "Many bytes; listing abbreviated";
inline constexpr std::string_view negativeCount = "Negative count; nothing reserved or emitted";
inline constexpr std::string_view fillComma = "Missing comma in fill statement";
inline constexpr std::string_view badOpt = "Unrecognized or missing OPT";
inline constexpr std::string_view entryRepeated = "Entry point already specified";
inline constexpr std::string_view entryRedefined = "Entry point redefined";
inline constexpr std::string_view endComment = "Comments following END should start with semicolon";
inline constexpr std::string_view pseudoError = "Pseudo error";
// Driver and output
inline constexpr std::string_view nameTooLong = "First file name too long";
inline constexpr std::string_view cannotCreateObject = "Can't create object file";
// "Object file would overwrite the source PROG.S19; give the source another extension"
inline constexpr std::string_view objectIsSource = "Object file would overwrite the source ";
inline constexpr std::string_view objectIsSourceHint = "; give the source another extension";
// S19Writer passes this to fatal, both after each record and after the final flush.
inline constexpr std::string_view objectWriteError = "Error writing object file";
inline constexpr std::string_view listingWriteError =
    "Error writing the listing to standard output (disk full or output closed?)";
inline constexpr std::string_view outOfMemory = "Out of memory";
// This text and the two after it carry their own line breaks.
inline constexpr std::string_view badOptionWord = "\nUnrecognized option on command line\n";
inline constexpr std::string_view validOptions = "Valid options are:\n";
inline constexpr std::string_view optionList = "   l  nol  c  noc  s  cre\n\n";

}  // namespace xasm::msg
