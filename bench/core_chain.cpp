// The core chain alone as a program of its own: the first line of the named file through the
// same operations as velmora-batch, with no JSON, and the simplified infix text on standard
// output. A yardstick that, like velmora-batch, starts as a fresh process and pays for the first
// touch of its memory.
#include "bench/CoreChain.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: velmora_core_chain FILE\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    std::string line;
    if (!std::getline(in, line)) {
        std::cerr << "velmora_core_chain: cannot read " << argv[1] << '\n';
        return 1;
    }
    const TChainTexts texts = RunChain(line);
    std::fwrite(texts.Simplified.data(), 1, texts.Simplified.size(), stdout);
    std::fputc('\n', stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}
