#include <iostream>
#include <string>
#include <vector>

#include "driver.h"

// Each program of the family is this file built with its CPU (XASM_CPU).

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  const std::vector<std::string> args(argv, argv + argc);
  return xasm::runXasm(args, std::cout, std::cerr, xasm::Cpu::XASM_CPU);
}
