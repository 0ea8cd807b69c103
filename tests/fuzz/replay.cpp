// Stands in for libFuzzer: gives an entry point each file that the command line names.
#include "fuzz/fuzz.h"

#include <fstream>
#include <iostream>
#include <sstream>

int main(int count, char** arguments) {
    briskamot::require(count > 1);
    for (int index = 1; index < count; ++index) {
        std::cout << arguments[index] << std::endl;
        std::ostringstream bytes;
        briskamot::require((bytes << std::ifstream{arguments[index], std::ios::binary}.rdbuf()).good());
        briskamot::fuzz(bytes.str());
    }
}
